#pragma once
#include "src/dungeon/Trigger.h"

namespace dungeon {

// Runs with 0 when a hero's collider (player layer) enters its volume.
class PlaceTrigger final : public Trigger {
 public:
  static constexpr int kPlayerLayer = 9;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace dungeon
