#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Aims near the target: past an accurate-hit roll, walks from the target in random steps until the
// mob sees the point, and writes the last candidate as it is.
class GetTargetNearRandomPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 point_;
  float pointMultMin_{3};
  float pointMultMax_{3};
  float chanceToAccurateHit_{0.2f};
};

}  // namespace mobai
