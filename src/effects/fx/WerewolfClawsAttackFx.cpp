/*
 * Moves the claws in FixedUpdate between a StartFx and a delayed hide. StartFx computes the
 * direction and resets the clock, FixedUpdate advances while moving_ is set, and the step that
 * finds the end reached starts HideLater.
 */
#include "src/effects/fx/WerewolfClawsAttackFx.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace effects {

void WerewolfClawsAttackFx::StartFx() {
  // A hide still pending from the previous pass would switch the claws off in the middle of this
  // one.
  if (hide_) StopCoroutine(hide_);
  hide_ = {};
  const engine::Vector3 span = motion_.endLocalPoint - motion_.starLocalPoint;
  // Normalizing a zero-length span would divide by zero.
  direction_ = glm::length(span) > 0.0f ? glm::normalize(span) : engine::Vector3(0.0f);
  elapsed_ = 0.0f;
  moving_ = true;
  if (engine::GameObject* claws = claws_.get()) {
    claws->transform().set_localPosition(motion_.starLocalPoint);
    claws->SetActive(true);
  }
}

void WerewolfClawsAttackFx::FixedUpdate() {
  if (!moving_) return;
  engine::GameObject* claws = claws_.get();
  engine::Vector3 at = claws ? claws->transform().localPosition() : engine::Vector3(0.0f);
  // A pass that cannot get past the end point (no speed, or an end not further along x) ends here.
  if (claws && at.x < motion_.endLocalPoint.x && motion_.speed > 0.0f) {
    // Speed is per physics step, not per second: going from x 0 to 2 along x at speed 0.5 takes
    // four moves, and the fifth step ends the pass.
    at.x += direction_.x * motion_.speed;
    at.y += direction_.y * motion_.speed;
    at.z = (motion_.curve.length() > 0 ? motion_.curve.Evaluate(motion_.radiusSpeed * elapsed_) : 0.0f) * motion_.radius;
    claws->transform().set_localPosition(at);
    elapsed_ += engine::Time::fixedDeltaTime();
    return;
  }
  moving_ = false;
  hide_ = StartCoroutine(HideLater());
}

engine::Routine WerewolfClawsAttackFx::HideLater() {
  co_await engine::WaitForSeconds{kHideDelay};
  if (engine::GameObject* claws = claws_.get()) claws->SetActive(false);
  hide_ = {};
}

}  // namespace effects
