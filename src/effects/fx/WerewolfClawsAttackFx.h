#pragma once
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"

namespace effects {

// The Werewolf's claw swipe: each physics step its claw marks move speed local units from the start
// point toward the end point (in x and y) while the curve, read at radiusSpeed times the time
// since the start, swings them sideways by up to radius; once past the end point's x they stay
// kHideDelay and hide.
class WerewolfClawsAttackFx final : public engine::Component {
 public:
  static constexpr float kHideDelay = 1.0f;

  struct Motion {
    engine::Vector3 starLocalPoint{0.0f};
    engine::Vector3 endLocalPoint{0.0f};
    float speed = 0.0f;
    float radius = 0.0f;
    float radiusSpeed = 0.0f;
    engine::AnimationCurve curve;
  };

  // The template's claw marks, moved in its local space.
  void SetClaws(engine::GameObject& claws) { claws_ = &claws; }
  void SetMotion(Motion motion) { motion_ = std::move(motion); }
  // Places the marks at the start point, shows them and runs the pass.
  void StartFx();
  void FixedUpdate() override;

  bool isMoving() const { return moving_; }

 private:
  engine::Routine HideLater();

  engine::Ref<engine::GameObject> claws_;
  Motion motion_;
  engine::Vector3 direction_{0.0f};
  float elapsed_ = 0.0f;
  bool moving_ = false;
  engine::Coroutine hide_;
};

}  // namespace effects
