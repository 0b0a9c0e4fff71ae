#pragma once
#include "engine/bt/DecoratorTask.h"
#include "engine/bt/Shared.h"

namespace engine::bt {

// Runs its child and passes its result on; for duration seconds of game time after the child
// finished, it fails at once without running the child.
class Cooldown : public DecoratorTask {
 public:
  void Load(TaskReader& reader) override;
  TaskStatus OnUpdate() override;

 private:
  SharedFloat duration_;
  double readyAt_ = 0;
};

}  // namespace engine::bt
