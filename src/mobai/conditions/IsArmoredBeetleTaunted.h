#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace player {
class MobHealth;
class PlayerPerks;
}

namespace mobai {

// The mob is taunted and not immortal.
class IsArmoredBeetleTaunted : public engine::bt::ConditionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<player::MobHealth> mobHealth_;
};

}  // namespace mobai
