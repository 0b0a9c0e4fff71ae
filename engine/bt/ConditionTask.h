#pragma once
#include "engine/bt/Task.h"

namespace engine::bt {

// A leaf that only tests and reports success or failure; conditional aborts run it again.
class ConditionTask : public Task {
 public:
  bool isCondition() const override { return true; }
};

}  // namespace engine::bt
