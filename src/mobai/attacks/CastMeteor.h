#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class MobHealth;
class PlayerAnimator;
class PlayerParams;
class PlayerPerks;
}  // namespace player

namespace mobai {

// One meteor zone at spawnPoint, after the cast's swing (useCurAnimation): a dead or controlled
// mob calls nothing down. Runs until the cast is over, then succeeds.
class CastMeteor : public engine::bt::ActionTask {
 public:
  static constexpr float kSwingSeconds = 0.4f;
  static constexpr int kSwingAttack = 2;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Cast();

  engine::bt::SharedVector3 spawnPoint_;
  engine::bt::SharedString meteor_;
  engine::bt::SharedInt meteorDamage_;
  bool useCurAnimation_ = true;

  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::PlayerParams> params_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<player::PlayerPerks> perks_;
  bool done_ = false;
};

}  // namespace mobai
