#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes where the target will be offset seconds on if it keeps moving; fails on an empty target.
class GetTargetPreemptivePoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 point_;
  float offset_{0};
};

}  // namespace mobai
