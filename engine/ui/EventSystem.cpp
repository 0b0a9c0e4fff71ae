/*
 * Turns pointer positions, navigation and keys into calls on handler components. PointerDown
 * stores in data_ the raw hit, the pressed object and the drag object; PointerMove and PointerUp
 * work from those and raycast again for what is under the pointer now. Handlers are looked up from
 * an object upwards, so a child graphic can stand for the button above it. Selection is kept apart
 * from the press, and Submit, SendText and SendKey start their lookup at the selected object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>

#include "engine/Context.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// A graphic a mask clips away where the point lies takes no pointer there: it is not drawn there.
bool MasksShowPoint(const Graphic& g, Vector2 position) {
  // Starts at the parent, so a mask does not clip a graphic on its own object. One enabled mask
  // that misses the point is enough to reject it.
  for (const Transform* p = g.transform().parent(); p; p = p->parent()) {
    const auto* clip = p->gameObject().GetComponent<RectMask2D>();
    const auto* rect = dynamic_cast<const RectTransform*>(p);
    if (clip && clip->enabled() && rect && !rect->ContainsScreenPoint(position)) return false;
  }
  return true;
}
}  // namespace

EventSystem& EventSystem::current() { return ClientStatic<EventSystem>(); }

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 position) const {
  std::vector<Graphic*> hits;
  for (Canvas* canvas : CanvasRegistry::Get().Ordered()) {
    std::vector<Graphic*> graphics;
    canvas->gameObject().GetComponentsInChildren(graphics);
    for (Graphic* g : graphics) {
      if (g->raycastTarget() && g->isActiveAndEnabled() && g->rectTransform().ContainsScreenPoint(position) &&
          CanvasGroup::GroupsAllowRaycasts(g->gameObject()) && MasksShowPoint(*g, position)) {
        hits.push_back(g);
      }
    }
  }
  // Canvases were gathered in draw order, so reversing the whole list brings the last drawn to the
  // front, where Raycast takes it.
  std::ranges::reverse(hits);
  return hits;
}

GameObject* EventSystem::Raycast(Vector2 position) const {
  const auto hits = RaycastAll(position);
  return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject() const { return Raycast(data_.position) != nullptr; }

bool EventSystem::IsPointerOver(const GameObject& go) const {
  // Only the topmost hit counts: a graphic outside go that covers it makes this false.
  GameObject* hit = Raycast(data_.position);
  return hit && hit->transform().IsChildOf(go.transform());
}

bool EventSystem::TakesPress(Vector2 position) const {
  GameObject* hit = Raycast(position);
  // Without a hit the lookups are given null and return null, so the answer is false.
  return ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit) || ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) ||
         ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::UpdateHover(GameObject* hit) {
  GameObject* previous = data_.pointerEnter.get();
  if (previous == hit) return;
  // Exit the old chain where it is not shared with the new one, then enter the new one.
  for (Transform* t = previous ? &previous->transform() : nullptr; t; t = t->parent()) {
    // Moving from child B to child C of the same parent A exits B, stops at A and then enters C; A
    // hears nothing.
    if (hit && hit->transform().IsChildOf(*t)) break;
    for (const auto& c : t->gameObject().components()) {
      // Only alive() is asked here, not whether the component is enabled, so one disabled while
      // hovered still gets its exit.
      if (auto* h = dynamic_cast<IPointerExitHandler*>(c.get()); h && c->alive()) h->OnPointerExit(data_);
    }
  }
  // Changed between the two walks: exit handlers still see the old object in pointerEnter, enter
  // handlers the new one.
  data_.pointerEnter = hit;
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (previous && previous->transform().IsChildOf(*t)) break;
    for (const auto& c : t->gameObject().components()) {
      if (auto* h = dynamic_cast<IPointerEnterHandler*>(c.get()); h && c->alive()) h->OnPointerEnter(data_);
    }
  }
}

void EventSystem::PointerDown(Vector2 position, int button) {
  // Taken before position is overwritten, or the delta would be zero.
  data_.delta = position - data_.position;
  data_.position = data_.pressPosition = position;
  data_.button = button;
  data_.dragging = false;
  down_ = true;
  GameObject* hit = Raycast(position);
  UpdateHover(hit);
  data_.rawPointerPress = hit;
  GameObject* press = ExecuteEvents::GetEventHandlerObject<IPointerDownHandler>(hit);
  // An object that handles clicks but not presses still has to be remembered, or its click could
  // not follow on release.
  if (!press) press = ExecuteEvents::GetEventHandlerObject<IPointerClickHandler>(hit);
  data_.pointerPress = press;
  data_.pointerDrag = ExecuteEvents::GetEventHandlerObject<IDragHandler>(hit);
  // Called once data_ is complete, so the handler can read the press and drag objects.
  if (auto* h = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit)) h->OnPointerDown(data_);
  // Pressing elsewhere than the selection deselects it, as a click on empty space does.
  GameObject* selectable = ExecuteEvents::GetEventHandlerObject<Selectable>(hit);
  if (selectable != selected_.get()) SetSelectedGameObject(selectable);
}

void EventSystem::PointerMove(Vector2 position) {
  data_.delta = position - data_.position;
  data_.position = position;
  UpdateHover(Raycast(position));
  if (!down_ || !data_.pointerDrag) return;
  // A press at (100, 100) moved to (106, 108) has gone exactly 10 pixels, which is enough to begin
  // a drag.
  if (!data_.dragging && glm::length(position - data_.pressPosition) >= kDragThreshold) {
    data_.dragging = true;
    if (auto* h = ExecuteEvents::GetEventHandler<IBeginDragHandler>(data_.pointerDrag.get())) h->OnBeginDrag(data_);
    // A drag ends the press: no click follows.
    data_.pointerPress = nullptr;
  }
  if (data_.dragging) {
    // The move that begins a drag also reports it, so OnBeginDrag is followed at once by the first
    // OnDrag.
    if (auto* h = ExecuteEvents::GetEventHandler<IDragHandler>(data_.pointerDrag.get())) h->OnDrag(data_);
  }
}

void EventSystem::PointerUp(Vector2 position, int button) {
  if (!down_) return;
  // A release at a new place counts as a move first. Hover and drag catch up, and the move can
  // itself begin a drag and so cancel the click.
  if (position != data_.position) PointerMove(position);
  data_.button = button;
  down_ = false;
  GameObject* hit = Raycast(position);
  GameObject* pressed = data_.pointerPress.get();
  // Goes to the handler found from where the press landed, wherever the release is and whether or
  // not a drag took place.
  if (auto* h = ExecuteEvents::GetEventHandler<IPointerUpHandler>(data_.rawPointerPress.get())) h->OnPointerUp(data_);
  if (!data_.dragging && pressed) {
    GameObject* clickTarget = ExecuteEvents::GetEventHandlerObject<IPointerClickHandler>(hit);
    // Both ends are resolved to the object that handles the click, so pressing a button's label
    // and releasing on its background still clicks. Releasing over another click handler does not.
    if (clickTarget && clickTarget == ExecuteEvents::GetEventHandlerObject<IPointerClickHandler>(pressed)) {
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(clickTarget)->OnPointerClick(data_);
    }
  }
  if (data_.dragging) {
    // The drop target hears first, while pointerDrag still names the dragged object; the press
    // state is cleared only after OnEndDrag.
    if (auto* h = ExecuteEvents::GetEventHandler<IDropHandler>(hit)) h->OnDrop(data_);
    if (auto* h = ExecuteEvents::GetEventHandler<IEndDragHandler>(data_.pointerDrag.get())) h->OnEndDrag(data_);
  }
  data_.dragging = false;
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.rawPointerPress = nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) { selected_ = go; }

void EventSystem::Navigate(Vector2 direction) {
  // A zero vector cannot be normalized.
  if (glm::length(direction) < 1e-5f) return;
  direction = glm::normalize(direction);
  GameObject* from = selected_.get();
  // Without a selection, distances are measured from the bottom left corner of the screen.
  const Vector2 origin = from ? dynamic_cast<RectTransform&>(from->transform()).worldRect().center() : Vector2(0, 0);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Canvas* canvas : CanvasRegistry::Get().Ordered()) {
    std::vector<Selectable*> selectables;
    canvas->gameObject().GetComponentsInChildren(selectables);
    for (Selectable* s : selectables) {
      if (&s->gameObject() == from || !s->IsInteractable()) continue;
      const Vector2 to = s->rectTransform().worldRect().center() - origin;
      const float along = glm::dot(to, direction);
      // With a selection, whatever lies behind or exactly beside it is skipped. Without one,
      // nothing is ruled out by direction.
      if (from && along <= 0) continue;
      // Nearest in the direction, preferring what lies straight ahead.
      const float score = glm::dot(to, to) / std::max(along, 1e-3f);
      if (score < bestScore) {
        bestScore = score;
        best = s;
      }
    }
  }
  if (best) SetSelectedGameObject(&best->gameObject());
}

void EventSystem::Submit() {
  if (auto* h = ExecuteEvents::GetEventHandler<ISubmitHandler>(selected_.get())) h->OnSubmit();
}

void EventSystem::SendText(std::string_view utf8) {
  if (auto* h = ExecuteEvents::GetEventHandler<ITextInputHandler>(selected_.get())) h->OnTextInput(utf8);
}

bool EventSystem::SendKey(KeyCode key) {
  auto* h = ExecuteEvents::GetEventHandler<ITextInputHandler>(selected_.get());
  return h && h->OnKey(key);
}

}  // namespace engine
