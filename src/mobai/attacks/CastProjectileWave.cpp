/*
 * Builds a whole wave of projectiles in one go, passes it to the mob's controller as a single
 * volley, then holds the task for castDelay before OnUpdate reports success.
 */
#include "src/mobai/attacks/CastProjectileWave.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/core/data/CastProjectileData.h"
#include "src/mobai/attacks/MobDamage.h"
#include "src/mobai/attacks/Yaw.h"
#include "src/mobs/MobController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

void CastProjectileWave::Load(engine::bt::TaskReader& reader) {
  reader.Field("projectileCount", projectileCount_);
  reader.Field("spreadAngle", spreadAngle_);
  reader.Field("angleOffset", angleOffset_);
  reader.Field("atackDamage", atackDamage_);
  reader.Field("castDelay", castDelay_);
}

void CastProjectileWave::OnStart() {
  done_ = false;
  StartCoroutine(Cast());
}

TaskStatus CastProjectileWave::OnUpdate() {
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Routine CastProjectileWave::Cast() {
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) animator->MoveAnim(0, 0);
  // A mob without a controller fires nothing, but still waits out the delay and succeeds.
  if (mobs::MobController* controller = mobs::MobController::GetMobController(&gameObject())) {
    const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&gameObject());
    // Missing params count as zero skill power; the damage is still worked out from atackDamage.
    const float power = params ? params->skillPower.GetValue() : 0.0f;
    const int count = projectileCount_.Value();
    // Divides by the count, not by the gaps, so a full circle has no doubled shot: 4 shots over
    // 360 degrees with no offset go to -180, -90, 0 and 90. The test keeps a zero count from
    // dividing.
    const float step = count > 0 ? spreadAngle_.Value() / static_cast<float>(count) : 0.0f;
    float angle = angleOffset_.Value() - spreadAngle_.Value() * 0.5f;
    std::vector<core::CastProjectileData> volley;
    for (int i = 0; i < count; ++i) {
      core::CastProjectileData entry;
      entry.damage = MobDamage::OfPower(*controller, atackDamage_.Value(), power);
      entry.rotation = Yaw::Rebuild(transform().rotation(), angle);
      entry.useSecondFirePoint = true;
      volley.push_back(std::move(entry));
      angle += step;
    }
    controller->CastProjectiles(volley);
  }
  // The delay comes after the volley, as recovery rather than wind-up.
  co_await engine::WaitForSeconds{castDelay_.Value()};
  done_ = true;
}

}  // namespace mobai
