/*
 * Keeps a clock in minutes and seconds and counts it down in a coroutine that ends by publishing
 * OnTimeOverEvent. The time has to be set before RunTimer, since a countdown that begins at 0:00
 * ends without waiting. SetTime and ReduceTime write the fields Countdown reads, so a change takes
 * effect while it runs.
 */
#include "src/eventmodes/LevelTimer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/PointsEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/ui/widgets/CountdownLabels.h"

namespace eventmodes {

void LevelTimer::BindWidgets(engine::WidgetTable& t) {
  t.Widget("timerText", &LevelTimer::timerText_);
  t.Widget("endTimerText", &LevelTimer::endTimerText_);
}

void LevelTimer::Awake() {
  if (timerText_) timerText_->set_text({});
  if (endTimerText_) endTimerText_->gameObject().SetActive(false);
}

void LevelTimer::RunTimer() {
  if (running_) return;
  running_ = true;
  StartCoroutine(Countdown());
}

void LevelTimer::ReduceTime(int seconds) {
  if (!running_) return;
  // Computed in total seconds to borrow across minutes: 2:10 less 75 is 130 - 75 = 55, so 0:55.
  const int rest = minutes_ * 60 + seconds_ - seconds;
  if (rest < 0) {
    SetTime(0, 0);
    return;
  }
  SetTime(rest / 60, rest % 60);
}

// Clamps each part but carries nothing over: 1:90 stays 1:90 and lasts 150 seconds.
void LevelTimer::SetTime(int minutes, int seconds) {
  minutes_ = std::max(minutes, 0);
  seconds_ = std::max(seconds, 0);
}

void LevelTimer::SetStartTime(int seconds) {
  seconds = std::max(seconds, 0);
  SetTime(seconds / 60, seconds % 60);
}

void LevelTimer::Hide() {
  if (timerText_) timerText_->gameObject().SetActive(false);
  if (endTimerText_) endTimerText_->gameObject().SetActive(false);
}

engine::Routine LevelTimer::Countdown() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  const engine::Ref<player::PlayerHealth> health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
  while (minutes_ > 0 || seconds_ > 0) {
    co_await engine::WaitForSeconds{1.0f};
    // A second spent dead is waited out but not taken off.
    if (health && health->isDead()) continue;
    if (minutes_ == 0 && seconds_ == 0) break;  // a pause took what was left
    // From 1:00 the seconds fall to -1, which becomes 0:59.
    if (--seconds_ < 0) {
      seconds_ = 59;
      --minutes_;
    }
    ui::CountdownLabels::Show(timerText_.get(), endTimerText_.get(), minutes_, seconds_);
  }
  Hide();
  // Cleared before publishing, so a listener can call RunTimer again.
  running_ = false;
  core::GlobalEventManager::Get().GetEvent<modes::OnTimeOverEvent>().Publish();
}

}  // namespace eventmodes
