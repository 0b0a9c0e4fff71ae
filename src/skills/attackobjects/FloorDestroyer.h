#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace skills {

// Removes the floor piece under it: from load, every 0.1 s, it probes straight down up to 20 units
// on the "Default" layer and destroys the first piece it meets, then stops for good.
class FloorDestroyer final : public engine::Component {
 public:
  static constexpr float kProbeInterval = 0.1f;
  static constexpr float kProbeDistance = 20.0f;

  void Start() override;

  bool done() const { return done_; }

 private:
  engine::Routine Probe();

  bool done_ = false;
};

}  // namespace skills
