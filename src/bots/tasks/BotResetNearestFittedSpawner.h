#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Succeeds while a mob area is active; otherwise counts five seconds down (the count survives
// leaving the task) and then wakes the nearest resting area that fits the bot, failing meanwhile.
class BotResetNearestFittedSpawner : public BotAction {
 public:
  static constexpr float kCountdown = 5.0f;

  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  float timeRemains_ = 0;
  float lastUpdateTime_ = 0;
};

}  // namespace bots
