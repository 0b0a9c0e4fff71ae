#pragma once
#include "engine/bt/CompositeTask.h"

namespace engine::bt {

// Ticks every unfinished child each tick: fails (aborting the others) as soon as one fails, succeeds
// once all have succeeded. It takes no abort type.
class Parallel : public CompositeTask {
 public:
  void Load(TaskReader& reader) override;
  TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
