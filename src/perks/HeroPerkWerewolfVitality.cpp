/*
 * The maximum health bonus is added once, in Start, by the deciding client; after that the perk
 * just listens for mob deaths. A kill by this hero must pass the chance roll and the level limit,
 * then heals a bot directly or places a rune for a player. Release drops the subscription and is
 * reached from both OnDespawned and OnDestroy.
 */
#include "src/perks/HeroPerkWerewolfVitality.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "src/core/data/HealPercentEffect.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"

namespace perks {

void HeroPerkWerewolfVitality::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &HeroPerkWerewolfVitality::OnDespawned); }

void HeroPerkWerewolfVitality::Start() {
  if (!CacheHero()) return;
  if (hero_.IsDecider()) AddMaxHealth();
  // A bot's kills are heard everywhere and acted on by whoever is master then.
  if (!IsBotPerk() && !hero_.IsDecider()) return;
  mobDieSlot_ = mobs::RoomMobsManager::onMobDie().Subscribe(
      [this](player::MobHealth* mob, std::int32_t killerViewId) { OnMobDie(mob, killerViewId); });
}

void HeroPerkWerewolfVitality::AddMaxHealth() {
  auto* params = GetComponent<player::PlayerParams>();
  auto* health = GetComponent<player::PlayerHealth>();
  if (!params || !health) return;
  const int h = health->health();
  // Taken before the bonus, to keep the share: 400 of 800 with a bonus of 200 becomes 500 of 1000,
  // if nothing else scales the maximum.
  const float m0 = params->maxHp.GetValue();
  // The handle is dropped: the bonus lasts the hero's life.
  params->maxHp.AddAdditiveValue(static_cast<float>(config_->GetFullHealth(hero_.PerkLevel(2))));
  const float m1 = params->maxHp.GetValue();
  // A hero with no maximum yet keeps the health it has rather than dividing by zero.
  const int kept = m0 > 0.0f ? static_cast<int>(static_cast<float>(h) / m0 * m1) : h;
  health->SetHealth(kept);
  // The other clients' bars show the new maximum too.
  params->UpdateStatsOnOtherPlayers();
  if (!IsBotPerk()) health->SaveHealth();
}

void HeroPerkWerewolfVitality::OnMobDie(player::MobHealth* mob, std::int32_t killerViewId) {
  if (!config_ || !mob || !hero_.IsDecider()) return;
  const realtime::NetworkView* view = hero_.view();
  if (!view || killerViewId != view->viewID()) return;
  if (engine::Random::value() > config_->healDropChance) return;
  const auto* experience = GetComponent<player::Experience>();
  const int heroLevel = experience ? experience->GetCurrentLevel() : 1;
  // The gap may equal the limit: with 5, a level 10 hero still gets drops from level 5 mobs, but
  // not from level 4.
  if (mob->GetLevel() - heroLevel < -HeroPerkConfigWerewolfVitality::kMaxLevelsBelow) return;
  if (IsBotPerk()) {
    effects::HealPercentEffect heal;
    heal.healPercent = HeroPerkConfigWerewolfVitality::kBotHealPercent;
    // The bot's own object fills all three object arguments, and no rune is placed for it to walk
    // to.
    heal.Apply(gameObject(), &gameObject(), &gameObject(), std::any());
    return;
  }
  if (!config_->healRune.empty()) core::PoolsManager::Inst(config_->healRune, mob->transform().position(), engine::Quat::identity());
}

void HeroPerkWerewolfVitality::OnDespawned() {
  Release();
  engine::Destroy(*this);
}

void HeroPerkWerewolfVitality::OnDestroy() { Release(); }

void HeroPerkWerewolfVitality::Release() {
  // The lambda holds this, so it must not outlive the component. The slot is zeroed afterwards so
  // that a second Release finds nothing to unsubscribe.
  if (mobDieSlot_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(mobDieSlot_);
  mobDieSlot_ = 0;
}

}  // namespace perks
