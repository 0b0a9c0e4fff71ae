#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class PlayerAnimator;
}

namespace mobai {

// Sets the mob's clip speed on every client (one call to all): sharedSpeedVal when it is bound and
// above 0, else speedVal. Succeeds.
class SetAnimatorSpeedNet : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat sharedSpeedVal_;
  float speedVal_ = 1;
  engine::Ref<player::PlayerAnimator> playerAnimator_;
};

}  // namespace mobai
