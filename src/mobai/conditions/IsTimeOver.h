#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// duration seconds have passed since startTime.
class IsTimeOver : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat startTime_;
  engine::bt::SharedFloat duration_;
};

}  // namespace mobai
