#pragma once
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace dungeon {

// The girl who gives a run's heroes free perks. The level holds at most one; the bots walk to her.
class Girl final : public engine::Component {
 public:
  // The level's girl object on this client; none when the level has no girl.
  static engine::GameObject* girl();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace dungeon
