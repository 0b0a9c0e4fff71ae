#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"
#include "engine/Ref.h"

namespace player {
class PlayerPerks;
}

namespace effects {

// Succeeds while the tracked target hides from mobs' eyes (mob_invisible); fails without one.
class IsTargetLost final : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::Ref<engine::GameObject> tracked_;
  engine::Ref<player::PlayerPerks> perks_;
};

}  // namespace effects
