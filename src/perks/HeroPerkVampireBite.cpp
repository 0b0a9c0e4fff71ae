/*
 * A finished cast rolls for a bite on the deciding client, which sends the mob's view id to
 * everyone. The receiving clients deal the damage themselves, and a death from it leads to
 * AddStack. AddHealthAndDamage then swaps the old bonuses for new ones sized by curStacks_, with
 * addHpID_ and addDamageID_ as handles to the values it added. Start restores the stacks from a
 * bot's property or the player's run save and goes through the same recompute.
 */
#include "src/perks/HeroPerkVampireBite.h"

#include <algorithm>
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
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/perks/PerkMobIds.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/LevelProgressSave.h"
#include "src/skills/attackobjects/AutoTargetController.h"

namespace perks {

void HeroPerkVampireBite::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastVampireBite", &HeroPerkVampireBite::CastVampireBite, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkVampireBite::OnDespawned);
}

void HeroPerkVampireBite::Start() {
  CastEndPerk::Start();
  if (!config_) return;
  // -1 means no bonus is in place, so the first AddHealthAndDamage has nothing to remove.
  addHpID_ = addDamageID_ = -1;
  if (IsBotPerk()) {
    if (bots::Bot* bot = hero_.bot()) curStacks_ = bot->GetPhotonProperty<std::uint8_t>(bots::BotPhotonProperty::vampireBloodStacks);
  } else if (hero_.IsDecider()) {
    curStacks_ = run::LevelProgressSave::LoadBloodStacks();
    if (auto* health = GetComponent<player::PlayerHealth>(); health && health->GetHPBar()) health->GetHPBar()->UpdateStacks(curStacks_);
  } else {
    // Another player's hero on this client keeps zero stacks and gets no bonus here.
    return;
  }
  // A stored count can exceed the configured maximum. The inner max keeps the upper bound from
  // falling below zero, since std::clamp needs its bounds in order.
  curStacks_ = std::clamp(curStacks_, 0, std::max(config_->maxStacks, 0));
  AddHealthAndDamage();
}

void HeroPerkVampireBite::OnMainSkillCastEnd() {
  if (!config_ || !hero_.IsDecider()) return;
  const float now = engine::Time::time();
  // A failed roll leaves lastCastTime_ alone, so the next cast may roll again at once; the
  // cooldown starts when a bite is sent.
  if (now <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  engine::GameObject* target = nullptr;
  if (IsBotPerk()) {
    target = hero_.bot() ? hero_.bot()->GetTarget() : nullptr;
  } else {
    target = skills::AutoTargetController::Get().GetTarget(config_->maxDistance);
  }
  const auto* mob = target ? target->GetComponent<player::MobHealth>() : nullptr;
  const auto* mobView = mob ? mob->GetComponent<realtime::NetworkView>() : nullptr;
  realtime::NetworkView* view = hero_.view();
  if (!mobView || !view) return;
  const auto* experience = GetComponent<player::Experience>();
  const int heroLevel = experience ? experience->GetCurrentLevel() : 1;
  // The level gap is measured from the hero: with a limit of 5, a level 10 hero can bite a level 5
  // mob (-5) but not a level 4 one (-6).
  if (mob->GetLevel() - heroLevel < -HeroPerkConfigVampireBite::kMaxLevelsBelow) return;
  if (mobView->viewID() > std::numeric_limits<std::int16_t>::max()) {
    engine::Log::Error("HeroPerkVampireBite: mob view id " + std::to_string(mobView->viewID()) + " does not fit the bite");
    return;
  }
  view->RPC<&HeroPerkVampireBite::CastVampireBite>(realtime::RpcTarget::All, mobView->viewID());
  lastCastTime_ = now;
}

void HeroPerkVampireBite::CastVampireBite(std::int32_t targetViewID) {
  if (!config_) return;
  player::MobHealth* mob = PerkMobIds::Find(targetViewID);
  // A mob already dead when the message arrives takes no damage and gives no stack, so its death
  // is not counted again.
  if (!mob || mob->isDead()) return;
  const int damage = config_->GetFullDamage(hero_.PerkLevel(1));
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("VampireBite", transform().position());
  if (!config_->biteFx.empty()) {
    const engine::Vector3 over = mob->transform().position() + engine::Vector3(0, 3, 1);
    core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->biteFx, over, engine::Quat::identity()), kBiteFxLife);
  }
  mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, hero_.DamageIsHeroSkill(), nullptr);
  // The master marks a mob dead; the others see it at no health, in the same order of hits.
  if (mob->isDead() || mob->health() <= 0) AddStack();
}

