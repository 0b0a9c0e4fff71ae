#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace mobskills {
class BossSpawner;
}

namespace mobai {

// The boss room nearest the mob (found at start) still holds more than one fight mob.
class IsActiveMobsOnBoss : public engine::bt::ConditionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::BossSpawner> arena_;
};

}  // namespace mobai
