#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine::bt {

// Runs until waitTime seconds of game time have passed since it started; a zero wait succeeds on
// its first tick.
class Wait : public ActionTask {
 public:
  void Load(TaskReader& reader) override;
  void OnStart() override;
  TaskStatus OnUpdate() override;

 private:
  SharedFloat waitTime_{1.0f};
  double endTime_ = 0;
};

}  // namespace engine::bt
