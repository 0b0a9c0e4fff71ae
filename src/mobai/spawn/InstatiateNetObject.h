#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Makes one room object of netObject at the mob's offset turned with it, facing 90 degrees left of
// the mob, once when the task starts. Succeeds.
class InstatiateNetObject : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString netObject_;
  engine::bt::SharedVector3 posOffset_;
};

}  // namespace mobai
