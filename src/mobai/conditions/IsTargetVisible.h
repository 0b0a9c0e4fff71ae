#pragma once
#include <cstdint>

#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// A 0.6 sphere from the mob at height 1 reaches the target past layerMask.
class IsTargetVisible : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  std::int32_t layerMask_{0};
};

}  // namespace mobai
