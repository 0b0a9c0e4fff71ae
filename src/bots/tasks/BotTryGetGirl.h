#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Remembers the level's girl while the bot has not visited her.
class BotTryGetGirl : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
