#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

class MobJump;

// An evasive jump: watches checkTime seconds for a hero within checkPlayerDistance, then jumps the
// mob's jump distance away from it, turning 5° at a time until the landing lies on the mesh.
class Jump : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Watch();
  engine::Vector3 LandingAwayFrom(engine::Vector3 hero, float distance) const;

  engine::bt::SharedFloat checkTime_;
  engine::bt::SharedFloat checkPlayerDistance_;
  engine::Coroutine watch_;
  bool done_ = false;
};

}  // namespace mobai
