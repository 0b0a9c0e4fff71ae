#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// The target is nearer than range (strictly).
class InRange : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::bt::SharedFloat range_;
};

}  // namespace mobai
