#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Remembers the first jinn of the bot's behaviour below its level that it has not passed.
class BotTryGetJinn : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
