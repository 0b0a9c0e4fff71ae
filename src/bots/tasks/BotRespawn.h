#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Respawns the bot's hero and spends a life.
class BotRespawn : public BotAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
