#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot's hero is dead.
class IsBotDead : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
