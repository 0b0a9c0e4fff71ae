#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class Health;
}

namespace mobai {

// The target had no health when the task started, or that health is dead.
class IsTargetDead : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::Health> health_;
  engine::bt::SharedObject target_;
};

}  // namespace mobai
