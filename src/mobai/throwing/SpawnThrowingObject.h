#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Lobs one throwingObject from shootingPoint (else the mob) to point, with damage. Succeeds.
class SpawnThrowingObject : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString throwingObject_;
  engine::bt::SharedObject shootingPoint_;
  engine::bt::SharedVector3 point_;
  engine::bt::SharedInt damage_;
};

}  // namespace mobai
