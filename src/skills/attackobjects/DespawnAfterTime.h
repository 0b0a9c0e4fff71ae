#pragma once

#include "engine/Component.h"

namespace skills {

// Hands a pooled object back three seconds after it is shown.
class DespawnAfterTime final : public engine::Component {
 public:
  static constexpr float kDelay = 3.0f;

  void OnEnable() override;
  void Update() override;

 private:
  float startTime_ = 0;
};

}  // namespace skills
