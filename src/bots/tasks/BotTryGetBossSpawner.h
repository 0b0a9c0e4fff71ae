#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Picks the boss room the bot goes to: its fight's, else its level band's boss when ready and not passed.
class BotTryGetBossSpawner : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
