/*
 * Plays the pause window's appear as a chain of sequences and one coroutine. Awake records each
 * part's resting scale, Play shrinks and hides the parts, and each PopPart grows one back to its
 * recorded scale. The end of one title starts the next step, and the last step runs the slots
 * routine. Stop can cut the chain at any point because running_ and slotsRoutine_ hold what is in
 * flight.
 */
#include "src/hud/PausePanelAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/PerkSlot.h"

namespace hud {

void PausePanelAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("PauseTitle", &PausePanelAnimation::pauseTitle_);
  t.Widget("PerksTitle", &PausePanelAnimation::perksTitle_);
  t.Widget("HomeButton", &PausePanelAnimation::homeButton_);
  t.Widget("PlayButton", &PausePanelAnimation::playButton_);
  t.Widget("SoundButton", &PausePanelAnimation::soundButton_);
}

engine::CanvasGroup* PausePanelAnimation::Group(Part part) const {
  switch (part) {
    case kPauseTitle: return pauseTitle_.get();
    case kPerksTitle: return perksTitle_.get();
    case kHomeButton: return homeButton_.get();
    case kPlayButton: return playButton_.get();
    case kSoundButton: return soundButton_.get();
    case kPartCount: break;
  }
  return nullptr;
}

void PausePanelAnimation::Awake() {
  for (int i = 0; i < kPartCount; ++i) {
    if (engine::CanvasGroup* group = Group(static_cast<Part>(i))) {
      // Has to be read before the first Play, which overwrites the scale with look_.minScale; read
      // later, the parts would pop in to that small size. A missing part keeps the default of 1.
      startScales_[static_cast<std::size_t>(i)] = group->transform().localScale().x;
    }
  }
}

std::shared_ptr<engine::Sequence> PausePanelAnimation::PopPart(Part part) {
  engine::CanvasGroup* group = Group(part);
  if (!group) return nullptr;
  std::shared_ptr<engine::Sequence> sequence = PopIn(*group, group->transform(), look_, startScales_[part]);
  // Kept so that Stop can kill it; the list is emptied only there.
  running_.push_back(sequence);
  return sequence;
}

void PausePanelAnimation::Stop() {
  for (const std::shared_ptr<engine::Sequence>& sequence : running_) sequence->Kill();
  running_.clear();
  if (slotsRoutine_) StopCoroutine(slotsRoutine_);
  slotsRoutine_ = {};
}

void PausePanelAnimation::Play(const std::vector<engine::Ref<PerkSlot>>& slots, std::function<void()> onEnd) {
  // Ends an earlier appear before its parts are reset, so old sequences do not work against the
  // new ones.
  Stop();
  // A copy, so a perk added to the caller's list during the appear does not disturb the loop in
  // PlayingSlots.
  slots_ = slots;
  for (int i = 0; i < kPartCount; ++i) {
    if (engine::CanvasGroup* group = Group(static_cast<Part>(i))) {
      group->set_alpha(0);
      group->transform().set_localScale(engine::Vector3(look_.minScale));
    }
  }
  PopPart(kHomeButton);
  PopPart(kPlayButton);
  PopPart(kSoundButton);
  auto afterTitles = [self = engine::Ref<PausePanelAnimation>(this), onEnd = std::move(onEnd)]() mutable {
    PausePanelAnimation* animation = self.get();
    if (animation) animation->slotsRoutine_ = animation->StartCoroutine(animation->PlayingSlots(std::move(onEnd)));
  };
  std::shared_ptr<engine::Sequence> title = PopPart(kPauseTitle);
  // A missing title has no sequence to hang the next step on, so the chain goes straight on to the
  // slots, skipping the perks title too.
  if (!title) {
    afterTitles();
    return;
  }
  title->AppendCallback([self = engine::Ref<PausePanelAnimation>(this), afterTitles = std::move(afterTitles)]() mutable {
    PausePanelAnimation* animation = self.get();
    if (!animation) return;
    std::shared_ptr<engine::Sequence> perks = animation->PopPart(kPerksTitle);
    if (perks) {
      perks->AppendCallback(std::move(afterTitles));
    } else {
      afterTitles();
    }
  });
}

engine::Routine PausePanelAnimation::PlayingSlots(std::function<void()> onEnd) {
  float delay = 0;
  for (const engine::Ref<PerkSlot>& ref : slots_) {
    PerkSlot* slot = ref.get();
    // A slot that is gone is passed over without a wait, so it leaves no gap in the rhythm.
    if (!slot) continue;
    slot->PlayAnimation();
    delay += slot->GetAnimationTime() - kSlotStep;
    co_await engine::WaitForSeconds{kSlotStep};
  }
  // With no live slots delay stays 0, and onEnd runs without any wait.
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  slotsRoutine_ = {};
  if (onEnd) onEnd();
}

}  // namespace hud
