#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class Animator;
}
namespace player {
class MobHealth;
class PlayerPerks;
}  // namespace player

namespace mobai {

// Raises a turret building over buildTime, beside the bot at posOffset (or goes on with the one in
// currentBuilding for remainBuildingTime), showing its parts as it grows. A stun, fear, taunt or
// the bot's death ends it early and leaves the building and the time left for a later call.
// Running while it builds, then success.
class BuildTurret : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Build();
  bool Interrupted() const;
  void PlaceBuilding();

  engine::bt::SharedObject model_;
  engine::bt::SharedString buildTurretGo_;
  engine::bt::SharedFloat buildTime_;
  engine::bt::SharedVector3 posOffset_;
  engine::bt::SharedObject currentBuilding_;
  engine::bt::SharedFloat remainBuildingTime_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<engine::Animator> animator_;
  bool isComplete_ = false;
};

// Takes down an unfinished building over the network and forgets it. Succeeds.
class ResetTurretBuilding : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject currentBuilding_;
};

}  // namespace mobai
