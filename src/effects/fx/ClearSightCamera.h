#pragma once
#include <vector>

#include "engine/Component.h"

namespace effects {

class AutoFadeObject;

// On the run camera: fades the scenery its forward ray crosses on the way to the hero.
class ClearSightCamera : public engine::Component {
 public:
  void SetDistanceToPlayer(float distance) { distanceToPlayer_ = distance; }
  void Update() override;

 private:
  float distanceToPlayer_ = 5;
  std::vector<AutoFadeObject*> faders_;  // kept between frames, not made anew each one
};

}  // namespace effects
