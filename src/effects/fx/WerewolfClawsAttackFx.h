#pragma once
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"

namespace effects {

// The Werewolf's claw swipe: its claw marks run from the start point to the end point along the
// curve at speed (a pass per second at speed 1) while their width grows from radius at radiusSpeed.
class WerewolfClawsAttackFx final : public engine::Component {
 public:
  struct Motion {
    engine::Vector3 starLocalPoint{0.0f};
    engine::Vector3 endLocalPoint{0.0f};
    float speed = 0.0f;
    float radius = 0.0f;
    float radiusSpeed = 0.0f;
    engine::AnimationCurve curve;
  };

  // The template's claw marks, moved and widened in its local space.
  void SetClaws(engine::GameObject& claws) { claws_ = &claws; }
  void SetMotion(Motion motion) { motion_ = std::move(motion); }
  // Places the marks at the start point, shows them and runs the pass.
  void StartFx();
  void Update() override;

  float progress() const { return progress_; }

 private:
  void Place();

  engine::Ref<engine::GameObject> claws_;
  Motion motion_;
  float progress_ = 0.0f;
  float elapsed_ = 0.0f;
  bool running_ = false;
};

}  // namespace effects
