#pragma once
#include "engine/Component.h"

namespace engine::grid {

class Dungeon;
class GridDungeonModel;

// A component on the dungeon object told of its builds; only enabled ones are called, in their
// order on the object.
class DungeonEventListener : public Component {
 public:
  // After the whole build: cell types final, platform volumes added, doors present.
  virtual void OnPostDungeonBuild(Dungeon& /*dungeon*/, const GridDungeonModel& /*model*/) {}
  // After the kit has removed the dungeon's own objects.
  virtual void OnDungeonDestroyed(Dungeon& /*dungeon*/) {}
};

}  // namespace engine::grid
