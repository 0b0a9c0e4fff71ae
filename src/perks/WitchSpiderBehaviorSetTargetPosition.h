#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace perks {

// targetPosition = target's position while target holds an object; unchanged otherwise. Always
// succeeds.
class WitchSpiderBehaviorSetTargetPosition final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 targetPosition_;
};

}  // namespace perks
