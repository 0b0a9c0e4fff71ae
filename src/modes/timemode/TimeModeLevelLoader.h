#pragma once
#include "engine/Component.h"

namespace modes {

// Brings the run's map scene into the time mode's frame scene.
class TimeModeLevelLoader final : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace modes
