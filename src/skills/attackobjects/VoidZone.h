#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobskills/MobVoidData.h"

namespace player {
class PlayerHealth;
class PlayerParams;
}

namespace skills {

// A trap on the floor: it takes dmgPercent of the own hero's maximum health on entry and again every
// delay seconds while the hero stays. Each client hurts only its own hero; bots steer around it.
class VoidZone final : public engine::Component {
 public:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine Periodic();
  void Hit();

  float dmgPercent_ = 0.05f;
  float delay_ = 1;
  engine::Coroutine routine_;
  engine::Ref<player::PlayerHealth> curTargetHealth_;
  engine::Ref<player::PlayerParams> playerParams_;
  mobskills::MobVoidData voidData_;
};

}  // namespace skills
