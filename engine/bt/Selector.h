#pragma once
#include "engine/bt/CompositeTask.h"

namespace engine::bt {

// Runs its children in order until one succeeds (success) or all fail (failure).
class Selector : public CompositeTask {
 public:
  TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
