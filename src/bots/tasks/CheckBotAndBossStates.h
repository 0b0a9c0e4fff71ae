#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// After half a second: the bot goes on towards a boss that is ready and either not yet fighting or
// fighting with the bot in it; it gives up on one that cools down or fights without it.
class CheckBotAndBossStates : public BotCondition {
 public:
  static constexpr float kWait = 0.5f;

  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  float endTime_ = 0;
};

}  // namespace bots
