#pragma once
#include "engine/bt/ConditionTask.h"

namespace effects {

// Succeeds while the scene's fight is on.
class IsInBattle final : public engine::bt::ConditionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace effects
