/*
 * Kills by the hero feed essence_: a player's kill drops a blood object whose pick-up comes back
 * as an event, while a bot's kill adds 1 directly. Both ways end in OnEssencePickUp, which at full
 * essence picks mobs in reach, reserves a run of projectile ids and sends the first id and the
 * targets to everyone. CastBloodBath then spawns the same shots on the receiving clients, and the
 * deciding client alone heals the hero. Start subscribes to the events and OnDestroy has to undo
 * it.
 */
#include "src/perks/HeroPerkVampireBloodBath.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/kinds/OnResourcePickUpEvent.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"

namespace perks {

namespace {
hud::PlayerHealthBar* BarOf(const engine::Component& perk) {
  const auto* health = perk.GetComponent<player::PlayerHealth>();
  return health ? health->GetHPBar() : nullptr;
}
}  // namespace

void HeroPerkVampireBloodBath::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastBloodBath", &HeroPerkVampireBloodBath::CastBloodBath, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkVampireBloodBath::OnDespawned);
}

void HeroPerkVampireBloodBath::Start() {
  if (!CacheHero()) return;
  essence_ = 0.0f;
  if (!IsBotPerk()) {
    // On other clients a player's perk stops here without subscriptions and just answers
    // CastBloodBath. A bot's perk subscribes on every client, and OnMobDie checks IsDecider at
    // each death.
    if (!hero_.IsDecider()) return;
    subs_.Add<effects::OnResourcePickUpEvent>(this, &HeroPerkVampireBloodBath::OnEssencePickUp);
    if (hud::PlayerHealthBar* bar = BarOf(*this)) {
      bar->SetResourcebarBgSprite(config_->resourceIconBg);
      bar->SetResourcebarSprite(config_->resourceIcon);
      bar->ShowResourceBar();
      bar->ShowBottleFlare();
      bar->SetResourceBarFillValue(0.0f);
      bar->HideBottleFlare();
    }
  }
  mobDieSlot_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t killerViewId) { OnMobDie(mob, killerViewId); });
}

void HeroPerkVampireBloodBath::OnMobDie(player::MobHealth* mob, std::int32_t killerViewId) {
  const realtime::NetworkView* view = hero_.view();
  // The event carries the killer's view id, and deaths not caused by this hero are ignored.
  if (!config_ || !mob || !view || !hero_.IsDecider() || killerViewId != view->viewID()) return;
  const auto* experience = GetComponent<player::Experience>();
  const int heroLevel = experience ? experience->GetCurrentLevel() : 1;
  if (mob->GetLevel() - heroLevel < -HeroPerkConfigVampireBloodBath::kMaxLevelsBelow) return;
  if (IsBotPerk()) {
    OnEssencePickUp(1.0f);
    return;
  }
  core::PoolsManager::Inst(config_->bloodPrefab, mob->transform().position(), engine::Quat::identity());
}

void HeroPerkVampireBloodBath::OnEssencePickUp(float value) {
  realtime::NetworkView* view = hero_.view();
  if (!config_ || !view) return;
  essence_ += value;
  if (essence_ >= static_cast<float>(config_->bloodMaxValue)) {
    mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
    const engine::Vector3 at = transform().position();
    // Squared so that the filter below can compare without a square root per mob; a mob exactly at
    // maxDistance stays in.
    const float reachSqr = config_->maxDistance * config_->maxDistance;
    std::erase_if(mobs_, [&](const player::MobHealth* mob) {
      const engine::Vector3 d = mob->transform().position() - at;
      return mob->isDead() || glm::dot(d, d) > reachSqr;
    });
    // With no mob near the blood waits for the next pick-up.
    if (!mobs_.empty()) {
      // Blood above the maximum is lost: with a maximum of 10, a pick-up of 3 at 9 makes 12 and
      // leaves 0, not 2.
      essence_ = 0.0f;
      // The clamp lets resize only shrink the list, as growing it would add null mobs. The mobs
      // kept are the first in the list, not the nearest.
      mobs_.resize(static_cast<std::size_t>(std::clamp(config_->projectilesCount, 0, static_cast<int>(mobs_.size()))));
      PerkMobIds::Pack(mobs_, ids_);
      skills::ProjectileIdCounter& counter = skills::ProjectileIdCounter::Get();
      const std::int32_t old = counter.value();
      view->RPC<&HeroPerkVampireBloodBath::CastBloodBath>(realtime::RpcTarget::All, old + 1, ids_);
      // Skips past the ids just handed out. From a counter of 100, five targets use 101 to 105 and
      // the counter becomes 106, so the next burst starts at 107 if nothing else moves it.
      counter.set_value(old + 1 + static_cast<std::int32_t>(ids_.size()));
    }
  }
  ShowFill();
}

