/*
 * Runs a shot in two halves: the deciding client checks cooldown, chance and target, then an RPC
 * starts the same coroutine on all clients. View ids travel instead of pointers and are looked up
 * again at each stage, because the target can vanish during the waits. The cooldown, skill lock
 * and hit callback belong to the deciding client, while the pistol, sound and projectile are
 * handled by each client for itself.
 */
#include "src/perks/PirateMortalShot.h"

#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/perks/PerkBoost.h"
#include "src/perks/PiratePistol.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/ProjectileEffects.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/attackobjects/AutoTargetController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"

namespace perks {

namespace {
constexpr float kShotLifetime = 1.0f;
// Added to the hero's position, so a hero standing at y 0 gets a wall check point at y 2.
const engine::Vector3 kWallCheckHeight(0, 2, 0);

// Id -1 means no view and skips the lookup, so callers need a single null test for both an absent
// id and one that finds nothing.
realtime::NetworkView* LiveView(std::int32_t viewId) {
  return viewId != -1 ? realtime::RealtimeClient::Get().FindView(viewId) : nullptr;
}
}  // namespace

void PirateMortalShot::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMortalShot", &PirateMortalShot::CastMortalShot, engine::Sender::Owner());
  t.Method("OnDespawned", &PirateMortalShot::OnDespawned);
}

void PirateMortalShot::OnDespawned() { engine::Destroy(*this); }

engine::GameObject* PirateMortalShot::FindTarget() const {
  return skills::AutoTargetController::Get().GetTarget(config_->maxDistance);
}

