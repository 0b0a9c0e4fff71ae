/*
 * Plays the ifrit window's entrance and exit as tween sequences and switches the canvas group's
 * input along with them. Both Play methods follow the same path: check the parts, Stop the running
 * sequence, set the group's state, build the new sequence and hand it to Run. running_ holds the
 * latest sequence so that the next one can kill it.
 */
#include "src/ui/npc/IfritPanelAnimation.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void IfritPanelAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &IfritPanelAnimation::content_);
  t.Widget("Slots/Slot1", &IfritPanelAnimation::firstSlot_);
  t.Widget("Slots/Slot2", &IfritPanelAnimation::secondSlot_);
}

void IfritPanelAnimation::SetCanvasGroup(engine::CanvasGroup* canvasGroup) { canvasGroup_ = canvasGroup; }

// The times are read while a sequence is being built, so new values take effect from the next
// animation.
void IfritPanelAnimation::SetTimes(float contentTime, float slotTime) {
  contentTime_ = contentTime;
  slotTime_ = slotTime;
}

void IfritPanelAnimation::PlayAppearAnimation(std::function<void()> onEnd) {
  engine::CanvasGroup* group = canvasGroup_.get();
  engine::RectTransform* content = content_.get();
  if (!group || !content) {
    engine::Log::Error("IfritPanelAnimation on '" + gameObject().name() + "' lacks its canvas group or body");
    // The caller's callback still runs when parts are missing, so a flow that waits for the
    // animation goes on.
    if (onEnd) onEnd();
    return;
  }
  Stop();
  group->set_interactable(false);
  // The window blocks raycasts from the start, though its own controls stay off until the last
  // part has settled.
  group->set_blocksRaycasts(true);
  group->set_alpha(1.0f);
  auto sequence = engine::Tweens::NewSequence();
  const auto popIn = [&](engine::RectTransform& part, float time) {
    // The scale drops to zero while the sequence is built, not when the part's turn comes, so
    // later slots are not seen at full size beforehand. With the default times and both slots
    // shown, the entrance lasts 0.3 + 0.22 + 0.22 = 0.74.
    part.set_localScale(engine::Vector3(0.0f));
    sequence->Append(engine::Tweens::Scale(part, kOvershoot, time));
    sequence->Append(engine::Tweens::Scale(part, 1.0f, kSettleTime));
  };
  popIn(*content, contentTime_);
  for (engine::RectTransform* slot : {firstSlot_.get(), secondSlot_.get()}) {
    // A hidden slot is skipped, so the window does not wait for it.
    if (slot && slot->gameObject().activeSelf()) popIn(*slot, slotTime_);
  }
  sequence->AppendCallback([self = engine::Ref<IfritPanelAnimation>(this), onEnd = std::move(onEnd)] {
    // The component may be gone by the time the sequence ends; the callback is then dropped.
    IfritPanelAnimation* animation = self.get();
    if (!animation) return;
    if (engine::CanvasGroup* shown = animation->canvasGroup_.get()) shown->set_interactable(true);
    if (onEnd) onEnd();
  });
  Run(std::move(sequence));
}

void IfritPanelAnimation::PlayHideAnimation(std::function<void()> onEnd) {
  engine::CanvasGroup* group = canvasGroup_.get();
  engine::RectTransform* content = content_.get();
  if (!group || !content) {
    engine::Log::Error("IfritPanelAnimation on '" + gameObject().name() + "' lacks its canvas group or body");
    if (onEnd) onEnd();
    return;
  }
  Stop();
  group->set_interactable(false);
  group->set_blocksRaycasts(false);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(*content, 0.0f, contentTime_));
  sequence->AppendCallback([self = engine::Ref<IfritPanelAnimation>(this), onEnd = std::move(onEnd)] {
    IfritPanelAnimation* animation = self.get();
    if (!animation) return;
    if (engine::CanvasGroup* hidden = animation->canvasGroup_.get()) hidden->set_alpha(0.0f);
    if (onEnd) onEnd();
  });
  Run(std::move(sequence));
}

void IfritPanelAnimation::Stop() {
  if (running_) running_->Kill();
  running_.reset();
}

// Overwrites running_ without killing it, so Stop has to come first, as it does in both Play
// methods.
void IfritPanelAnimation::Run(std::shared_ptr<engine::Tween> sequence) {
  sequence->SetLink(*this);
  running_ = std::move(sequence);
}

}  // namespace ui
