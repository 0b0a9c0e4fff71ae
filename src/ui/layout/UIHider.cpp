/*
 * Waits for the end panel's event and then blanks the canvas group found in Awake.
 */
#include "src/ui/layout/UIHider.h"

#include "engine/ui/CanvasGroup.h"
#include "src/hud/OpenEndPanelEvent.h"

namespace ui {

void UIHider::Awake() {
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  subs_.Add<hud::OpenEndPanelEvent>(this, &UIHider::OpenEndPanelShow);
}

void UIHider::OpenEndPanelShow() {
  if (!canvasGroup_) return;
  canvasGroup_->set_alpha(0);
  // Zero alpha alone would leave the invisible element taking input.
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
}

}  // namespace ui
