#pragma once
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Turns the mob (or turretHead with isTurret) towards point at its own height until within 1° or
// for 2 s at most; running until then, then success.
class LookAtPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Turn();
  bool done_ = false;
  engine::bt::SharedVector3 point_;
  bool isTurret_{false};
  engine::bt::SharedObject turretHead_;
};

}  // namespace mobai
