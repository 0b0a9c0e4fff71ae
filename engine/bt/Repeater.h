#pragma once
#include "engine/bt/DecoratorTask.h"
#include "engine/bt/Shared.h"

namespace engine::bt {

// Runs its child count times (or forever), one run per tick at most, and reports the last run's
// result; with endOnFailure a failed run ends it at once.
class Repeater : public DecoratorTask {
 public:
  void Load(TaskReader& reader) override;
  void OnStart() override;
  TaskStatus OnUpdate() override;

 private:
  SharedInt count_{1};
  SharedBool repeatForever_;
  SharedBool endOnFailure_;
  int runs_ = 0;
};

}  // namespace engine::bt
