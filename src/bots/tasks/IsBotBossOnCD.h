#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot has no current boss room or it cools down.
class IsBotBossOnCD : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
