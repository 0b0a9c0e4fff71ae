#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class MobHealth;
}

namespace mobai {

// Holds the tree while the mob is immortal.
class WaitForBattle : public engine::bt::ActionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::MobHealth> health_;
};

}  // namespace mobai
