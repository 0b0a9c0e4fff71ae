#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class Health;
class PlayerAnimator;
class PlayerPerks;
}  // namespace player

namespace mobai {

// A centred fan of projectileCount shots projectileAngle apart: one volley, or single shots
// castDelay apart. The inputs are read again on every shot, so a tree may change the rest of a
// delayed fan.
class CastMultiProjectile : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Turn();
  engine::Routine Cast();
  bool IsAlive() const;

  engine::bt::SharedObject target_;
  engine::bt::SharedInt projectileCount_;
  engine::bt::SharedFloat projectileAngle_;
  engine::bt::SharedFloat projectileVelosityOffset_;
  engine::bt::SharedFloat projectileLifeTimeOffset_;
  engine::bt::SharedInt atackDamage_;
  engine::bt::SharedFloat castDelay_;
  engine::bt::SharedFloat angleOffset_;
  std::string projectileGo_;
  bool useDefaultRotation_ = false;
  engine::Vector3 defaultRotation_{0.0f};
  float endCastDelay_ = 0.35f;
  bool isRotatingAfterTerget_ = false;
  bool isNeedRotationToTarget_ = true;
  bool playAttackAnimation_ = true;
  float castAnimTime_ = 0.65f;

  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::Health> health_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::PlayerPerks> perks_;
  bool turning_ = false;
  bool done_ = false;
};

}  // namespace mobai
