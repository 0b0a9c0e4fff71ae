#pragma once
#include "engine/bt/ActionTask.h"

namespace mobai {

// Puts the mob back to its unturned rotation. Succeeds.
class SetQuaternionIdentity : public engine::bt::ActionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace mobai
