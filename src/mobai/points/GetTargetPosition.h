#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes the target's position, or the mob's own with an empty target. Succeeds.
class GetTargetPosition : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 position_;
};

}  // namespace mobai
