/*
 * Sums the squares of the physics steps while the hero can move, and at 1 places a pooled puff and
 * starts again from 0; the quality setting enables or disables the component.
 */
#include "src/effects/fx/FootDust.h"

#include "src/core/pools/PoolsManager.h"
#include "src/player/hero/PlayerController.h"
#include "src/settings/GameQualityController.h"

namespace effects {

void FootDust::SetDust(std::string dustTemplate, engine::GameObject* dustPoint) {
  dust_ = std::move(dustTemplate);
  dustPoint_ = dustPoint;
}

void FootDust::Awake() {
  controller_ = GetComponent<player::PlayerController>();
  lastPosition_ = transform().position();
  ApplyQuality();
  subs_.Add<settings::OnGameQualityChangeEvent>(this, &FootDust::ApplyQuality);
}

void FootDust::ApplyQuality(const core::Untyped&) { set_enabled(settings::GameQualityController::settings().isFootDustOn); }

void FootDust::FixedUpdate() {
  const engine::Vector3 position = transform().position();
  const player::PlayerController* controller = controller_.get();
  if (controller && controller->canMove()) {
    const engine::Vector3 step = position - lastPosition_;
    // The squares are summed, not the lengths: steps of 0.5 add 0.25 each, so the fourth one
    // brings a puff.
    curDistance_ += step.x * step.x + step.y * step.y + step.z * step.z;
    if (curDistance_ >= 1) {
      const engine::Vector3 at = dustPoint_ ? dustPoint_->transform().position() : position;
      if (engine::GameObject* dust = core::PoolsManager::Inst(dust_, at, engine::Quaternion(1, 0, 0, 0))) {
        core::PoolsManager::Despawn(dust, 3);
      }
      curDistance_ = 0;
    }
  } else {
    curDistance_ = 0;
  }
  // Kept current while the hero cannot move too, so that stretch is not counted later as one long
  // step.
  lastPosition_ = position;
}

}  // namespace effects
