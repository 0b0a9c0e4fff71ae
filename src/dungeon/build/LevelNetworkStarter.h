#pragma once
#include "engine/Component.h"

namespace dungeon {

// The level scene's start-up hook: the master creates the level's networked object, whose
// director then builds the level on every client.
class LevelNetworkStarter : public engine::Component {
 public:
  void Start() override;
};

}  // namespace dungeon
