#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot is at the maximum level (12).
class IsBotMaxLevel : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
