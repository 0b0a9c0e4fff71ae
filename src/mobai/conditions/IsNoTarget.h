#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// The target is empty (the tree names it IsNoTarget or IsTargetNull).
class IsNoTarget : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
};

}  // namespace mobai
