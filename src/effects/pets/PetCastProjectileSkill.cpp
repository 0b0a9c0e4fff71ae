/*
 * Fires a pet's homing projectile at a target on every client. CastToTarget runs on the owning
 * client, works out the damage from the hero's skill power and sends it with the view ids. Each
 * client then resolves the target, turns the pet towards it for kAimSeconds and launches its own
 * pooled projectile. aim_ holds the running aim, so that a newer shot or a despawn can end it.
 */
#include "src/effects/pets/PetCastProjectileSkill.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/pets/PetController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/projectiles/Projectile.h"

namespace effects {

void PetCastProjectileSkill::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &PetCastProjectileSkill::OnDespawned);
  t.Rpc("CastPetProjectileRPC", &PetCastProjectileSkill::CastPetProjectileRPC, engine::Sender::Owner());
}

void PetCastProjectileSkill::Awake() {
  playerAnimator_ = GetComponent<player::PlayerAnimator>();
  petController_ = GetComponent<PetController>();
}

void PetCastProjectileSkill::SetOwnerHealth(player::PlayerHealth* health) { ownerHealth_ = health; }

// Emptying the handle keeps the next shot from stopping a coroutine that belonged to the previous
// life.
void PetCastProjectileSkill::OnDespawned() {
  StopAllCoroutines();
  aim_ = {};
}

// Needs a living owner hero and a target with a network view, since the other clients can find the
// target only by its view id.
void PetCastProjectileSkill::CastToTarget(engine::GameObject* target) {
  const player::PlayerHealth* owner = ownerHealth_.get();
  PetController* controller = petController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!owner || owner->isDead() || !target || !controller || !view || !view->isMine()) return;
  const auto* targetView = target->GetComponent<realtime::NetworkView>();
  const realtime::NetworkView* ownerView = controller->GetOwnerView();
  const player::PlayerParams* ownerParams = controller->GetOwnerParams();
  if (!targetView || !ownerView || !ownerParams) return;
  TurnTo(*target);
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->AttackAnimNet(1);
  // The product is cut towards zero for sending: a coefficient of 1.5 and a skill power of 25 give
  // 37.5, sent as 37. A result that is not finite is sent as 0.
  const float damage = controller->GetDamageCoef() * ownerParams->skillPower.GetValue();
  view->RPC<&PetCastProjectileSkill::CastPetProjectileRPC>(
      realtime::RpcTarget::All, static_cast<std::int32_t>(std::isfinite(damage) ? std::trunc(damage) : 0.0f),
      controller->GetProjectileID(), ownerView->viewID(), targetView->viewID());
}

void PetCastProjectileSkill::CastPetProjectileRPC(std::int32_t damage, std::int32_t projectileId, std::int32_t ownerViewId,
                                                  std::int32_t targetViewId) {
  realtime::NetworkView* targetView = realtime::RealtimeClient::Get().FindView(targetViewId);
  if (!targetView) {
    engine::Log::Warning("PetCastProjectileSkill: no target of view " + std::to_string(targetViewId));
    return;
  }
  // A shot arriving during the aim replaces the one still waiting, which then never fires.
  if (aim_) StopCoroutine(aim_);
  aim_ = StartCoroutine(AimAndFire(engine::Ref<engine::GameObject>(&targetView->gameObject()), damage, projectileId, ownerViewId));
}

engine::Routine PetCastProjectileSkill::AimAndFire(engine::Ref<engine::GameObject> target, std::int32_t damage,
                                                   std::int32_t projectileId, std::int32_t ownerViewId) {
  const float start = engine::Time::time();
  while (engine::Time::time() < start + kAimSeconds) {
    // The target may vanish while the pet aims; it then keeps its last heading and still fires,
    // with a null target.
    if (const engine::GameObject* t = target.get()) TurnTo(*t);
    co_await engine::NextFrame{};
  }
  // Past this point the shot can no longer be replaced: the next RPC finds an empty handle and
  // starts its own aim.
  aim_ = {};
  const engine::GameObject* point = firePoint_.get();
  const engine::Vector3 from = point ? point->transform().position() : transform().position();
  engine::GameObject* go = core::PoolsManager::Inst(projectile_, from, transform().rotation());
  skills::Projectile* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error("PetCastProjectileSkill: " + projectile_ + " makes no projectile");
    // An object without a Projectile goes back to the pool instead of staying in the scene.
    if (go) core::PoolsManager::Despawn(go);
    co_return;
  }
  // The object comes from a pool, so the reset has to precede the setters, and Run comes last,
  // once they are all in place.
  projectile->ResetProjectile();
  projectile->SetID(projectileId);
  projectile->SetOwner(realtime::RealtimeClient::Get().FindView(ownerViewId));
  projectile->SetPlayerOwner(true);
  projectile->SetStartPosition(from);
  projectile->SetHitDamage(damage);
  projectile->SetHoming(true);
  projectile->SetCheckWallPoint(transform().position() + engine::Vector3(0, 2, 0));
  projectile->SetTarget(target.get());
  projectile->Run();
}

// Turns about the vertical axis only, as the height difference is dropped. A target straight above
// or below leaves no direction to look in, so the rotation stays as it is.
void PetCastProjectileSkill::TurnTo(const engine::GameObject& target) {
  engine::Vector3 d = target.transform().position() - transform().position();
  d.y = 0;
  if (d.x * d.x + d.z * d.z <= 1e-10f) return;
  transform().set_rotation(engine::Quat::LookRotation(d));
}

}  // namespace effects
