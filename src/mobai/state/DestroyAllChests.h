#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class PlayerAnimator;
}

namespace mobai {

// The boss smashes its room's mob chests: it stops, swings (attack animation 1 for everyone), and
// 0.4 s in tells this client's chests to break (DestroyAllBossChestsEvent); each still standing
// breaks through the master. Runs 1 s, then succeeds.
class DestroyAllChests : public engine::bt::ActionTask {
 public:
  static constexpr float kSwing = 0.4f;
  static constexpr float kRecover = 0.6f;

  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerAnimator> animator_;
  float startedAt_ = 0;
  bool published_ = false;
};

}  // namespace mobai
