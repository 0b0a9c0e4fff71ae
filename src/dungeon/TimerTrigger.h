#pragma once
#include "engine/Ref.h"
#include "src/dungeon/Trigger.h"

namespace dungeon {

// Runs time seconds after it is activated: at level load, or when activateTrigger runs.
class TimerTrigger final : public Trigger {
 public:
  // The authored set-up, before the trigger's first frame.
  void SetStartOnLevelLoad(bool startOnLevelLoad) { startOnLevelLoad_ = startOnLevelLoad; }
  void SetTime(float seconds) { time_ = seconds; }
  void SetActivateTrigger(Trigger* trigger) { activateTrigger_ = trigger; }

  void Start() override;
  void OnDisable() override;
  void Run(std::int32_t data) override;
  void TimerRun(std::int32_t data);

 private:
  bool startOnLevelLoad_ = false;
  float time_ = 0.0f;
  engine::Routine WaitAndTrigger();

  engine::Ref<Trigger> activateTrigger_;
};

}  // namespace dungeon
