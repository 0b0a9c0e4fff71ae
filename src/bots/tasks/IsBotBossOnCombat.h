#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The current boss room's boss is spawned.
class IsBotBossOnCombat : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
