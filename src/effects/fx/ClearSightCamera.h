#pragma once
#include "engine/Component.h"

namespace effects {

// On the run camera: fades the scenery its forward ray crosses on the way to the hero.
class ClearSightCamera : public engine::Component {
 public:
  void SetDistanceToPlayer(float distance) { distanceToPlayer_ = distance; }
  void Update() override;

 private:
  float distanceToPlayer_ = 5;
};

}  // namespace effects
