/*
 * Declares a tree task that a coroutine carries through and a flag ends; the components it drives
 * are forward-declared and held through engine::Ref.
 */
#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class PlayerAnimator;
class PlayerParams;
}  // namespace player

namespace mobai {

// Fifteen mirrored pairs of shots closing from ±110° to ±2°, 0.1 s apart.
class HalfMoonProjectilesCast : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Cast();

  // The base damage of a shot, before skill power is added.
  engine::bt::SharedInt attackDamage_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::PlayerParams> params_;
  // Set after the closing pause, so the task stays Running for a while after the last pair.
  bool done_ = false;
};

}  // namespace mobai
