/*
 * Fires a fan of projectiles after a main-skill cast, with the same ids, heading and target on
 * every client. The deciding client rolls the chance, picks the target and reserves a block of
 * projectile ids in Cast. The message then has each client build the fan from its own config, so
 * only three numbers travel.
 */
#include "src/perks/HeroPerkMageCastProjectiles.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/ProjectileEffects.h"
#include "src/skills/attackobjects/AutoTargetController.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"

namespace perks {

void HeroPerkMageCastProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc("PerkMageCastProjectiles", &HeroPerkMageCastProjectiles::PerkMageCastProjectiles, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkMageCastProjectiles::OnDespawned);
}

void HeroPerkMageCastProjectiles::OnDespawned() { engine::Destroy(*this); }

void HeroPerkMageCastProjectiles::OnMainSkillCastEnd() {
  if (!hero_.IsDecider()) return;
  const float now = engine::Time::time();
  // The time must be past lastCastTime_ plus cd, and a failed roll does not start the cooldown, so
  // the next cast may roll again.
  if (now <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  Cast();
  lastCastTime_ = now;
}

engine::GameObject* HeroPerkMageCastProjectiles::FindTarget() const {
  // The search range is the distance a projectile covers in its life: a velocity of 20 for 1.5
  // seconds reaches 30 units.
  return skills::AutoTargetController::Get().GetTarget(config_->projectileVelocity * config_->projectileLifeTime);
}

void HeroPerkMageCastProjectiles::Cast() {
  realtime::NetworkView* view = hero_.view();
  if (!view) return;
  engine::GameObject* target = FindTarget();
  // The hero's own facing is the fallback heading, kept when there is no target.
  float heading = engine::Quat::EulerAngles(transform().rotation()).y;
  if (target) {
    const engine::Vector3 d = target->transform().position() - transform().position();
    // Height is left out so that the fan stays level. A target straight above or below gives no
    // ground direction to look along, so the hero's facing stays.
    if (d.x != 0.0f || d.z != 0.0f) heading = engine::Quat::EulerAngles(engine::Quat::LookRotation(engine::Vector3(d.x, 0, d.z))).y;
  }
  std::int32_t targetId = -1;
  if (const auto* targetView = target ? target->GetComponent<realtime::NetworkView>() : nullptr) {
    targetId = targetView->viewID();
    // The target id has to fit a signed 16-bit number, at most 32767. A larger one is logged and
    // sent as -1: the fan still heads for the target but does not home in on it.
    if (targetId > std::numeric_limits<std::int16_t>::max()) {
      engine::Log::Error("fan target view id " + std::to_string(targetId) + " does not fit 16 bits");
      targetId = -1;
    }
  }
  skills::ProjectileIdCounter& counter = skills::ProjectileIdCounter::Get();
  // The ids come in one block: with a counter at 10 and 5 projectiles the fan gets 11 to 15 and
  // the counter moves to 16, so the next fan starts at 17.
  const std::int32_t old = counter.value();
  view->RPC<&HeroPerkMageCastProjectiles::PerkMageCastProjectiles>(
      realtime::RpcTarget::All, static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(heading)), old + 1, targetId);
  // One id is left between two fans, as between two shots of the hero's skills.
  counter.set_value(old + 1 + config_->projectilesCount);
}

void HeroPerkMageCastProjectiles::PerkMageCastProjectiles(std::int32_t yaw, std::int32_t firstId, std::int32_t targetViewId) {
  if (!config_) return;
  // The heading arrives scaled by 50, so 90 degrees comes as 4500; even 360 degrees, as 18000,
  // fits the 16-bit number.
  const float heading = net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(yaw));
  const auto* controller = GetComponent<player::PlayerController>();
  const engine::Vector3 origin = controller ? controller->castPoint() : transform().position();
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  // If this client does not find the target's view, its projectiles fly straight along the heading
  // without homing.
  realtime::NetworkView* targetView = targetViewId != -1 ? realtime::RealtimeClient::Get().FindView(targetViewId) : nullptr;
  const engine::Vector3 wallCheck = transform().position() + engine::Vector3(0, 2, 0);
  std::int32_t id = firstId;
  const auto* carried = GetComponent<player::ProjectileEffects>();
  // Each offset in degrees makes one projectile and takes one id, in the same order on every
  // client. Cast reserved projectilesCount ids, so the fan must not have more offsets than that,
  // or its ids run into the next block.
  for (float offset : config_->GetFanOffsets()) {
    engine::GameObject* go = core::PoolsManager::Inst(config_->projectilePrefab, origin, engine::Quat::Euler(0, heading + offset, 0));
    auto* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
    if (!projectile) {
      engine::Log::Error("PerkMageCastProjectiles: " + config_->projectilePrefab + " makes no projectile");
      if (go) core::PoolsManager::Despawn(go);
      // All projectiles come from the same prefab, so one that yields no projectile ends the whole
      // fan after its object goes back to the pool.
      return;
    }
    // A pooled projectile may carry values from an earlier flight, so the reset comes before the
    // setters, and Run comes after the last of them.
    projectile->ResetProjectile();
    projectile->SetStartPosition(origin);
    projectile->SetNonCritDamage(damage);
    // Normal and hit damage get the same number and critical is switched off below, so the fan
    // makes no critical roll of its own here.
    projectile->SetHitDamage(damage);
    projectile->SetOwner(hero_.view());
    projectile->SetID(id++);
    projectile->SetMainProjectile(true);
    projectile->SetCritical(false);
    projectile->SetLifetime(config_->projectileLifeTime);
    projectile->SetPlayerOwner(true);
    projectile->SetCheckWallPoint(wallCheck);
    projectile->SetSpellSlotId(0);
    if (carried) projectile->SetHitEffects(carried->GetEffects());
    if (targetView) {
      projectile->SetTarget(&targetView->gameObject());
      projectile->SetHoming(true);
    }
    projectile->Run();
  }
}

}  // namespace perks
