/*
 * Turns a hero's kill into a damage wave around that hero. A kill reaches TryUse from the astral
 * double or from this perk's own subscription, passes the cooldown, level and chance checks, and
 * then a bot strikes at once while a player gets a sphere to collect. OnSpherePickUp chooses the
 * mobs on the deciding client and sends their view ids, so MonkCastQiStrikeRPC works from one
 * shared list and does no search of its own. Release gives back the subscription and the waiting
 * sphere, whether the hero despawns or the component is destroyed.
 */
#include "src/perks/HeroPerkMonkQiStrike.h"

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
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/HeroPerkMonkAstralDouble.h"
#include "src/perks/HeroPerkSkillSphere.h"
#include "src/perks/MonkZone.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/Experience.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"

namespace perks {

void HeroPerkMonkQiStrike::BindMethods(engine::MethodTable& t) {
  t.Rpc("MonkCastQiStrikeRPC", &HeroPerkMonkQiStrike::MonkCastQiStrikeRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkMonkQiStrike::OnDespawned);
}

void HeroPerkMonkQiStrike::Start() {
  if (!CacheHero()) return;
  if (auto* feeder = GetComponent<HeroPerkMonkAstralDouble>()) {
    feeder->SetQiStrikeSkill(this);
    return;
  }
  // Without the double nothing would hand this perk a kill.
  if (!IsBotPerk() && !hero_.IsDecider()) return;
  // The slot stays 0 when the double feeds this perk, which tells Release that there is nothing to
  // unsubscribe.
  mobDieSlot_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t damagerViewId) { TryUse(mob, damagerViewId); });
}

// The reference alone is not enough: a sphere that is inactive or no longer waiting counts as
// none, so sphere_ need not be cleared at pickup.
HeroPerkSkillSphere* HeroPerkMonkQiStrike::sphere() const {
  HeroPerkSkillSphere* live = sphere_.get();
  return live && live->gameObject().activeInHierarchy() && live->isWaiting() ? live : nullptr;
}

void HeroPerkMonkQiStrike::TryUse(player::MobHealth* mob, std::int32_t damagerViewID) {
  if (!config_ || !mob || !hero_.IsDecider()) return;
  const float now = engine::Time::time();
  // Bots wait three times as long: a cd of 10 seconds becomes 30. A kill exactly at the end of the
  // cooldown is still refused.
  const float cd = IsBotPerk() ? 3.0f * config_->cd : config_->cd;
  const realtime::NetworkView* view = hero_.view();
  if (now <= lastTime_ + cd || !view || damagerViewID != view->viewID()) return;
  const auto* experience = GetComponent<player::Experience>();
  const int heroLevel = experience ? experience->GetCurrentLevel() : 1;
  // Were the limit 3, a level 10 hero could use a level 7 mob (-3) but not a level 6 one (-4).
  if (mob->GetLevel() - heroLevel < -HeroPerkConfigMonkQiStrike::kMaxLevelsBelow) return;
  // A failed draw leaves lastTime_ alone, so the next kill may roll again at once.
  if (engine::Random::value() > config_->chance) return;
  if (IsBotPerk()) {
    OnSpherePickUp();
    lastTime_ = now;
    return;
  }
  if (sphere()) return;
  const engine::Quaternion yaw = engine::Quat::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
  engine::GameObject* go = core::PoolsManager::Inst(config_->spherePrefab, transform().position(), yaw);
  auto* dropped = go ? go->GetComponent<HeroPerkSkillSphere>() : nullptr;
  if (!dropped) {
    engine::Log::Error(config_->name + ": " + config_->spherePrefab + " makes no perk sphere");
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  sphere_ = engine::Ref<HeroPerkSkillSphere>(dropped);
  // The lifetime is passed as a moment, not a duration: dropped at 100 with a life of 20, the
  // sphere gets 120.
  dropped->Run(gameObject(), now + config_->sphereLifeTime, [this] { OnSpherePickUp(); });
  lastTime_ = now;
}

void HeroPerkMonkQiStrike::OnSpherePickUp() {
  realtime::NetworkView* view = hero_.view();
  if (!config_ || !view) return;
  // The radius is measured from where the hero stands at pickup, not from where the mob died.
  PerkMobIds::Pack(mobs::RoomMobsManager::Get().GetMobsInRadius(transform().position(), config_->zoneRadius, nullptr), ids_);
  view->RPC<&HeroPerkMonkQiStrike::MonkCastQiStrikeRPC>(realtime::RpcTarget::All, ids_);
  const bool highFx = settings::GameQualityController::settings().fxQuality == settings::OtherFxQuality::highQuality;
  if (highFx && !config_->spherePickupFx.empty()) {
    core::PoolsManager::Despawn(
        core::PoolsManager::Inst(config_->spherePickupFx, transform().position(), engine::Quat::identity()), kPickupFxLife);
  }
}

void HeroPerkMonkQiStrike::MonkCastQiStrikeRPC(const std::vector<std::int32_t>& viewIds) {
  if (!config_) return;
  const int perkLevel = hero_.PerkLevel(2);
  const int damage = config_->GetFullDamage(perkLevel);
  if (!config_->zonePrefab.empty()) {
    engine::GameObject* zone = core::PoolsManager::Inst(config_->zonePrefab, transform().position(), engine::Quat::identity());
    if (auto* wave = zone ? zone->GetComponent<MonkZone>() : nullptr) wave->Run();
  }
  for (std::int32_t id : viewIds) {
    realtime::NetworkView* mob = realtime::RealtimeClient::Get().FindView(id);
    player::Health* health = mob ? player::Health::GetHealth(&mob->gameObject()) : nullptr;
    // An id that finds no health on this client is skipped and the rest of the list is still hit.
    if (!health) continue;
    health->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, true, nullptr);
  }
  if (hero_.IsDecider()) {
    if (auto* shield = GetComponent<player::Shield>()) {
      // With a value of 50, a shield of 30 gains 20 and one of 70 is left as it is.
      const int value = config_->GetFullShield(perkLevel);
      // Raised to the perk's value, never lowered.
      if (shield->GetHealth() < value) shield->AddHealth(value - shield->GetHealth());
    }
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("monkQiStrike", transform().position());
}

void HeroPerkMonkQiStrike::OnDespawned() {
  Release();
  engine::Destroy(*this);
}

void HeroPerkMonkQiStrike::OnDestroy() { Release(); }

// Can run twice, from OnDespawned and again from OnDestroy; zeroing the slot and emptying sphere_
// make the second run do nothing.
void HeroPerkMonkQiStrike::Release() {
  if (mobDieSlot_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(mobDieSlot_);
  mobDieSlot_ = 0;
  if (HeroPerkSkillSphere* waiting = sphere()) core::PoolsManager::Despawn(&waiting->gameObject());
  sphere_ = {};
}

}  // namespace perks
