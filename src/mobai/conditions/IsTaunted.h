/*
 * Declares a condition that keeps a reference to the mob's perks from awake and queries it on each
 * update.
 */
#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace player {
class PlayerPerks;
}

namespace mobai {

// The mob is taunted.
class IsTaunted : public engine::bt::ConditionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerPerks> perks_;
};

}  // namespace mobai
