#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Chooses the mob area that fits the bot's level.
class BotGetActiveSpawner : public BotAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
