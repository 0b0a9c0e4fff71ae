#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class PlayerAnimator;
class SummonCreatureController;
}  // namespace player

namespace mobai {

// A summoned creature's strike on its target: the attack animation, then after 0.4 s a melee hit
// or projectileCount shots 0.1 s apart, done 0.6 s later. No target fails the task, so the tree
// tries its next branch; a target lost meanwhile strikes nothing.
class AttackMob : public engine::bt::ActionTask {
 public:
  static constexpr float kStrikeDelay = 0.4f;
  static constexpr float kShotGap = 0.1f;
  static constexpr float kRecovery = 0.6f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Strike();

  engine::bt::SharedObject target_;
  engine::bt::SharedInt damage_;
  engine::bt::SharedBool castProjectile_;
  engine::bt::SharedInt projectileCount_;

  engine::Ref<player::SummonCreatureController> creature_;
  engine::Ref<player::PlayerAnimator> animator_;
  bool done_ = false;
  bool failed_ = false;
};

}  // namespace mobai
