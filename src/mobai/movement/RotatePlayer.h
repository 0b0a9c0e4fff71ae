#pragma once
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Turns the mob rot degrees about the vertical, easing in at 9 × frame time a frame; running until
// within 2 degrees of the goal (the rest is not made), then success.
class RotatePlayer : public engine::bt::ActionTask {
 public:
  static constexpr float kDoneDegrees = 2.0f;
  static constexpr float kEase = 9.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Turn(engine::Quaternion goal);

  engine::bt::SharedFloat rot_;
  bool isComplete_ = false;
};

}  // namespace mobai
