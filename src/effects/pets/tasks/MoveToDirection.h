#pragma once
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {

// Walks the pet along direction for time seconds, turning toward it by rotateSpeed; a target
// showing up ends the walk early. Entered again while walking, it keeps its first start.
class MoveToDirection final : public engine::bt::ActionTask {
 public:
  static constexpr float kTurnTolerance = 5.0f;  // degrees

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Move();

  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 direction_;
  engine::bt::SharedFloat speed_;
  float time_ = 0.5f;
  float rotateSpeed_ = 90.0f;  // degrees per second
  float startTime_ = 0;
  bool running_ = false;
};

}  // namespace effects
