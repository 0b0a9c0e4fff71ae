/*
 * Turns pointer events into a highlight and an action: entering and leaving toggle the highlight
 * object, and a press invokes the event to which the menu adds its listeners.
 */
#include "src/ui/widgets/ContextMenuItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void ContextMenuItem::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Highlight", &ContextMenuItem::hightlight_);
  t.Widget("Text", &ContextMenuItem::itemText_);
}

void ContextMenuItem::Awake() { hightlight_->SetActive(false); }

void ContextMenuItem::SetText(const std::string& text) { itemText_->set_text(text); }

void ContextMenuItem::Press() { action_.Invoke(); }

void ContextMenuItem::OnPointerEnter(engine::PointerEventData&) { hightlight_->SetActive(true); }

void ContextMenuItem::OnPointerExit(engine::PointerEventData&) { hightlight_->SetActive(false); }

// The action runs as the pointer goes down, without waiting for a release.
void ContextMenuItem::OnPointerDown(engine::PointerEventData&) { Press(); }

bool ContextMenuItem::isHighlighted() const { return hightlight_ && hightlight_->activeSelf(); }

}  // namespace ui
