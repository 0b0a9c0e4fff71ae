/*
 * Answers a projectile hit on the mob with a volley in random directions. Run subscribes to the
 * mob's damage signal, OnDamaged filters the hits on the master and hands the volley to
 * MobController, and Stop ends the subscription. SetFeatureParams must have supplied the prefab,
 * cooldown, count and damage before a hit arrives.
 */
#include "src/mobs/ProjectilesOnHitFeature.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/projectiles/Projectile.h"

namespace mobs {

void ProjectilesOnHitFeature::SetFeatureParams(const std::string& prefab, float cd, int count, int damage) {
  prefab_ = prefab;
  cd_ = cd;
  count_ = count;
  // A damage of 10 in world number 2 is stored as 30.
  damage_ = damage * (CurrentWorldNumber() + 1);
  currentCd_ = cd;
}

void ProjectilesOnHitFeature::Run() {
  MobFeature::Run();
  // Counting from now makes the first volley wait a full cd_ as well.
  lastCastTime_ = engine::Time::time();
  health_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = health_.get()) {
    damageListener_ =
        health->onGetDamaged.Subscribe([this](int, engine::GameObject*, const std::any* data) { OnDamaged(data); });
  }
}

void ProjectilesOnHitFeature::Stop() {
  // The listener captures this, so it must not outlive the feature. Clearing health_ afterwards
  // makes a second Stop, such as the one from OnDestroy, do nothing.
  if (player::MobHealth* health = health_.get()) health->onGetDamaged.Unsubscribe(damageListener_);
  health_ = nullptr;
}

void ProjectilesOnHitFeature::OnDamaged(const std::any* data) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  // The pointer form of any_cast gives null for another payload type instead of throwing; the
  // stored projectile pointer may itself be null, hence both tests below.
  const auto* hitBy = data ? std::any_cast<const skills::Projectile*>(data) : nullptr;
  if (!hitBy || !*hitBy || !(*hitBy)->isMainProjectile() || (*hitBy)->hitsCount() > 1) return;
  const float now = engine::Time::time();
  MobController* controller = mobController();
  if (!controller || now < lastCastTime_ + cd_) return;
  lastCastTime_ = now;
  std::vector<core::CastProjectileData> volley;
  for (int i = 0; i < count_; ++i) {
    core::CastProjectileData entry;
    entry.damage = player::PlayerParams::GetMobDefaultDamage(damage_);
    // Each projectile draws its own yaw, so a volley can be uneven.
    const float yaw = static_cast<float>(engine::Random::Range(0, 360));
    entry.rotation = transform().rotation() * engine::Quat::Euler(engine::Vector3(0.0f, yaw, 0.0f));
    entry.projGo = prefab_;
    volley.push_back(std::move(entry));
  }
  controller->CastProjectiles(volley);
}

}  // namespace mobs
