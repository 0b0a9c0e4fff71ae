#pragma once
#include "engine/bt/ConditionTask.h"

namespace effects {

// Succeeds while the local hero is in combat.
class IsOwnerInBattle final : public engine::bt::ConditionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace effects
