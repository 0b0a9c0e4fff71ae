#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class MobHealth;
}

namespace mobai {

// Kills the mob on every client, with no push. Succeeds.
class KillCurrentMob : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::MobHealth> health_;
};

}  // namespace mobai
