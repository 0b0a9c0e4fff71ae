#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Copies the mechanic bot's build time into turretBuildingTime when the tree loads. Succeeds.
class SetMechanicBotSettings : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;

 private:
  engine::bt::SharedFloat turretBuildingTime_;
};

// Copies the turrets' damage and cooldown into turretAttackDmg and turretAttackCd when the tree
// loads. Succeeds.
class SetTurretSettings : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;

 private:
  engine::bt::SharedInt turretAttackDmg_;
  engine::bt::SharedFloat turretAttackCd_;
};

}  // namespace mobai
