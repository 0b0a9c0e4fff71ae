#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"

namespace player {
class PlayerAnimator;
}

namespace mobai {

// A boss's chest phase: it stops and strikes the floor on every client, and is done a second
// later. What the strike does, 0.4 s in, is the phase's own.
class ChestPhase : public engine::bt::ActionTask {
 public:
  static constexpr float kStrikeDelay = 0.4f;
  static constexpr float kRecovery = 0.6f;

  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 protected:
  virtual void OnStrike() {}

 private:
  engine::Routine Strike();

  engine::Ref<player::PlayerAnimator> animator_;
  bool isDone_ = false;
};

// The boss strikes as its chests come; the chests are the boss room's and their spawners' own.
class DropChests final : public ChestPhase {};

}  // namespace mobai
