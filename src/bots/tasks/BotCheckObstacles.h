#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Sweeps the walls around the bot for the safe-point search.
class BotCheckObstacles : public BotAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
