#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Makes one room object of objectToSpawn at the mob, unturned. Succeeds.
class SpawnObject : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString objectToSpawn_;
};

}  // namespace mobai
