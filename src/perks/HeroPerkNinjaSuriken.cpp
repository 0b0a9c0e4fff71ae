/*
 * Answers a critical hit on a mob with a fan of projectiles thrown towards that mob. OnMobDamage
 * filters and rolls on the deciding client, and CastProjectiles reduces the throw to a packed
 * heading and a first id. PerkNinjaCastProjectiles then rebuilds the fan on each receiving client
 * from those two numbers, its own config and its own copy of the hero. The projectile ids must
 * match between clients, so they come from the message and not from the local counter.
 */
#include "src/perks/HeroPerkNinjaSuriken.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/ProjectileEffects.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"

namespace perks {

void HeroPerkNinjaSuriken::BindMethods(engine::MethodTable& t) {
  t.Rpc("PerkNinjaCastProjectiles", &HeroPerkNinjaSuriken::PerkNinjaCastProjectiles, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkNinjaSuriken::OnDespawned);
}

void HeroPerkNinjaSuriken::Start() {
  if (!CacheHero()) return;
  // A bot's perk subscribes without asking who decides and checks that at each event; for a player
  // the question is settled here once.
  if (IsBotPerk()) {
    subs_.Add<player::OnMobBotDamageEvent>(this, &HeroPerkNinjaSuriken::OnMobDamage);
  } else if (hero_.IsDecider()) {
    subs_.Add<player::OnMobDamageEvent>(this, &HeroPerkNinjaSuriken::OnMobDamage);
  }
}

// Unsubscribes first, so that no damage event reaches a component about to be destroyed.
void HeroPerkNinjaSuriken::OnDespawned() {
  subs_.Clear();
  engine::Destroy(*this);
}

void HeroPerkNinjaSuriken::OnMobDamage(const player::MobDamageEventArgs& args) {
  if (IsBotPerk() && (!hero_.IsDecider() || args.damager != &gameObject())) return;
  if (!args.isCritical || !args.mob) return;
  const float now = engine::Time::time();
  // During the cooldown no random number is drawn, and a failed draw does not start the cooldown.
  if (now <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  CastProjectiles(*args.mob);
  lastCastTime_ = now;
}

// With the counter at 40 and five suriken, the fan takes ids 41 to 45 and the counter becomes 46,
// so the next fan starts at 47.
void HeroPerkNinjaSuriken::CastProjectiles(const engine::GameObject& target) {
  realtime::NetworkView* view = hero_.view();
  if (!view) return;
  skills::ProjectileIdCounter& counter = skills::ProjectileIdCounter::Get();
  const std::int32_t old = counter.value();
  const engine::Vector3 d = target.transform().position() - transform().position();
  float yaw = engine::Quat::EulerAngles(transform().rotation()).y;
  // Height is ignored so the fan flies level. A target straight above or below gives no direction
  // to look in, and the hero's own heading is kept.
  if (d.x != 0.0f || d.z != 0.0f) yaw = engine::Quat::EulerAngles(engine::Quat::LookRotation(engine::Vector3(d.x, 0, d.z))).y;
  // A yaw of -90 becomes 270 and travels as 13500; even 360 degrees gives 18000, which fits a
  // signed short.
  if (yaw < 0.0f) yaw += 360.0f;
  view->RPC<&HeroPerkNinjaSuriken::PerkNinjaCastProjectiles>(
      realtime::RpcTarget::All, static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(yaw)), old + 1);
  // One id is left free after the fan, as after every shot.
  counter.set_value(old + config_->ThrownCount() + 1);
}

void HeroPerkNinjaSuriken::PerkNinjaCastProjectiles(std::int32_t yaw, std::int32_t firstId) {
  if (!config_) return;
  const float heading = net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(yaw));
  const auto* controller = GetComponent<player::PlayerController>();
  // The start point is read on this client and is not part of the message, so it follows the hero
  // as seen here.
  const engine::Vector3 origin = controller ? controller->castPoint() : transform().position();
  SpawnProjectiles(origin, engine::Quat::Euler(0, heading, 0), firstId, config_->GetFullDamage(hero_.PerkLevel(1)));
}

void HeroPerkNinjaSuriken::SpawnProjectiles(engine::Vector3 position, engine::Quaternion rotation, std::int32_t firstId, int damage) {
  const engine::Vector3 euler = engine::Quat::EulerAngles(rotation);
  for (int i = 0; i < config_->ThrownCount(); ++i) {
    // Suriken i gets the same id on clients whose config gives the same count and offsets, because
    // both depend only on i.
    SpawnProjectile(position, engine::Quat::Euler(euler.x, euler.y + config_->FanOffset(i), euler.z), firstId + i, damage);
  }
  StartCoroutine(WaitAndPlaySound());
}

void HeroPerkNinjaSuriken::SpawnProjectile(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, int damage) {
  engine::GameObject* go = core::PoolsManager::Inst(config_->projectilePrefab, position, rotation);
  auto* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error(config_->name + ": " + config_->projectilePrefab + " makes no projectile");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  // Pooled projectiles may carry values from an earlier throw, so the reset comes before the
  // setters and Run comes after them all.
  projectile->ResetProjectile();
  projectile->SetStartPosition(position);
  projectile->SetNonCritDamage(damage);
  projectile->SetHitDamage(damage);
  projectile->SetOwner(hero_.view());
  projectile->SetID(id);
  projectile->SetMainProjectile(true);
  projectile->SetLifetime(config_->projectileLifeTime);
  if (const auto* carried = GetComponent<player::ProjectileEffects>()) projectile->SetHitEffects(carried->GetEffects());
  // The suriken are marked non-critical although a critical hit set them off, and both damage
  // values above are equal.
  projectile->SetCritical(false);
  projectile->SetRicochet(false);
  projectile->SetPlayerOwner(true);
  projectile->SetThrough(true);
  projectile->SetHoming(false);
  projectile->SetCheckWallPoint(transform().position() + engine::Vector3(0, 2, 0));
  projectile->Run();
}

// Started once per fan, so the number of suriken does not multiply the sound.
engine::Routine HeroPerkNinjaSuriken::WaitAndPlaySound() {
  co_await engine::WaitForSeconds{kSoundDelay};
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("shuriken_throw", transform().position());
}

}  // namespace perks
