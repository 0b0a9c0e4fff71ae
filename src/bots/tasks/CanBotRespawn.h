#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot has a life left.
class CanBotRespawn : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
