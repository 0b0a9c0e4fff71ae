#pragma once
#include "engine/Component.h"

namespace modes {

// Marks the running level as the training mode's: the run's windows that behave otherwise there
// ask for it. It brings the training level in beside its own scene.
class TrainingModeLevelController final : public engine::Component {
 public:
  static constexpr const char* kLevelScene = "Level Training";

  // The controller while a training level stands; nullptr otherwise, also once it is destroyed.
  static TrainingModeLevelController* Get();

  void Awake() override;
};

}  // namespace modes
