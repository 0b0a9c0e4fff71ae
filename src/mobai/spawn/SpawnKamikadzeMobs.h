#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Master: the boss room the mob stands in sends one kamikadzeMob after each of its living heroes,
// from a random point within spawnDistance of the room's centre along each axis. Succeeds, also
// with no one to chase; a client that is not the master fails while there are heroes.
class SpawnKamikadzeMobs : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString kamikadzeMob_;
  engine::bt::SharedFloat spawnDistance_;
};

}  // namespace mobai
