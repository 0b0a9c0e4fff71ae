#pragma once
#include "engine/bt/ConditionTask.h"

namespace mobai {

// Never succeeds, in survival mode too: the authored trees rely on it failing.
class IsSurvivalMode : public engine::bt::ConditionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;

 private:
};

}  // namespace mobai
