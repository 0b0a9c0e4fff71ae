/*
 * Scales the level chest panel in and out and opens or shuts its input at the right end of each
 * move. Both directions first kill what is running, so an appear and a disappear do not pull on
 * the same scale. Each hands its onEnd to the last callback of its sequence.
 */
#include "src/shop/chests/LevelChestPanelAnimation.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"

namespace shop {

void LevelChestPanelAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &LevelChestPanelAnimation::group_);
  t.Widget("content", &LevelChestPanelAnimation::content_);
  t.Widget("content/slot", &LevelChestPanelAnimation::firstSlot_);
}

void LevelChestPanelAnimation::Awake() {
  if (group_) group_->SetShown(false);
}

// Tests input, not visibility: false while the panel is still growing and again as soon as it
// starts to shrink.
bool LevelChestPanelAnimation::up() const { return group_ && group_->interactable(); }

void LevelChestPanelAnimation::Appear(std::function<void()> onEnd) {
  tweens_.KillAll();
  engine::RectTransform* content = content_.get();
  engine::RectTransform* slot = firstSlot_.get();
  if (content) content->set_localScale(engine::Vector3(0));
  if (slot) slot->set_localScale(engine::Vector3(0));
  if (group_) group_->set_alpha(1);
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (content) {
    // The stages run in a row: by default 0.2 + 0.1 s for the frame and 0.15 + 0.1 s for the slot,
    // so input opens after 0.55 s.
    sequence->Append(engine::Tweens::Scale(*content, 1.2f, contentTime_));
    sequence->Append(engine::Tweens::Scale(*content, 1.0f, 0.1f));
  }
  if (slot) {
    sequence->Append(engine::Tweens::Scale(*slot, 1.2f, slotTime_));
    sequence->Append(engine::Tweens::Scale(*slot, 1.0f, 0.1f));
  }
  sequence->AppendCallback([this, onEnd = std::move(onEnd)] {
    if (group_) {
      group_->set_interactable(true);
      group_->set_blocksRaycasts(true);
    }
    if (onEnd) onEnd();
  });
}

void LevelChestPanelAnimation::Disappear(std::function<void()> onEnd) {
  tweens_.KillAll();
  if (group_) {
    // Input goes first, so no button can be pressed while the panel shrinks.
    group_->set_interactable(false);
    group_->set_blocksRaycasts(false);
  }
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (content_) sequence->Append(engine::Tweens::Scale(*content_, 0.0f, contentTime_));
  sequence->AppendCallback([this, onEnd = std::move(onEnd)] {
    if (group_) group_->set_alpha(0);
    if (onEnd) onEnd();
  });
}

}  // namespace shop
