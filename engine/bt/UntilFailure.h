#pragma once
#include "engine/bt/DecoratorTask.h"

namespace engine::bt {

// Runs its child again (from the next tick) each time it succeeds; reports failure when it fails.
class UntilFailure : public DecoratorTask {
 public:
  TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