void PirateMortalShot::OnMainSkillCastEnd() {
  if (!hero_.IsDecider()) return;
  const float now = engine::Time::time();
  // The comparison is strict: with a last cast at 10 and a cd of 5, time 15 is still refused. The
  // cooldown is tested first, so no random number is drawn while it runs. A chance of 0.25 passes
  // draws up to and including 0.25.
  if (now <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  engine::GameObject* target = FindTarget();
  // No target spends no cooldown.
  if (!target) return;
  CastShoot(*target);
  lastCastTime_ = now;
}

void PirateMortalShot::CastShoot(engine::GameObject& target) {
  realtime::NetworkView* view = hero_.view();
  const auto* targetView = target.GetComponent<realtime::NetworkView>();
  if (!view || !targetView) return;
  // Id 32767 is still sent; 32768 is logged and nothing goes out, so no client draws the pistol.
  if (targetView->viewID() > std::numeric_limits<std::int16_t>::max()) {
    engine::Log::Error("mortal shot target view id " + std::to_string(targetView->viewID()) + " does not fit 16 bits");
    return;
  }
  skills::ProjectileIdCounter& counter = skills::ProjectileIdCounter::Get();
  // The shot takes the next id and the counter moves on by two: from 10, the shot is 11 and the
  // counter ends at 12. Sending the id gives the shot the same one on every client.
  const std::int32_t old = counter.value();
  // This is the y part of a unit quaternion, between -1 and 1, so the scaled value stays within
  // -50 to 50. The fraction is cut off: 0.707 gives 35.35 and is sent as 35.
  const auto rotation = static_cast<std::int32_t>(static_cast<std::int16_t>(transform().rotation().y * 50.0f));
  view->RPC<&PirateMortalShot::CastMortalShot>(realtime::RpcTarget::All, targetView->viewID(), old + 1, rotation);
  counter.set_value(old + 2);
}

// Reached on the sender too, since the RPC goes to All. A client that cannot find the target skips
// everything: animation, pistol, lock and shot.
void PirateMortalShot::CastMortalShot(std::int32_t targetViewId, std::int32_t projectileId, std::int32_t) {
  if (!config_) return;
  realtime::NetworkView* target = LiveView(targetViewId);
  if (!target) return;
  if (auto* animator = GetComponent<player::PlayerAnimator>()) animator->PistolShootAnim(true);
  if (PiratePistol* pistol = PiratePistol::OfHero(gameObject())) pistol->Show();
  StartCoroutine(WaitAndShoot(targetViewId, projectileId));
  if (hero_.IsDecider()) LockSkills(true, &target->gameObject());
}

// Unlocking reverses both steps by enabling skills and clearing the look target. A bot perk
// returns in between, so only its skills are switched.
void PirateMortalShot::LockSkills(bool locked, engine::GameObject* target) {
  if (auto* skills = GetComponent<skills::SkillController>()) skills->SetCanUseSkills(!locked);
  if (IsBotPerk()) return;
  if (auto* controller = GetComponent<player::PlayerController>()) controller->SetTargetToLook(locked ? target : nullptr);
}

engine::Routine PirateMortalShot::WaitAndShoot(std::int32_t targetViewId, std::int32_t projectileId) {
  co_await engine::WaitForSeconds{kDrawSeconds};
  SpawnProjectile(projectileId, targetViewId);
  // From here on the steps run even if SpawnProjectile gave up early, so a failed spawn still ends
  // the animation and hides the pistol.
  co_await engine::WaitForSeconds{kDrawSeconds};
  if (hero_.IsDecider()) LockSkills(false, nullptr);
  if (auto* animator = GetComponent<player::PlayerAnimator>()) animator->PistolShootAnim(false);
  if (PiratePistol* pistol = PiratePistol::OfHero(gameObject())) pistol->Hide();
}

void PirateMortalShot::SpawnProjectile(std::int32_t projectileId, std::int32_t targetViewId) {
  const engine::Vector3 heroPosition = transform().position();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("PirateShoot", heroPosition);
  const auto* controller = GetComponent<player::PlayerController>();
  const engine::Vector3 origin = controller ? controller->castPoint() : heroPosition;
  if (!config_->shootFx.empty()) {
    const PiratePistol* pistol = PiratePistol::OfHero(gameObject());
    // The flash falls back to the shot's origin when there is no pistol or no fx point. The
    // projectile itself starts at origin in either case, not at the muzzle.
    const engine::Transform* muzzle = pistol ? pistol->fxPoint() : nullptr;
    engine::GameObject* fx = core::PoolsManager::Inst(config_->shootFx, muzzle ? muzzle->position() : origin, transform().rotation());
    if (fx) core::PoolsManager::Despawn(fx, kFxSeconds);
  }
  engine::GameObject* go = core::PoolsManager::Inst(config_->projectile, origin, transform().rotation());
  auto* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
  // Covers both an empty spawn and an object without a Projectile component; the latter goes back
  // to the pool instead of staying in the scene.
  if (!projectile) {
    engine::Log::Error("CastMortalShot: " + config_->projectile + " makes no projectile");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  // Computed at spawn from the config and perk level, not carried by the RPC, so each client works
  // it out for itself.
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  // The object is pooled and may hold values from an earlier shot, so the reset comes before the
  // setters and Run comes after them all.
  projectile->ResetProjectile();
  projectile->SetStartPosition(origin);
  projectile->SetNonCritDamage(damage);
  projectile->SetHitDamage(damage);
  projectile->SetOwner(hero_.view());
  projectile->SetID(projectileId);
  projectile->SetCritical(false);
  projectile->SetMainProjectile(true);
  projectile->SetLifetime(kShotLifetime);
  projectile->SetPlayerOwner(true);
  projectile->SetInstantRotation(true);
  projectile->SetCheckWallPoint(heroPosition + kWallCheckHeight);
  projectile->SetSpellSlotId(0);
  if (const auto* carried = GetComponent<player::ProjectileEffects>()) projectile->SetHitEffects(carried->GetEffects());
  // A target gone by now leaves the shot flying straight.
  if (realtime::NetworkView* target = LiveView(targetViewId)) {
    projectile->SetTarget(&target->gameObject());
    projectile->SetHoming(true);
  }
  // Set on the deciding client alone; otherwise each client's copy of the shot would hand out the
  // boost.
  if (hero_.IsDecider()) projectile->SetOnProjectileHit([this](skills::Projectile& hit) { OnProjectileHit(hit); });
  projectile->Run();
}

void PirateMortalShot::OnProjectileHit(skills::Projectile& projectile) {
  // Cleared before any test, so one shot can give at most one boost, whatever it hits afterwards.
  projectile.SetOnProjectileHit(nullptr);
  const engine::GameObject* target = projectile.target();
  const auto* mob = target ? target->GetComponent<player::MobHealth>() : nullptr;
  if (!mob || !mob->isDead()) return;
  const effects::ChangeBaseParamsBuff* asset = config_->BoostBuff();
  auto* params = GetComponent<player::PlayerParams>();
  if (!asset || !params) return;
  // The speed bonus is a share of the base value: base 5 with mooveSpeed 0.2 adds 1. attackSpeed
  // is passed on unscaled.
  PerkBoost::Give(gameObject(), *asset, config_->buffDuration, config_->buffIcon, params->speed.baseValue * config_->mooveSpeed,
                  config_->attackSpeed);
}

}  // namespace perks
