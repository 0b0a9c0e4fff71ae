#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace run {

// Takes a placed object away when it has no floor under it: kDelay seconds after each enabling it
// looks straight down from kRayStartHeight above the object, kRayLength at most, for a floor on the
// default layer, and destroys the object when it finds none.
class PreInstanceChecker final : public engine::Component {
 public:
  static constexpr float kDelay = 1.0f;
  static constexpr float kRayStartHeight = 1.0f;
  static constexpr float kRayLength = 3.0f;

  void OnEnable() override;

 private:
  engine::Routine CheckFloor();
};

}  // namespace run