void HeroPerkVampireBloodBath::ShowFill() {
  if (IsBotPerk()) return;
  hud::PlayerHealthBar* bar = BarOf(*this);
  if (!bar) return;
  // More than full while the blood waits for mobs.
  const float max = static_cast<float>(config_->bloodMaxValue);
  // A maximum of zero shows a full bar instead of dividing by zero.
  bar->SetResourceBarFillValue(max > 0.0f ? essence_ / max : 1.0f);
}

void HeroPerkVampireBloodBath::CastBloodBath(std::int32_t projectileID, const std::vector<std::int32_t>& targetsIDs) {
  if (!config_) return;
  const int damage = config_->GetFullDamage(hero_.PerkLevel(2));
  const engine::Vector3 at = transform().position();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("VampireBloodBath", at);
  if (!config_->bloodExplosionFx.empty()) {
    core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->bloodExplosionFx, at, engine::Quat::identity()), kExplosionFxLife);
  }
  const auto* controller = GetComponent<player::PlayerController>();
  const engine::Vector3 origin = controller ? controller->castPoint() : at;
  // Each shot has an id of its own, so that every client matches a hit to the same copy.
  for (std::size_t i = 0; i < targetsIDs.size(); ++i) {
    player::MobHealth* mob = PerkMobIds::Find(targetsIDs[i]);
    // The skipped mob's id stays unused, since the id follows the index: with a first id of 101
    // and the second of three mobs missing here, the two shots still get 101 and 103.
    if (!mob) continue;
    const engine::Vector3 d = mob->transform().position() - at;
    const float length = glm::length(d);
    // A mob standing at the hero's position gives no direction, so the division by a near-zero
    // length is avoided.
    const engine::Quaternion rotation = length < 0.00001f ? engine::Quat::identity() : engine::Quat::LookRotation(d / length);
    CastProjectile(origin, rotation, projectileID + static_cast<std::int32_t>(i), damage, &mob->gameObject());
  }
  // The burst runs on every receiving client, so the heal is limited to one of them. It does not
  // depend on a shot having been spawned.
  if (!hero_.IsDecider()) return;
  auto* health = GetComponent<player::PlayerHealth>();
  const auto* params = GetComponent<player::PlayerParams>();
  if (health && params) health->Heal(static_cast<int>(params->maxHp.GetValue() * config_->healValue));
}

void HeroPerkVampireBloodBath::CastProjectile(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, int damage,
                                              engine::GameObject* target) {
  engine::GameObject* go = core::PoolsManager::Inst(config_->projectile, position, rotation);
  auto* projectile = go ? go->GetComponent<skills::Projectile>() : nullptr;
  if (!projectile) {
    engine::Log::Error(config_->name + ": " + config_->projectile + " makes no projectile");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  // The object may come from the pool with values of an earlier shot, so it is reset and set up
  // fully before Run.
  projectile->ResetProjectile();
  projectile->SetStartPosition(position);
  projectile->SetNonCritDamage(damage);
  projectile->SetHitDamage(damage);
  projectile->SetOwner(hero_.view());
  projectile->SetID(id);
  projectile->SetMainProjectile(false);
  projectile->SetCritical(false);
  projectile->SetRicochet(false);
  projectile->SetPlayerOwner(true);
  projectile->SetCheckWallPoint(transform().position() + engine::Vector3(0, 2, 0));
  projectile->SetSpellSlotId(0);
  if (target) {
    projectile->SetTarget(target);
    projectile->SetHoming(true);
  }
  projectile->SetThrough(true);
  projectile->Run();
}

void HeroPerkVampireBloodBath::OnDespawned() {
  transform().set_localScale(engine::Vector3(1.0f));
  if (!IsBotPerk() && hero_.IsDecider()) {
    if (hud::PlayerHealthBar* bar = BarOf(*this)) {
      bar->HideBottleFlare();
      bar->HideResourceBar();
    }
  }
  engine::Destroy(*this);
}

void HeroPerkVampireBloodBath::OnDestroy() {
  subs_.Clear();
  // The subscribed lambda holds this, so it must be gone before the component is; 0 means no
  // subscription was made.
  if (mobDieSlot_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(mobDieSlot_);
  mobDieSlot_ = 0;
}

}  // namespace perks
