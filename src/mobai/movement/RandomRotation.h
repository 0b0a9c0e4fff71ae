#pragma once
#include "engine/bt/ActionTask.h"

namespace mobai {

// Faces the mob a random way, upright. Succeeds.
class RandomRotation : public engine::bt::ActionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace mobai
