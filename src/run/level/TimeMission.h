#pragma once
#include "engine/Routine.h"
#include "src/run/level/Mission.h"

namespace run {

// Succeeds when its time, counted on the room's shared clock, has run out.
class TimeMission final : public Mission {
 public:
  void set_duration(float duration) { duration_ = duration; }
  double startTime() const { return startTime_; }

 protected:
  void OnStarted() override;

 private:
  int SecondsLeft() const;
  void ShowTime(int secondsLeft);
  engine::Routine Countdown();

  float duration_ = 0;
  double startTime_ = 0;
};

}  // namespace run
