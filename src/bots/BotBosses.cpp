/*
 * Picks the boss room a bot heads for and tracks its fight through to the result. The bossNumber
 * room property, zero outside a fight, records the fight itself, while currentBossSpawner_ is a
 * local reference that the query methods read and that may be empty. TryGetBossSpawner chooses
 * that reference; the fight callbacks update the properties and the hero's on-boss state, on the
 * master.
 */
#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotBehaviorConfig.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/PlayerHealth.h"

namespace bots {

namespace {
constexpr int kLastBossNumber = 4;

bool Passed(const std::vector<std::uint8_t>& passed, int number) {
  return std::find(passed.begin(), passed.end(), static_cast<std::uint8_t>(number)) != passed.end();
}
}  // namespace

bool Bot::TryGetBossSpawner() {
  currentBossSpawner_ = nullptr;
  // A fight already under way wins over the plan, so level, cooldown and passed bosses are not
  // consulted.
  if (const int fighting = GetPhotonProperty<std::uint8_t>(BotPhotonProperty::bossNumber)) {
    currentBossSpawner_ = mobskills::BossSpawner::GetBossSpawner(fighting);
    return true;
  }
  if (!behaviorConfig_) return false;
  // With entries at levels 3 and 6, a level 5 bot gets the first and a level 6 bot the second;
  // below 3 there is none.
  const BotBossesConfig* band = BotBossesConfig::ForLevel(behaviorConfig_->botBosses, Level());
  if (!band) return false;
  mobskills::BossSpawner* spawner = mobskills::BossSpawner::GetBossSpawner(band->bossNumber);
  // The reference was cleared at the top, so a refusal here leaves the bot with no current room.
  if (!spawner || spawner->IsSpawned() || spawner->IsOnCD()) return false;
  if (Passed(GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::passedBosses), band->bossNumber)) return false;
  currentBossSpawner_ = spawner;
  return true;
}

engine::Vector3 Bot::GetBossPoint() const {
  const mobskills::BossSpawner* spawner = currentBossSpawner_.get();
  return spawner ? spawner->GetPointForBot() : transform().position();
}

bool Bot::IsBotInBossFight() {
  const int fighting = GetPhotonProperty<std::uint8_t>(BotPhotonProperty::bossNumber);
  if (fighting == 0) return false;
  // The reference is local and the property shared, so a client that has just become master can
  // know of the fight without holding its room.
  if (!currentBossSpawner_) currentBossSpawner_ = mobskills::BossSpawner::GetBossSpawner(fighting);
  return true;
}

bool Bot::IsBosssInCombat() const {
  const mobskills::BossSpawner* spawner = currentBossSpawner_.get();
  return spawner && spawner->IsSpawned();
}

bool Bot::IsBossOnCD() const {
  const mobskills::BossSpawner* spawner = currentBossSpawner_.get();
  return !spawner || spawner->IsOnCD();
}

engine::GameObject* Bot::GetBossVisibleTarget() {
  const mobskills::BossSpawner* spawner = currentBossSpawner_.get();
  if (!spawner) return nullptr;
  // Stored even when nothing is found, which drops the previous target.
  target_ = botCombat_.GetBossNearestVisibleTarget(spawner->GetMobs(), combatDistance_);
  return target_.get();
}

engine::GameObject* Bot::GetNearestBossTarget() const {
  const mobskills::BossSpawner* spawner = currentBossSpawner_.get();
  return spawner ? botCombat_.GetNearestBossTarget(spawner->GetMobs()) : nullptr;
}

engine::Vector3 Bot::GetLastBossDoorPosition() const {
  const mobskills::BossSpawner* last = mobskills::BossSpawner::GetBossSpawner(kLastBossNumber);
  return last ? last->GetDoorPosition() : transform().position();
}

void Bot::OnBotsStartFightBoss(int number) {
  if (!IsMaster() || !gameObject().activeInHierarchy()) return;
  SetPhotonProperty(BotPhotonProperty::bossNumber, static_cast<std::uint8_t>(number));
  if (player::PlayerHealth* health = playerHealth_.get()) health->SetOnBoss(true);
}

bool Bot::ActsOnBossResult() const { return IsMaster() && enabled() && gameObject().activeInHierarchy(); }

void Bot::OnBotsDefeatBoss(int) {
  if (!ActsOnBossResult()) return;
  SetPhotonProperty(BotPhotonProperty::bossNumber, std::uint8_t{0});
  if (player::PlayerHealth* health = playerHealth_.get()) health->SetOnBoss(false);
}

void Bot::OnBossKilled(int number) {
  // Once a kill has cleared bossNumber, a repeated report of the same boss fails this comparison
  // and is not listed twice.
  if (!ActsOnBossResult() || GetPhotonProperty<std::uint8_t>(BotPhotonProperty::bossNumber) != number) return;
  std::vector<std::uint8_t> passed = GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::passedBosses);
  passed.push_back(static_cast<std::uint8_t>(number));
  // Written before bossNumber is cleared: when the fight reads as over, TryGetBossSpawner already
  // finds this boss among the passed ones.
  SetPhotonProperty(BotPhotonProperty::passedBosses, std::move(passed));
  botPerks_.ApplyHealEffect();
  StartCoroutine(HealLater());
  StartCoroutine(HealLater());
  SetPhotonProperty(BotPhotonProperty::bossNumber, std::uint8_t{0});
  if (player::PlayerHealth* health = playerHealth_.get()) health->SetOnBoss(false);
}

}  // namespace bots
