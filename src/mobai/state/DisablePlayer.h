#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {
class BuffBase;
}
namespace player {
class PlayerAnimator;
class PlayerHealth;
}  // namespace player

namespace mobai {

// The boss stuns its target with stunBuff, but never the last hero standing: with one living hero
// or none (of those known at its first update) nothing happens. The swing (attack animation 1 for
// everyone) plays only when the target took the buff. Succeeds.
class DisablePlayer : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  int CountLiving() const;

  engine::bt::SharedObject target_;
  const effects::BuffBase* stunBuff_ = nullptr;
  engine::Ref<player::PlayerAnimator> animator_;
  std::vector<engine::Ref<player::PlayerHealth>> playersHealths_;
  bool filled_ = false;
};

}  // namespace mobai
