#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Turns the mob (or turretHead with isTurret) towards the target at its own height: running while
// more than angleToTarget off, then snaps and succeeds; fails on an empty target.
class LookAtTarget : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  bool isInstantRotation_{false};
  float angleToTarget_{15};
  bool isTurret_{false};
  engine::bt::SharedObject turretHead_;
};

}  // namespace mobai
