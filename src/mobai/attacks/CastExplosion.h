#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class PlayerParams;
}

namespace mobai {

// After explosionDelay the mob fires a full ring of its own projectiles, one every 360 /
// projectileCount degrees (whole degrees) from straight ahead round to 360 inclusive, each dealing
// explodeDamage + its skill power. Below one projectile it casts nothing. Runs until the ring is out.
class CastExplosion : public engine::bt::ActionTask {
 public:
  // The step between shots for that count; 0: no ring.
  static int Step(int projectileCount);

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Ring();

  engine::bt::SharedInt explodeDamage_;
  engine::bt::SharedInt projectileCount_;
  engine::bt::SharedFloat explosionDelay_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerParams> params_;
  bool isComplete_ = false;
};

}  // namespace mobai
