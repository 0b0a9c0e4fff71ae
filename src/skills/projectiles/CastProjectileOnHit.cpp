/*
 * Makes a mob shoot back when a main projectile hits it. Awake hooks OnHit to the mob's damage
 * event, Start begins the cooldown, and OnHit builds the shots on the master and hands them to the
 * MobController.
 */
#include "src/skills/projectiles/CastProjectileOnHit.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

void CastProjectileOnHit::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  mobController_ = GetComponent<mobs::MobController>();
  if (player::MobHealth* health = mobHealth_.get()) {
    hitListener_ = health->onGetDamaged.Subscribe([this](int, engine::GameObject*, const std::any* data) { OnHit(data); });
  }
}

void CastProjectileOnHit::Start() { lastTimeCast_ = engine::Time::time(); }

void CastProjectileOnHit::OnDestroy() {
  // The listener captured this component, so it has to go before the component does.
  if (player::MobHealth* health = mobHealth_.get()) health->onGetDamaged.Unsubscribe(hitListener_);
}

void CastProjectileOnHit::OnHit(const std::any* data) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  // The pointer form of any_cast yields null instead of throwing when the data holds another type.
  const auto* hitBy = data ? std::any_cast<const Projectile*>(data) : nullptr;
  if (!hitBy || !*hitBy || !(*hitBy)->isMainProjectile() || (*hitBy)->hitsCount() > 1) return;
  const float now = engine::Time::time();
  // With cd 1 and a cast at 10.0, a hit at 10.5 is ignored and one at 11.0 fires.
  if (now < lastTimeCast_ + cd_) return;
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  // Set after the controller check, so a hit that cannot fire spends no cooldown.
  lastTimeCast_ = now;
  const int damage = player::PlayerParams::GetMobDefaultDamage(damage_);
  ring_.clear();
  for (int i = 0; i < projectilesCount_; ++i) {
    core::CastProjectileData shot;
    shot.damage = damage;
    const float turn = static_cast<float>(engine::Random::Range(0, 360));
    shot.rotation = transform().rotation() * engine::Quat::AngleAxis(turn, engine::Vector3(0, 1, 0));
    ring_.push_back(shot);
    if (!soundName_.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(soundName_, transform().position());
  }
  controller->CastProjectiles(ring_);
}

}  // namespace skills
