/*
 * Runs pop-ups as tween sequences around one shared slot that names the pop-up showing now.
 * ShowAnimation first stops whatever the slot holds, then either clears the slot, when it held
 * this same pop-up, or plays this one. Play fills the slot and the sequence's last step empties it
 * again.
 */
#include "src/ui/widgets/PopupAnimation.h"

#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace ui {

namespace {

struct CurrentPopup {
  engine::Ref<PopupAnimation> popup;
};

engine::Ref<PopupAnimation>& CurrentSlot() { return engine::ClientStatic<CurrentPopup>().popup; }

}  // namespace

bool PopupAnimation::IsCurrent() const { return CurrentSlot().get() == this; }

void PopupAnimation::ShowAnimation() {
  if (PopupAnimation* current = CurrentSlot().get()) {
    StopCurrentAnimation();
    // Stopping leaves the slot filled, so closing the pop-up has to empty it here; otherwise the
    // next call would close it again instead of showing it.
    if (current == this) {
      CurrentSlot() = nullptr;
      return;
    }
  }
  Play();
}

void PopupAnimation::Play() {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("rewardTooltipBig");
  CurrentSlot() = this;
  transform().set_localScale(engine::Vector3(0.0f));
  sequence_ = engine::Tweens::NewSequence();
  sequence_->Append(engine::Tweens::Scale(transform(), 1.2f, 0.2f));
  sequence_->Append(engine::Tweens::Scale(transform(), 1.0f, 0.1f));
  // With the default showTime of 3 the whole run takes 0.2 + 0.1 + 3 + 0.1 = 3.4 seconds.
  sequence_->AppendInterval(showTime_);
  sequence_->Append(engine::Tweens::Scale(transform(), 0.0f, 0.1f));
  sequence_->AppendCallback([self = engine::Ref<PopupAnimation>(this)] {
    // Another pop-up may have taken the slot meanwhile, and its entry must stay.
    if (CurrentSlot().get() == self.get()) CurrentSlot() = nullptr;
  });
  sequence_->SetLink(*this);
}

void PopupAnimation::StopCurrentAnimation() {
  PopupAnimation* current = CurrentSlot().get();
  if (!current) return;
  if (current->sequence_) current->sequence_->Kill();
  current->sequence_.reset();
  // The killed sequence no longer reaches its shrinking step, so the scale is set by hand.
  current->transform().set_localScale(engine::Vector3(0.0f));
}

}  // namespace ui
