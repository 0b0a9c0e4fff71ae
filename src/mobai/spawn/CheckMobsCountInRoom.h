#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// How many mobs the tree may still spawn: mobCount, or with maxMobsCount above 0, mobCount less the
// room's living mobs (one more in a boss fight, where the boss is among them), written to
// curMobsSpawnCount (0 at least). Fails when none may come.
class CheckMobsCountInRoom : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedInt mobCount_;
  engine::bt::SharedInt maxMobsCount_;
  engine::bt::SharedInt curMobsSpawnCount_;
  bool isBossFight_ = false;
};

}  // namespace mobai
