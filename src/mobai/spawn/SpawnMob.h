#pragma once
#include <string>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Makes one room mob of netObject at position (isUsePosition) or at the mob's offset turned with
// it, snapped to the mesh and facing 90 degrees left of the mob, at the mob's level; wakes its tree
// and writes it to spawnedObj. Succeeds. A room object, so that whoever is master drives it.
class SpawnMob : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;
  // A mob a tree brought: at the level given, its tree running, without a main target, in combat.
  static void Wake(engine::GameObject& mob, int level);

 private:
  engine::bt::SharedString netObject_;
  engine::bt::SharedVector3 posOffset_;
  engine::bt::SharedVector3 position_;
  bool isUsePosition_ = false;
  engine::bt::SharedObject spawnedObj_;
};

}  // namespace mobai
