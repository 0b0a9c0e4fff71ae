/*
 * OnStart looks up the mob's parts afresh and launches Ring, which waits, fires all its shots
 * within a single frame and raises isComplete_; OnUpdate polls that flag. Ring raises it even when
 * it fires nothing, because without it the task would stay Running.
 */
#include "src/mobai/attacks/CastExplosion.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

// Whole-number division sets the step, and the closing shot comes on top: a count of 8 gives a
// step of 45 and nine shots, while 7 gives 51 and eight shots, the last at 357 degrees.
int CastExplosion::Step(int projectileCount) {
  if (projectileCount < 1) return 0;
  // Past 360 shots the whole-degree step would reach 0 and never finish the ring.
  return std::max(1, 360 / projectileCount);
}

void CastExplosion::Load(engine::bt::TaskReader& reader) {
  reader.Field("explodeDamage", explodeDamage_);
  reader.Field("projectileCount", projectileCount_);
  reader.Field("explosionDelay", explosionDelay_);
}

void CastExplosion::OnStart() {
  isComplete_ = false;
  controller_ = gameObject().GetComponent<mobs::MobController>();
  params_ = gameObject().GetComponent<player::PlayerParams>();
  StartCoroutine(Ring());
}

TaskStatus CastExplosion::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Running; }

engine::Routine CastExplosion::Ring() {
  co_await engine::WaitForSeconds{explosionDelay_.Value()};
  const int step = Step(projectileCount_.Value());
  mobs::MobController* controller = controller_.get();
  if (step > 0 && controller) {
    const player::PlayerParams* params = params_.get();
    const float power = params ? params->skillPower.GetValue() : 0.0f;
    // Skill power is added before the cut to a whole number, so 20 with a power of 7.9 makes 27.
    const int damage = static_cast<int>(static_cast<float>(explodeDamage_.Value()) + power);
    // 360 itself is fired too: a step that divides it sends two shots straight ahead.
    for (int angle = 0; angle <= 360; angle += step) {
      const engine::Quaternion rotation = transform().rotation() * engine::Quat::Euler(0, static_cast<float>(angle), 0);
      controller->CastProjectile(damage, rotation, 0, "", 0, false, 0);
    }
  }
  isComplete_ = true;
}

}  // namespace mobai
