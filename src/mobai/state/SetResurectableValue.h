#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class MobHealth;
}

namespace mobai {

// Grants one knock-down: its first run lets a lethal hit floor the mob instead of killing it, every
// later run takes that away. Each run drops a pending rise.
class SetResurectableValue : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::MobHealth> mobHealth_;
  bool isFirstRun_ = true;
};

}  // namespace mobai
