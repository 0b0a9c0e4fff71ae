#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot fights a boss or its mob area is active.
class HasBotActiveSpawner : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
