#pragma once
#include "engine/bt/ConditionTask.h"

namespace mobai {

// This client is connected, in the room and its master.
class IsMaster : public engine::bt::ConditionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;

 private:
};

}  // namespace mobai
