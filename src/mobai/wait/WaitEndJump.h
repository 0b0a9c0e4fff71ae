#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobai {

class MobJump;

// Holds the tree while the mob's jump runs.
class WaitEndJump : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<MobJump> jump_;
};

}  // namespace mobai
