#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace eventmodes {

// The last stand's clock on the HUD: the wave phase's minutes and seconds, counted down once a
// second while the local hero lives; at zero both labels hide and the time is over.
class LevelTimer final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Starts the countdown unless one runs.
  void RunTimer();
  // Takes seconds off a running countdown, never below 0:00; nothing outside one.
  void ReduceTime(int seconds);
  void SetTime(int minutes, int seconds);
  // Whole minutes and the rest of them.
  void SetStartTime(int seconds);

  int minutes() const { return minutes_; }
  int seconds() const { return seconds_; }
  bool isRunning() const { return running_; }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* endTimerText() const { return endTimerText_.get(); }

 private:
  engine::Routine Countdown();
  void Hide();

  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> endTimerText_;
  int minutes_ = 0;
  int seconds_ = 0;
  bool running_ = false;
};

}  // namespace eventmodes
