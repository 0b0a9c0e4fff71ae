#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Counts the mob just made (spawnedMob) among the owner's summons. Succeeds.
class AddToMobCounter : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject spawnedMob_;
};

}  // namespace mobai
