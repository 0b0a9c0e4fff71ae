#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class PlayerAnimator;
}

namespace mobai {

// Plays the death clip on every client (one call to all). Succeeds.
class PlayDeathAnimation : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerAnimator> animator_;
};

}  // namespace mobai
