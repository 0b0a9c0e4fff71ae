#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// Starts casting the main skill, slowed.
class BotStartAttack : public BotAction {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace bots
