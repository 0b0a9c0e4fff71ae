#pragma once
#include "engine/bt/CompositeTask.h"

namespace engine::bt {

// Runs its children in order until one fails (failure) or all succeed (success).
class Sequence : public CompositeTask {
 public:
  TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
