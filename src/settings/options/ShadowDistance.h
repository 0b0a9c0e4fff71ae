#pragma once
#include "engine/Component.h"

namespace settings {

// Fixes the engine's shadow distance for its scene when created.
class ShadowDistance final : public engine::Component {
 public:
  void set_shadowDistance(float metres) { shadowDistance_ = metres; }

  void Awake() override;

 private:
  float shadowDistance_ = 2000;
};

}  // namespace settings
