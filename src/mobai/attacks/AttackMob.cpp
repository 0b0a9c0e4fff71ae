/*
 * The task runs as a coroutine that OnStart launches and OnUpdate merely polls: Strike sets done_
 * when its last wait is over, and OnUpdate turns that flag into a status. failed_ is decided once,
 * at the start, so it tells a strike that could not begin from one that began and then lost its
 * target. Strike fetches target and creature again after its waits, since either may vanish while
 * it sleeps.
 */
#include "src/mobai/attacks/AttackMob.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/SummonCreatureController.h"

namespace mobai {

using engine::bt::TaskStatus;

namespace {
// The way from the creature to the target, level; the creature's own facing when they meet.
engine::Quaternion Facing(const engine::Transform& from, const engine::GameObject& target) {
  // Height is dropped so that the creature turns without tilting toward a target above or below
  // it. A target straight overhead leaves a zero vector, which gives LookRotation no direction,
  // hence the fallback.
  engine::Vector3 d = target.transform().position() - from.position();
  d.y = 0;
  return glm::length(d) > 1e-5f ? engine::Quat::LookRotation(d) : from.rotation();
}
}  // namespace

void AttackMob::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("damage", damage_);
  reader.Field("castProjectile", castProjectile_);
  reader.Field("projectileCount", projectileCount_);
}

void AttackMob::OnAwake() {
  creature_ = gameObject().GetComponent<player::SummonCreatureController>();
  animator_ = gameObject().GetComponent<player::PlayerAnimator>();
}

void AttackMob::OnStart() {
  failed_ = !target_.Value() || !creature_;
  done_ = failed_;
  if (!done_) StartCoroutine(Strike());
}

TaskStatus AttackMob::OnUpdate() {
  if (failed_) return TaskStatus::Failure;
  return done_ ? TaskStatus::Success : TaskStatus::Running;
}

engine::Routine AttackMob::Strike() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    animator->AttackAnimNet(1);
  }
  co_await engine::WaitForSeconds{kStrikeDelay};
  if (castProjectile_.Value()) {
    // With projectileCount 3 the shots leave at 0.4, 0.5 and 0.6 s and the task is done at 1.2 s,
    // as no gap follows the last one. The creature is turned again before each shot, so a volley
    // follows a moving target.
    for (std::int32_t k = 0; k < projectileCount_.Value(); ++k) {
      const engine::GameObject* target = target_.Value().get();
      player::SummonCreatureController* creature = creature_.get();
      if (!target || !creature) break;
      transform().set_rotation(Facing(transform(), *target));
      creature->CastProjectile(damage_.Value(), transform().rotation());
      if (k + 1 < projectileCount_.Value()) co_await engine::WaitForSeconds{kShotGap};
    }
  } else if (const engine::GameObject* target = target_.Value().get()) {
    player::Health* health = player::Health::GetHealth(target);
    if (player::SummonCreatureController* creature = creature_.get(); creature && health) {
      transform().set_rotation(Facing(transform(), *target));
      creature->Attack(*health, damage_.Value(), -1, &gameObject());
    }
  }
  co_await engine::WaitForSeconds{kRecovery};
  done_ = true;
}

}  // namespace mobai
