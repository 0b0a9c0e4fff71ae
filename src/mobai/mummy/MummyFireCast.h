#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
class PlayerAnimator;
class PlayerParams;
class PlayerPerks;
}  // namespace player

namespace mobai {

// Master: the mummy's widening fan. One straight shot, then mirrored pairs at ±angleIncrement,
// ±2·angleIncrement… up to maxAngle, projectileSpawnDelay apart, each pair faster than the last by
// projVelosityIncrement. A control effect ends it at its next volley; either way lastAttackTime is
// written.
class MummyFireCast : public engine::bt::ActionTask {
 public:
  static constexpr float kWindUp = 0.4f;
  static constexpr float kRecover = 0.6f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;
  // A fan left by the tree stops with it: a zero increment would fire for ever.
  void OnEnd() override;

 private:
  engine::Routine Fan();
  bool MustStop() const;

  engine::bt::SharedInt maxAngle_;
  engine::bt::SharedInt angleIncrement_;
  engine::bt::SharedFloat projectileSpawnDelay_;
  engine::bt::SharedInt attackDamage_;
  engine::bt::SharedInt projVelosityIncrement_;
  engine::bt::SharedFloat lastAttackTime_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::PlayerParams> params_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<player::MobHealth> health_;
  engine::Coroutine fan_;
  bool isComplete_ = false;
};

}  // namespace mobai
