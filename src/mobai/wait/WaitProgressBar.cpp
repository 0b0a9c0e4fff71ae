/*
 * Waits on two signals, the bar's filling and the object's death, whichever comes first. The
 * callbacks only set a flag, which OnUpdate turns into a status. Both subscriptions are dropped
 * together, on either signal or when the task ends.
 */
#include "src/mobai/wait/WaitProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/player/health/Health.h"
#include "src/ui/widgets/ProgressBarController.h"

namespace mobai {

using engine::bt::TaskStatus;

void WaitProgressBar::OnAwake() {
  bar_ = gameObject().GetComponent<ui::ProgressBarController>();
  health_ = player::Health::GetHealth(&gameObject());
}

void WaitProgressBar::OnStart() {
  isComplete_ = false;
  noBar_ = false;
  ui::ProgressBarController* bar = bar_.get();
  if (!bar) {
    engine::Log::Error("Progress Bar is null. Put Progress bar component on the object.");
    noBar_ = true;
    return;
  }
  // Drops hooks left from an earlier start, whose ids the new subscriptions would overwrite.
  Unhook();
  filledHook_ = bar->onProgressBarFilled.Subscribe([this] {
    Unhook();
    isComplete_ = true;
  });
  // Without a Health only the filled bar can complete the wait.
  if (player::Health* health = health_.get()) {
    deathHook_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      Unhook();
      isComplete_ = true;
    });
  }
}

TaskStatus WaitProgressBar::OnUpdate() {
  if (noBar_) return TaskStatus::Failure;
  return isComplete_ ? TaskStatus::Success : TaskStatus::Running;
}

// An id of 0 means not subscribed, so repeated calls do nothing. The callbacks capture this task,
// so they must not outlast its run.
void WaitProgressBar::Unhook() {
  if (ui::ProgressBarController* bar = bar_.get(); bar && filledHook_ != 0) bar->onProgressBarFilled.Unsubscribe(filledHook_);
  if (player::Health* health = health_.get(); health && deathHook_ != 0) health->onDie.Unsubscribe(deathHook_);
  filledHook_ = deathHook_ = 0;
}

}  // namespace mobai
