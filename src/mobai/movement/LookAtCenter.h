#pragma once
#include <cstdint>

#include "engine/bt/ActionTask.h"

namespace mobai {

// Waits one frame: running, then success. Turns nothing.
class LookAtCenter : public engine::bt::ActionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::int64_t startedAt_ = 0;
};

}  // namespace mobai
