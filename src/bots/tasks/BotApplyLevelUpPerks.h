#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// One level-up perk pick and the heal.
class BotApplyLevelUpPerks : public BotAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
