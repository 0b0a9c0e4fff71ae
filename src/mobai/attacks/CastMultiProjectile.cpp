/*
 * Fires a fan of projectiles from the mob as a behaviour-tree task. OnStart launches up to two
 * coroutines: Turn swings the mob toward its target, while Cast plays the swing, builds the shots
 * and hands them to the mob's controller. They share turning_, which Cast sets to keep or end the
 * turning, and done_, which OnUpdate polls.
 */
#include "src/mobai/attacks/CastMultiProjectile.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/core/data/CastProjectileData.h"
#include "src/mobai/attacks/MobDamage.h"
#include "src/mobai/attacks/Yaw.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/ProjectileTemplate.h"

namespace mobai {

using engine::bt::TaskStatus;

void CastMultiProjectile::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("projectileCount", projectileCount_);
  reader.Field("projectileAngle", projectileAngle_);
  reader.Field("projectileVelosityOffset", projectileVelosityOffset_);
  reader.Field("projectileLifeTimeOffset", projectileLifeTimeOffset_);
  reader.Field("atackDamage", atackDamage_);
  reader.Field("castDelay", castDelay_);
  reader.Field("angleOffset", angleOffset_);
  reader.Field("projectileGo", projectileGo_);
  reader.Field("useDefaultRotation", useDefaultRotation_);
  reader.Field("defaultRotation", defaultRotation_);
  reader.Field("endCastDelay", endCastDelay_);
  reader.Field("isRotatingAfterTerget", isRotatingAfterTerget_);
  reader.Field("isNeedRotationToTarget", isNeedRotationToTarget_);
  reader.Field("playAttackAnimation", playAttackAnimation_);
  reader.Field("castAnimTime", castAnimTime_);
}

void CastMultiProjectile::OnStart() {
  const engine::GameObject* mob = &gameObject();
  // Each lookup is kept for later runs and tried again on the next start if it found nothing.
  if (!controller_) controller_ = mobs::MobController::GetMobController(mob);
  if (!health_) health_ = player::Health::GetHealth(mob);
  if (!animator_) animator_ = player::PlayerAnimator::GetPlayerAnimator(mob);
  if (!perks_) perks_ = player::PlayerPerks::GetPlayerPerks(mob);
  done_ = false;
  turning_ = false;
  // Turn goes first because it raises turning_ and Cast may lower it; in the other order Turn
  // could undo that.
  if (isNeedRotationToTarget_) StartCoroutine(Turn());
  StartCoroutine(Cast());
}

// The task has no failing outcome: a dead mob or a missing controller also ends in success, after
// the end delay.
TaskStatus CastMultiProjectile::OnUpdate() {
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

bool CastMultiProjectile::IsAlive() const {
  const player::Health* health = health_.get();
  return health && !health->isDead();
}

engine::Routine CastMultiProjectile::Turn() {
  turning_ = true;
  while (turning_ && IsAlive()) {
    const engine::GameObject* target = target_.Value().get();
    // Losing the target ends the turning for this run, even if the tree sets another target later.
    if (!target) break;
    const engine::Vector3 offset = target->transform().position() - transform().position();
    // At zero distance there is no direction to look in, so the rotation is left alone.
    if (offset != engine::Vector3(0.0f)) {
      // Covers a share of the remaining turn each frame, so it slows as it closes in: at 60 frames
      // per second the share is 9/60 = 0.15.
      transform().set_rotation(
          engine::Quat::Lerp(transform().rotation(), engine::Quat::LookRotation(offset), engine::Time::deltaTime() * 9.0f));
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine CastMultiProjectile::Cast() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    if (playAttackAnimation_) animator->AttackAnimNet(1);
  }
  if (playAttackAnimation_) co_await engine::WaitForSeconds{castAnimTime_};
  // The wind-up is over: turning goes on through the shots only with isRotatingAfterTerget_,
  // otherwise Turn leaves its loop at its next check.
  turning_ = isRotatingAfterTerget_;
  mobs::MobController* controller = controller_.get();
  // Tested after the wind-up, since the mob may have died during it; the end delay still runs
  // before the task finishes.
  if (!IsAlive() || !controller) {
    co_await engine::WaitForSeconds{endCastDelay_};
    done_ = true;
    turning_ = false;
    co_return;
  }
  const skills::ProjectileTemplate* shot = skills::ProjectileTemplates::Get().Find(controller->projectile());
  // Without a template both values are 0, so the velocity factor below changes nothing.
  const float speed = shot ? shot->velocity : 0.0f;
  const float lifetime = shot ? shot->lifetime : 0.0f;
  // Starts half the fan to one side: 5 shots 10 degrees apart give 10 * 4 * -0.5 = -20, then -10,
  // 0, 10 and 20. A single shot gets 0.
  float angle = projectileAngle_.Value() * static_cast<float>(projectileCount_.Value() - 1) * -0.5f;
  std::vector<core::CastProjectileData> volley;
  for (std::int32_t k = 0; k < projectileCount_.Value(); ++k) {
    const player::PlayerPerks* perks = perks_.get();
    // Stun drops the shots still to come; in a delayed fan those already fired stand.
    if (perks && perks->IsInStun()) break;
    core::CastProjectileData entry;
    entry.damage = MobDamage::Of(*controller, atackDamage_.Value());
    const float factor = projectileVelosityOffset_.Value();
    // The factor scales speed, and 0 means no scaling. With speed 10, lifetime 2 and factor 1.5
    // the offsets are +5 and -1, since both are differences from the template.
    if (factor != 0) {
      entry.velocityOffset = speed * factor - speed;
      entry.lifetimeOffset = lifetime - lifetime * factor;
    }
    entry.lifetimeOffset += projectileLifeTimeOffset_.Value();
    // Read for each shot, so a delayed fan follows a mob that is still turning.
    const engine::Quaternion base = useDefaultRotation_ ? engine::Quat::Euler(defaultRotation_) : transform().rotation();
    entry.rotation = Yaw::Rebuild(Yaw::Rebuild(base, angleOffset_.Value()), angle);
    angle += projectileAngle_.Value();
    entry.projGo = projectileGo_;
    if (castDelay_.Value() > 0) {
      controller->CastProjectile(entry.damage, entry.rotation, entry.velocityOffset, projectileGo_, 0, false,
                                 entry.lifetimeOffset);
      co_await engine::WaitForSeconds{castDelay_.Value()};
      // The mob may have gone during the wait, and the raw controller pointer must not be used
      // then.
      if (!controller_) break;
      continue;
    }
    volley.push_back(std::move(entry));
  }
  // Shots fired one by one never enter the volley, so a fully delayed fan sends nothing here.
  if (!volley.empty()) controller->CastProjectiles(volley);
  co_await engine::WaitForSeconds{endCastDelay_};
  done_ = true;
  turning_ = false;
}

}  // namespace mobai
