/*
 * Turns pointer events, setters and the current selection into one of five states and tints the
 * target graphic to match. Handlers and setters first store what changed, then call ApplyTint,
 * which works the state out afresh. Anything new that currentState() depends on must therefore
 * lead to an ApplyTint call as well.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::set_interactable(bool v) {
  interactable_ = v;
  ApplyTint();
}

void Selectable::set_targetGraphic(Graphic* g) {
  targetGraphic_ = g;
  ApplyTint();
}

void Selectable::set_colors(const ColorBlock& c) {
  colors_ = c;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The first match wins: a pressed widget under the pointer is Pressed, and a selected one under
// the pointer is Highlighted.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  if (EventSystem::current().currentSelectedGameObject() == &gameObject()) return State::Selected;
  return State::Normal;
}

RectTransform& Selectable::rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }

void Selectable::Select() { EventSystem::current().SetSelectedGameObject(&gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
  // A press while not interactable is not remembered, so the widget does not turn Pressed if it
  // becomes interactable with the button still held.
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even while not interactable, so a widget made interactable under the pointer is
  // highlighted at once.
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  // Otherwise an old press or hover would show again on the next enabling.
  pressed_ = hovered_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  switch (currentState()) {
    case State::Normal: g->set_tint(colors_.normalColor); break;
    case State::Highlighted: g->set_tint(colors_.highlightedColor); break;
    case State::Pressed: g->set_tint(colors_.pressedColor); break;
    case State::Selected: g->set_tint(colors_.selectedColor); break;
    case State::Disabled: g->set_tint(colors_.disabledColor); break;
  }
}

}  // namespace engine
