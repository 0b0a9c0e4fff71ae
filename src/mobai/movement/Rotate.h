#pragma once
#include "engine/bt/ActionTask.h"

namespace mobai {

// Turns the mob angle degrees about the vertical from its yaw taken in [0, 360), upright. Succeeds.
class Rotate : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  float angle_ = 0;
};

}  // namespace mobai
