#pragma once
#include "engine/Ref.h"
#include "src/dungeon/Trigger.h"

namespace dungeon {

// Runs time seconds after it is activated: at level load, or when activateTrigger runs.
class TimerTrigger final : public Trigger {
 public:
  bool startOnLevelLoad = false;
  float time = 0.0f;
  engine::Ref<Trigger> activateTrigger;

  void Start() override;
  void OnDisable() override;
  void Run(std::int32_t data) override;
  void TimerRun(std::int32_t data);

 private:
  engine::Routine WaitAndTrigger();
};

}  // namespace dungeon
