/*
 * Runs one mob attack as a coroutine while the behaviour tree polls for its end. OnStart launches
 * Strike, and OnUpdate reports Running until Strike sets done_. Strike waits out the wind-up,
 * checks target, life and range, then either hits directly or hands over a volley of projectiles.
 */
#include "src/mobai/attacks/Attack.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/core/data/CastProjectileData.h"
#include "src/mobai/attacks/MobDamage.h"
#include "src/mobs/MobController.h"
#include "src/settings/fx/ParticleController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void Attack::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("attackDamage", attackDamage_);
  reader.Field("castProjectile", castProjectile_);
  reader.Field("projectile", projectile_);
  reader.Field("projectileCount", projectileCount_);
  reader.Field("range", range_);
  reader.Field("minVelocityOffset", minVelocityOffset_);
  reader.Field("maxVelocityOffset", maxVelocityOffset_);
  reader.Field("turretHead", turretHead_);
  reader.Field("isUseAttackAnim", isUseAttackAnim_);
  reader.Field("minRotationOffset", minRotationOffset_);
  reader.Field("maxRotationOffset", maxRotationOffset_);
  reader.Field("castAnimTime", castAnimTime_);
  reader.Field("particleName", particleName_);
}

void Attack::OnAwake() {
  engine::GameObject& mob = gameObject();
  controller_ = mob.GetComponent<mobs::MobController>();
  mobHealth_ = mob.GetComponent<player::MobHealth>();
  animator_ = mob.GetComponent<player::PlayerAnimator>();
  params_ = mob.GetComponent<player::PlayerParams>();
  perks_ = mob.GetComponent<player::PlayerPerks>();
  particles_ = mob.GetComponent<settings::ParticleController>();
}

void Attack::OnStart() {
  // With no target the task counts as done at once, so the first OnUpdate succeeds and no
  // coroutine starts.
  done_ = !target_.Value();
  if (!done_) StartCoroutine(Strike());
}

TaskStatus Attack::OnUpdate() {
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Routine Attack::Strike() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    if (isUseAttackAnim_) animator->AttackAnimNet(1);
  }
  if (isUseAttackAnim_) co_await engine::WaitForSeconds{castAnimTime_};
  // The target is read again because it may have gone during the wind-up; every exit must set
  // done_, or the task would stay Running.
  engine::GameObject* target = target_.Value().get();
  if (!target) {
    done_ = true;
    co_return;
  }
  // Health is looked up only when the target changes, so repeated attacks on one target reuse the
  // stored result.
  if (lastTarget_.get() != target) {
    lastTarget_ = target;
    lastTargetHealth_ = player::Health::GetHealth(target);
  }
  const player::MobHealth* own = mobHealth_.get();
  mobs::MobController* controller = controller_.get();
  // Range is measured after the wind-up, so a target that has moved out by then is missed; a
  // distance equal to range also misses.
  const bool inRange = glm::distance(transform().position(), target->transform().position()) < range_.Value();
  if (controller && own && !own->isDead() && inRange) {
    const int damage = MobDamage::Of(*controller, attackDamage_.Value());
    if (castProjectile_.Value()) {
      CastVolley(damage);
    } else if (player::Health* health = lastTargetHealth_.get()) {
      controller->Attack(*health, damage);
    }
  }
  // The recovery wait also applies when the blow was not dealt, so a missed attack keeps the task
  // Running just as long.
  if (isUseAttackAnim_) co_await engine::WaitForSeconds{0.35f};
  done_ = true;
}

// Relies on Strike having checked controller_ just before the call. All projectiles share one
// damage value, but each draws its own yaw and velocity offsets.
void Attack::CastVolley(int damage) {
  std::vector<core::CastProjectileData> volley;
  const player::PlayerPerks* perks = perks_.get();
  for (std::int32_t k = 0; k < projectileCount_.Value(); ++k) {
    // A stunned mob adds no more entries; if stunned from the start, an empty volley is still
    // passed on.
    if (perks && perks->IsInStun()) break;
    if (settings::ParticleController* particles = particles_.get()) particles->EnableParticlesNet(particleName_);
    const engine::GameObject* head = turretHead_.Value().get();
    const engine::Quaternion base = head ? head->transform().rotation() : transform().rotation();
    core::CastProjectileData entry;
    entry.damage = damage;
    // Multiplying on the right turns the yaw about the base's own up axis, so the spread follows a
    // tilted turret head.
    entry.rotation = base * engine::Quat::Euler(0, engine::Random::Range(minRotationOffset_, maxRotationOffset_), 0);
    entry.velocityOffset = engine::Random::Range(minVelocityOffset_.Value(), maxVelocityOffset_.Value());
    entry.projGo = projectile_.Value();
    volley.push_back(std::move(entry));
  }
  controller_->CastProjectiles(volley);
}

}  // namespace mobai
