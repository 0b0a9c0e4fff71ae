/*
 * Declares a condition on the distance to a shared target, with both bounds shared as well.
 */
#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// skillMinDistance < distance to the target <= skillMaxDistance.
class IsSkillInRange : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  // Holds a plain distance; OnUpdate squares it for the comparison.
  engine::bt::SharedFloat min_;
  engine::bt::SharedFloat max_;
};

}  // namespace mobai
