#pragma once
#include "engine/Component.h"

namespace dungeon {

// A room of the generated dungeon.
class Room : public engine::Component {
 public:
  // The level exists: the master opens its run room, which was created closed.
  void Start() override;
};

}  // namespace dungeon
