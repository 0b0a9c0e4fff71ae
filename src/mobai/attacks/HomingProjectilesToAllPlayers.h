#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace mobskills {
class BossSpawner;
}

namespace mobai {

// One homing shot at each living hero of the boss room the mob stands in, at the shared damage
// unscaled; fails when no hero there is alive.
class HomingProjectilesToAllPlayers : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedInt damage_;
  engine::bt::SharedString projectile_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<mobskills::BossSpawner> room_;
  bool roomLooked_ = false;
};

}  // namespace mobai
