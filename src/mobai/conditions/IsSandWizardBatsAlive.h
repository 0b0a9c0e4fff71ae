#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace mobskills {
class SandWizardBossBats;
}

namespace mobai {

// One of the boss's bats still lives (counted on the master).
class IsSandWizardBatsAlive : public engine::bt::ConditionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::SandWizardBossBats> bats_;
};

}  // namespace mobai
