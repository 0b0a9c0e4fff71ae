#pragma once
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot has taken the girl's perks.
class IsBotVisitGirl : public BotCondition {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
