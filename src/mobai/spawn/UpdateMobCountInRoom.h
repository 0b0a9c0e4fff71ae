#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// In a tournament the wave's living count grows by spawnCount for the mob just made (spawnGo);
// elsewhere nothing changes. Succeeds.
class UpdateMobCountInRoom : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject spawnGo_;
  engine::bt::SharedInt spawnCount_;
};

}  // namespace mobai
