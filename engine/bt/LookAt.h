#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine::bt {

// Turns the owner about the vertical axis to face target, or targetPosition when target is not
// bound. Fails when a bound target is empty.
class LookAt : public ActionTask {
 public:
  void Load(TaskReader& reader) override;
  TaskStatus OnUpdate() override;

 private:
  SharedObject target_;
  SharedVector3 targetPosition_;
};

}  // namespace engine::bt
