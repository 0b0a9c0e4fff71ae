#pragma once
#include "engine/bt/DecoratorTask.h"

namespace engine::bt {

// Reports its child's success as failure and its failure as success.
class Inverter : public DecoratorTask {
 public:
  TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
