#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {
class GameEffect;
}
namespace mobs {
class MobController;
}
namespace player {
class PlayerAnimator;
class PlayerHealth;
}  // namespace player

namespace mobai {

// The boss stuns its target, but never the last hero standing: with one living hero or none (of
// those known at its first update) nothing happens. Otherwise it swings (attack animation 1 for
// everyone) and gives the target stunBuff, the game effect that carries the stun, through its own
// remote call: every client applies it, so the hero's owner stuns (or refuses) its own hero.
// Succeeds.
class DisablePlayer : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  int CountLiving() const;

  engine::bt::SharedObject target_;
  const effects::GameEffect* stunBuff_ = nullptr;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<mobs::MobController> controller_;
  std::vector<engine::Ref<player::PlayerHealth>> playersHealths_;
  bool filled_ = false;
};

}  // namespace mobai
