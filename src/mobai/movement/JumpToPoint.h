#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// A mob jump to point; running until it has landed, then success.
class JumpToPoint : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine JumpTo(engine::Vector3 point);
  bool jumping_ = false;
  bool done_ = false;
  engine::bt::SharedVector3 point_;
};

}  // namespace mobai
