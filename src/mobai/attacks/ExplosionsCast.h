#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class MobController;
}
namespace player {
class PlayerAnimator;
}

namespace mobai {

// The boss's explosion cast as everyone sees it: hands up, then its explosion effect shown on
// every client for kFxSeconds, then hands down. It hurts no one itself. Runs until it is over.
class ExplosionsCast : public engine::bt::ActionTask {
 public:
  static constexpr float kHandsUpSeconds = 0.2f;
  static constexpr float kFxSeconds = 1.2f;

  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Cast();

  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<mobs::MobController> controller_;
  bool done_ = false;
};

}  // namespace mobai
