#pragma once
#include "engine/Math.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// The mob should run but has moved less than 0.1 in the last second or more: it is stuck.
class IsRunOnPlace : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  // Remembers where the mob stands now.
  void Record();
  engine::Vector3 recorded_{0.0f};
  float recordedAt_ = 0;
  engine::bt::SharedBool isRun_;
};

}  // namespace mobai
