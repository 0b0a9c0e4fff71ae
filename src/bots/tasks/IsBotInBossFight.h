#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot is counted into a boss fight.
class IsBotInBossFight : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
