#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "src/ui/widgets/TimeStampCooldown.h"

namespace engine {
class Text;
}

namespace ui {

// A label counting down to the next granted unit ("+1 in 26H 5m") against the game clock. It ticks
// once a second and recomputes the remainder from the clock, so a late tick shows the true time.
class Timer final : public engine::Component {
 public:
  // The label is optional; a timer without one only calls back. The label is emptied on taking it.
  void SetTimerText(engine::Text* text);
  void SetCooldown(TimeStampCooldown cooldown) { cooldown_ = cooldown; }

  // Replaces a running countdown. A duration of zero or less ends at once, without a tick.
  void StartTimer(engine::TimeSpan duration);
  // The label keeps its last text and onTimerEnd is not called.
  void StopTimer();
  bool IsRunning() const { return static_cast<bool>(timer_); }

  engine::TimeSpan GetCooldown() const { return cooldown_.GetDuration(); }
  engine::TimeSpan GetMultCooldown(int factor) const { return cooldown_.GetMultCooldown(factor); }

  engine::Signal<>& onTimerEnd() { return onTimerEnd_; }
  engine::Signal<>& onTimerTick() { return onTimerTick_; }

 private:
  engine::Routine Countdown(engine::DateTime end);
  void ShowRemaining(engine::TimeSpan left);
  void End();
  void Append(int value);

  engine::Ref<engine::Text> timerText_;
  TimeStampCooldown cooldown_;
  engine::Signal<> onTimerEnd_;
  engine::Signal<> onTimerTick_;
  engine::Coroutine timer_;
  std::string timerUItextPrefix_;
  // What the label shows now; -1 for a unit its form leaves out. Ticks that change none of them
  // leave the label alone.
  int shownHours_ = -1;
  int shownMinutes_ = -1;
  int shownSeconds_ = -1;
  std::string line_;
};

}  // namespace ui
