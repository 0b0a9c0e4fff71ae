#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class MobHandHit;
}

namespace mobai {

// Strikes with one of the boss's hands and runs for the strike's time; succeeds at once when no
// hero of the boss room lives, fails without the hands.
class IceGolemBossHandAttack : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobHandHit> hands_;
  // 0 the right hand, any other the left.
  int handNumber_ = 0;
  bool castprojectiles_ = false;
  float endTime_ = 0;
};

}  // namespace mobai
