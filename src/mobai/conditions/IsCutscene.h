#pragma once
#include "engine/bt/ConditionTask.h"

namespace mobai {

// A cutscene plays.
class IsCutscene : public engine::bt::ConditionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;

 private:
};

}  // namespace mobai
