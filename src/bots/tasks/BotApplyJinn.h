#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The jinn's two perk picks; the bot has passed it.
class BotApplyJinn : public BotAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
