#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace mobskills {
class MechanicBotTurrets;
}

namespace mobai {

// Puts a live turretPrefab mob where the finished building stands, takes the building down, lets
// the turret join the room's fight at the bot's level and counts it among the bot's turrets.
// Succeeds; fails, logged, without a building.
class SpawnTurret : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject buildingTurretGo_;
  engine::bt::SharedString turretPrefab_;
  engine::Ref<mobskills::MechanicBotTurrets> turrets_;
  engine::Ref<mobs::MobController> controller_;
};

}  // namespace mobai
