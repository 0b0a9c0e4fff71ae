#pragma once
#include "engine/bt/ActionTask.h"

namespace mobai {

// Marks where a tree expects the mob's death burst: the laser cross fires by itself from the
// corpse on every client, so there is nothing to cast and the task succeeds at once.
class CastSkillMobRaysExplosion : public engine::bt::ActionTask {
 public:
  engine::bt::TaskStatus OnUpdate() override { return engine::bt::TaskStatus::Success; }
};

}  // namespace mobai
