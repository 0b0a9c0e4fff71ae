#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// The mob is within distance of point (inclusive).
class IsNearPoint : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 point_;
  engine::bt::SharedFloat distance_;
};

}  // namespace mobai
