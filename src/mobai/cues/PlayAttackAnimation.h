#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace player {
class PlayerAnimator;
}

namespace mobai {

// Plays attack clip attackNum on every client (one call to all). Succeeds.
class PlayAttackAnimation : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::int32_t attackNum_ = 1;
  engine::Ref<player::PlayerAnimator> animator_;
};

}  // namespace mobai
