/*
 * Fires a closing fan of projectile pairs from a coroutine, between raising and lowering the cast
 * animation. OnStart launches it and OnUpdate polls done_; a full cast waits 0.4 + 15 * 0.1 + 0.6
 * = 2.5 seconds.
 */
#include "src/mobai/attacks/HalfMoonProjectilesCast.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

void HalfMoonProjectilesCast::Load(engine::bt::TaskReader& reader) {
  reader.Field("attackDamage", attackDamage_);
}

void HalfMoonProjectilesCast::OnAwake() {
  controller_ = gameObject().GetComponent<mobs::MobController>();
  animator_ = gameObject().GetComponent<player::PlayerAnimator>();
  params_ = gameObject().GetComponent<player::PlayerParams>();
}

void HalfMoonProjectilesCast::OnStart() {
  done_ = false;
  StartCoroutine(Cast());
}

TaskStatus HalfMoonProjectilesCast::OnUpdate() {
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Routine HalfMoonProjectilesCast::Cast() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    animator->MobCast(true);
  }
  co_await engine::WaitForSeconds{0.4f};
  // The angle runs -110, -102 and so on to -6 and 2, so the last pair is 2 and -2: the two sides
  // have crossed the middle.
  for (int angle = -110; angle < 5; angle += 8) {
    mobs::MobController* controller = controller_.get();
    // Leaving the loop, not the coroutine, still lowers the animation and sets done_; returning
    // here would keep the task running.
    if (!controller) break;
    const player::PlayerParams* params = params_.get();
    const float power = params ? params->skillPower.GetValue() : 0.0f;
    // Worked out anew for each pair, so a change of skill power during the cast counts from the
    // next pair. The sum is truncated: 10 + 2.7 gives 12.
    const int damage = static_cast<int>(static_cast<float>(attackDamage_.Value()) + power);
    for (const int yaw : {angle, -angle}) {
      // Yaw is relative to the mob's present rotation, so the fan turns with the mob.
      const engine::Quaternion rotation = transform().rotation() * engine::Quat::Euler(0, static_cast<float>(yaw), 0);
      controller->CastProjectile(damage, rotation, 0, "", 0, false, 0);
    }
    co_await engine::WaitForSeconds{0.1f};
  }
  if (player::PlayerAnimator* animator = animator_.get()) animator->MobCast(false);
  co_await engine::WaitForSeconds{0.6f};
  done_ = true;
}

}  // namespace mobai
