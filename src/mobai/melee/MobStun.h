#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class PlayerAnimator;
}

namespace mobai {

// Holds the mob in its stun clip for duration seconds, on the master's copy. Runs until then.
class MobStun : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat duration_;
  engine::Ref<player::PlayerAnimator> animator_;
  float start_ = 0;
};

}  // namespace mobai