void HeroPerkVampireBite::AddStack() {
  // A bot's stacks are counted on every client alike; a player's on its owner's only.
  if (!IsBotPerk() && !hero_.IsDecider()) return;
  if (curStacks_ >= config_->maxStacks) return;
  ++curStacks_;
  AddHealthAndDamage();
  if (IsBotPerk()) {
    bots::Bot* bot = hero_.bot();
    if (bot && hero_.IsDecider()) {
      // The property is one byte, so the count is capped at 255; 256 would be stored as 0.
      bot->SetPhotonProperty<std::uint8_t>(bots::BotPhotonProperty::vampireBloodStacks, static_cast<std::uint8_t>(std::min(curStacks_, 255)));
    }
    return;
  }
  if (auto* health = GetComponent<player::PlayerHealth>(); health && health->GetHPBar()) health->GetHPBar()->UpdateStacks(curStacks_);
  run::LevelProgressSave::SaveBloodStacks(curStacks_);
}

void HeroPerkVampireBite::AddHealthAndDamage() {
  auto* params = GetComponent<player::PlayerParams>();
  auto* health = GetComponent<player::PlayerHealth>();
  if (curStacks_ <= 0 || !params || !health) return;
  const bool shared = !IsBotPerk();
  const int h = health->health();
  // Read before the old bonus comes off, because the current health belongs to this maximum.
  const float m0 = params->maxHp.GetValue();
  // The old bonus must go first, or the percentage would be taken of a maximum that already holds
  // it and would compound. If plain sums apply, a base of 1000 at 0.02 per stack gives 1060 with 3
  // stacks; the fourth goes back to 1000, adds 80 and makes 1080, and 530 health becomes 540.
  if (addHpID_ != -1) {
    params->maxHp.RemoveAdditiveValue(addHpID_);
    if (shared) params->RemoveNetPlayersMaxHp(addHpID_);
  }
  if (addDamageID_ != -1) params->skillPower.RemoveAdditiveValue(addDamageID_);
  const float n = static_cast<float>(curStacks_);
  const float hpAdd = static_cast<float>(static_cast<int>(params->maxHp.GetValue() * config_->addHpPercent * n));
  addHpID_ = params->maxHp.AddAdditiveValue(hpAdd);
  if (shared) params->AddNetPlayersMaxHp(hpAdd, addHpID_);
  const int damageAdd = static_cast<int>(params->skillPower.GetValue() * config_->addDamagePercent * n);
  addDamageID_ = params->skillPower.AddAdditiveValue(static_cast<float>(damageAdd));
  if (shared) run::LevelProgressSave::SaveAddDamage(damageAdd);
  // A hero with no maximum yet has no share to keep.
  if (m0 > 0.0f) health->SetHealth(static_cast<int>(static_cast<float>(h) / m0 * params->maxHp.GetValue()));
  health->SaveHealth();
}

void HeroPerkVampireBite::OnDespawned() {
  if (!IsBotPerk() && hero_.IsDecider()) {
    if (auto* health = GetComponent<player::PlayerHealth>(); health && health->GetHPBar()) health->GetHPBar()->UpdateStacks(0);
  }
  engine::Destroy(*this);
}

}  // namespace perks
