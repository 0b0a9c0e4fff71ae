#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The girl's two perk picks; the bot has visited her.
class BotApplyGirl : public BotAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
