#pragma once
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Math.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {
struct GameEffect;
}
namespace mobs {
class MobController;
}
namespace player {
class AnimationEventsController;
class Health;
class MobHealth;
class PlayerAnimator;
class PlayerPerks;
}  // namespace player

namespace mobai {

// The mob stops and winds up turning to its target; when the model's wind-up clip ends it dashes
// straight at where the target stood, at chargeMaxDistance / chargeTime, striking the heroes in its
// way with hitEffect and (stopWhenHitPlayer) halting at the first thing it meets. A control effect,
// the mob's death or losing the target while winding up cancels it. The mob's trails show for the
// whole charge. Runs while charging.
class UseChargeSkill : public engine::bt::ActionTask {
 public:
  static constexpr float kTurnRate = 9.0f;
  static constexpr float kStrikeAgain = 0.5f;

  ~UseChargeSkill() override { Unhook(); }

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Turn();
  engine::Routine Dash(engine::Vector3 direction);
  engine::Routine ForgetStruck(engine::GameObject* struck);
  void OnWindUpEnd();
  void Cancel();
  void Unhook();
  void SetCharging(bool charging);
  // The mob's trails show from the charge's start to its end.
  void SetTrails(bool shown);
  engine::Vector3 Origin() const;

  engine::bt::SharedObject target_;
  engine::bt::SharedObject model_;
  engine::bt::SharedFloat chargeTime_;
  engine::bt::SharedFloat chargeMaxDistance_;
  engine::bt::SharedFloat lastTimeUsedCharge_;
  bool stopWhenHitPlayer_ = true;
  float hitRadius_ = 1.0f;
  std::string hitEffectName_;
  std::int32_t hitLayers_ = 0;
  std::string chargeSound_;

  const effects::GameEffect* hitEffect_ = nullptr;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::AnimationEventsController> events_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<player::Health> targetHealth_;
  engine::Ref<engine::GameObject> lastHitPlayer_;
  float bodyRadius_ = 0.5f;
  std::uint64_t controlHook_ = 0;
  std::uint64_t windUpHook_ = 0;
  std::uint64_t deathHook_ = 0;
  engine::Coroutine turning_;
  engine::Coroutine dashing_;
  bool isRun_ = false;
  bool trailsOn_ = false;
};

}  // namespace mobai
