#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class Health;
class MobHealth;
class PlayerAnimator;
class PlayerParams;
class PlayerPerks;
}  // namespace player

namespace settings {
class ParticleController;
}

namespace mobai {

// A strike on the target after the attack animation: direct, or a volley with castProjectile. Out
// of range (range itself included), an empty target or a dead mob strikes nothing.
class Attack : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Strike();
  void CastVolley(int damage);

  engine::bt::SharedObject target_;
  engine::bt::SharedInt attackDamage_;
  engine::bt::SharedBool castProjectile_;
  engine::bt::SharedString projectile_;
  engine::bt::SharedInt projectileCount_;
  engine::bt::SharedFloat range_;
  engine::bt::SharedFloat minVelocityOffset_;
  engine::bt::SharedFloat maxVelocityOffset_;
  engine::bt::SharedObject turretHead_;
  bool isUseAttackAnim_ = true;
  float minRotationOffset_ = -15;
  float maxRotationOffset_ = 15;
  float castAnimTime_ = 0.65f;
  // Played on every client with each shot of a volley, when the mob has particles.
  std::string particleName_;

  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::PlayerParams> params_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<settings::ParticleController> particles_;
  engine::Ref<engine::GameObject> lastTarget_;
  engine::Ref<player::Health> lastTargetHealth_;
  bool done_ = false;
};

}  // namespace mobai
