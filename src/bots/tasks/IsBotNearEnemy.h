#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// The bot stands in its area within combat distance of the enemy.
class IsBotNearEnemy : public BotCondition {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject nearestEnemy_;
};

}  // namespace bots
