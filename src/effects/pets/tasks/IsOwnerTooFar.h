#pragma once
#include "engine/bt/ConditionTask.h"

namespace effects {

// Succeeds while the pet stands maxDistance or farther from its owner.
class IsOwnerTooFar final : public engine::bt::ConditionTask {
 public:
  static constexpr float kDefaultMaxDistance = 40.0f;
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  float maxDistance_ = kDefaultMaxDistance;
};

}  // namespace effects
