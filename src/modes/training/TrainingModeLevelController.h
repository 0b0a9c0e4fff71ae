#pragma once
#include "engine/Component.h"

namespace modes {

// Marks the running level as the training mode's: the run's windows that behave otherwise there
// ask for it.
class TrainingModeLevelController final : public engine::Component {
 public:
  // The controller while a training level stands; nullptr otherwise, also once it is destroyed.
  static TrainingModeLevelController* Get();

  void Awake() override;
};

}  // namespace modes
