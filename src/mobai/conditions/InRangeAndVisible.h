#pragma once
#include <cstdint>

#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// The target is nearer than range and a 0.3 sphere from the mob at height 1 reaches it past layerMask.
class InRangeAndVisible : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::bt::SharedFloat range_;
  std::int32_t layerMask_{0};
};

}  // namespace mobai
