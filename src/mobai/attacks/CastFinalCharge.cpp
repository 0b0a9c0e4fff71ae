/*
 * Charge drives the attack as one coroutine with two loops: the first turns the mob while it stays
 * in place, the second moves it along the facing the first one left. isRun_ is the shared switch:
 * OnStart raises it, a hit or a death in the rush lowers it, and OnUpdate reports it as the task's
 * status. Control effects are ignored from the start of Charge, so each way out of it has to call
 * IgnoreControl(false), which Explode does for the normal end.
 */
#include "src/mobai/attacks/CastFinalCharge.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/AlertZoneChargeController.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::Vector3;
using engine::bt::TaskStatus;

void CastFinalCharge::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("damage", damage_);
  reader.Field("chargeSpeed", chargeSpeed_);
  reader.Field("castChargeDelay", castChargeDelay_);
  reader.Field("preemptivePointOffset", preemptivePointOffset_);
  reader.Field("hitRadius", hitRadius_);
  reader.Field("chargeSound", chargeSound_);
  reader.Field("hitFx", hitFx_);
  reader.Field("hitLayers", hitLayers_);
}

void CastFinalCharge::OnAwake() {
  const engine::GameObject* mob = &gameObject();
  alertZone_ = mob->GetComponent<mobskills::AlertZoneChargeController>();
  controller_ = mobs::MobController::GetMobController(mob);
  perks_ = player::PlayerPerks::GetPlayerPerks(mob);
  buffs_ = mob->GetComponent<effects::CurrentBuffs>();
  params_ = player::PlayerParams::GetPlayerParams(mob);
  health_ = mob->GetComponent<player::MobHealth>();
}

void CastFinalCharge::OnStart() {
  // A charge still under way is left to finish, since a second coroutine would move the same mob
  // twice a frame.
  if (isRun_) return;
  const engine::GameObject* target = target_.Value().get();
  if (!target) {
    // isRun_ stays false here, so the next update reports Success.
    Explode(transform().position());
    return;
  }
  isRun_ = true;
  targetParams_ = player::PlayerParams::GetPlayerParams(target);
  targetController_ = player::PlayerController::GetPlayerController(target);
  StartCoroutine(Charge());
}

TaskStatus CastFinalCharge::OnUpdate() { return isRun_ ? TaskStatus::Running : TaskStatus::Success; }

engine::Routine CastFinalCharge::Charge() {
  IgnoreControl(true);
  if (mobskills::AlertZoneChargeController* zone = alertZone_.get()) zone->ShowAlertZone();
  const float start = TaskClock::Now();
  while (TaskClock::Now() - start < castChargeDelay_) {
    // Death while aiming does not leave the coroutine at once: the zone is still hidden below, and
    // the rush loop's first check then ends the charge.
    if (IsDead()) break;
    // If the target goes away, the mob keeps its last facing and still rushes when the delay is
    // over.
    if (const engine::GameObject* target = target_.Value().get()) {
      Vector3 look = LeadPoint(*target) - transform().position();
      look.y = 0;
      if (glm::dot(look, look) > 0) {
        // A share of the remaining turn is covered each frame, 0.18 of it at 0.02 s, so the turn
        // is quick at first and slows as it closes in.
        transform().set_rotation(engine::Quat::Lerp(transform().rotation(), engine::Quat::LookRotation(look),
                                                    engine::Time::deltaTime() * kTurnRate));
      }
    }
    co_await engine::NextFrame{};
  }
  if (mobskills::AlertZoneChargeController* zone = alertZone_.get()) zone->HideAlertZone();
  if (mobs::MobController* controller = controller_.get()) controller->PlaySound(chargeSound_);
  if (effects::CurrentBuffs* buffs = buffs_.get()) buffs->RemoveAllBuffs();
  Vector3 hitPoint = transform().position();
  while (isRun_) {
    // Killed on the way: nothing left to blow up.
    if (IsDead()) {
      isRun_ = false;
      IgnoreControl(false);
      co_return;
    }
    const float step = engine::Time::deltaTime() * chargeSpeed_;
    // The path is swept before the mob moves, and by the same length, so that a fast charge does
    // not skip over what lies ahead: at a speed of 20 and a frame of 0.02 s both are 0.4.
    if (Strike(step, hitPoint)) break;
    transform().set_position(transform().position() + transform().forward() * step);
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
  Explode(hitPoint);
}

Vector3 CastFinalCharge::LeadPoint(const engine::GameObject& target) const {
  const player::PlayerParams* params = targetParams_.get();
  const player::PlayerController* mover = targetController_.get();
  const float speed = params ? params->speed.GetValue() : 0.0f;
  const Vector3 heading = mover ? mover->MoveDiretion() : Vector3(0);
  // With a heading of (1, 0, 0), a speed of 5 and an offset of 1, the mob aims 5 units ahead of
  // the target. Missing params or a missing controller make the lead zero, and it aims at where
  // the target stands.
  return target.transform().position() + heading * speed * preemptivePointOffset_;
}

bool CastFinalCharge::Strike(float step, Vector3& hitPoint) {
  const mobs::MobController* controller = controller_.get();
  const Vector3 from = controller ? controller->firePoint() : transform().position();
  engine::RaycastHit hit;
  if (!engine::Physics::SphereCast(from, hitRadius_, transform().forward(), hit, step, static_cast<std::uint32_t>(hitLayers_))) {
    return false;
  }
  isRun_ = false;
  hitPoint = hit.point;
  engine::GameObject* struck = hit.collider ? &hit.collider->gameObject() : nullptr;
  // Whatever else was met still ends the charge, but takes no damage from it.
  if (!struck || struck->layer() != engine::PhysicsLayers::Player) return true;
  player::Health* health = player::Health::GetHealth(struck);
  mobs::MobController* mob = controller_.get();
  if (!health || !mob) return true;
  const player::PlayerParams* params = params_.get();
  // Sent to all: each hero's own client (the master for a bot) applies the hit.
  mob->Attack(*health, damage_ + (params ? static_cast<int>(params->skillPower.GetValue()) : 0));
  return true;
}

void CastFinalCharge::Explode(Vector3 at) {
  if (!hitFx_.empty()) realtime::RealtimeClient::Get().Instantiate(hitFx_, at, transform().rotation());
  // A mob already dead is not killed again. kDeathPush is negative, so the push points against the
  // mob's facing.
  if (player::MobHealth* health = health_.get(); health && !health->isDead()) {
    health->KillMob(transform().forward() * kDeathPush);
  }
  IgnoreControl(false);
}

void CastFinalCharge::IgnoreControl(bool ignore) {
  if (player::PlayerPerks* perks = perks_.get()) perks->IgnoreControlPerks(ignore);
  if (effects::CurrentBuffs* buffs = buffs_.get()) buffs->IgnoreControlBuffs(ignore);
}

bool CastFinalCharge::IsDead() const {
  const player::MobHealth* health = health_.get();
  // A mob without MobHealth counts as dead, so its charge ends before it moves.
  return !health || health->isDead();
}

}  // namespace mobai
