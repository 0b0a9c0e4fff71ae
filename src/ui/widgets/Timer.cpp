/*
 * Turns a duration into an end time on the game clock and counts down to it in a coroutine. Each
 * pass redraws the label if its figures changed, emits a tick and waits a second; at the end the
 * label is emptied and the end signal goes out. The shown fields cache what the label reads, and
 * -1 in all three marks it as blank, which forces the next draw.
 */
#include "src/ui/widgets/Timer.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/core/time/TimeManager.h"

namespace ui {

void Timer::SetTimerText(engine::Text* text) {
  timerText_ = text;
  if (text) text->set_text({});
  shownHours_ = shownMinutes_ = shownSeconds_ = -1;
}

void Timer::StartTimer(engine::TimeSpan duration) {
  timerUItextPrefix_ = engine::Localization::Translate("tkInTime");
  StopTimer();
  if (engine::Text* text = timerText_.get()) text->gameObject().SetActive(true);
  // An elapsed countdown ends here: a routine that ended inside StartCoroutine would leave timer_
  // naming it.
  if (duration <= engine::TimeSpan::Zero) {
    End();
    return;
  }
  timer_ = StartCoroutine(Countdown(core::TimeManager::GetUtcNow() + duration));
}

void Timer::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

engine::Routine Timer::Countdown(engine::DateTime end) {
  for (engine::DateTime now = core::TimeManager::GetUtcNow(); now < end; now = core::TimeManager::GetUtcNow()) {
    ShowRemaining(end - now);
    onTimerTick_.Emit();
    co_await engine::WaitForSeconds{1.0f};
  }
  // Cleared before End emits, so listeners already see IsRunning as false, and one that calls
  // StartTimer from the signal keeps its new handle.
  timer_ = {};
  End();
}

void Timer::End() {
  if (engine::Text* text = timerText_.get()) text->set_text({});
  shownHours_ = shownMinutes_ = shownSeconds_ = -1;
  onTimerEnd_.Emit();
}

void Timer::ShowRemaining(engine::TimeSpan left) {
  engine::Text* text = timerText_.get();
  if (!text) return;
  // One day, 2 h, 5 min and 30 s give 26, 5 and -1; 4 min 10 s gives 0, 4 and 10; 42 s gives 0, -1
  // and 42. As the hours form leaves seconds out, it is redrawn only when the minute changes.
  const int hours = left.Days() * 24 + left.Hours();
  const int minutes = hours >= 1 || left.Minutes() >= 1 ? left.Minutes() : -1;
  const int seconds = hours >= 1 ? -1 : left.Seconds();
  if (hours == shownHours_ && minutes == shownMinutes_ && seconds == shownSeconds_) return;
  shownHours_ = hours;
  shownMinutes_ = minutes;
  shownSeconds_ = seconds;

  // The line is a member, so its buffer can be reused from one redraw to the next.
  line_.assign("+1 ").append(timerUItextPrefix_).push_back(' ');
  if (hours >= 1) {
    Append(hours);
    line_.append("H ");
    Append(minutes);
    line_.push_back('m');
  } else if (minutes >= 1) {
    Append(minutes);
    line_.append("m ");
    Append(seconds);
    line_.push_back('s');
  } else {
    Append(seconds);
    line_.append(" s");
  }
  text->set_text(line_);
}

void Timer::Append(int value) {
  // A 32-bit int takes at most 11 characters with its sign, so the conversion always fits.
  char digits[12];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  line_.append(digits, end);
}

}  // namespace ui
