#pragma once
#include "engine/bt/Shared.h"
#include "src/bots/tasks/BotTask.h"

namespace bots {

// At most once per getTargetCD, the approach point around nearestEnemy becomes the move point;
// nothing without an enemy. Succeeds.
class BotGetPointToNearestEnemy : public BotAction {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat getTargetCD_;
  engine::bt::SharedObject nearestEnemy_;
  engine::bt::SharedVector3 movePoint_;
  // Kept across entries, so the re-plan interval holds.
  float lastTargetCheckingTime_ = -1e9f;
};

}  // namespace bots
