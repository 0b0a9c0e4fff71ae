/*
 * Holds the part of Bot that chooses a goal and the point to walk to. The TryGet methods look for
 * a goal and keep it in an engine::Ref, the point methods turn it into movePoint_, and ApplyGirl
 * and ApplyJinn record the visit in a networked property and grant two perks. Those properties are
 * what keeps a visited goal from being picked again. Mob areas and target choice are delegated to
 * botMobsSpawner_ and botCombat_.
 */
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "src/bots/Bot.h"
#include "src/bots/BotBehaviorConfig.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/Girl.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace bots {

void Bot::GetActiveSpawner() { botMobsSpawner_.GetActiveSpawner(Level()); }

void Bot::ResetNearestFittedSpawner() { botMobsSpawner_.ResetNearestFittedSpawner(Level()); }

// A boss number other than 0 counts as an active area by itself, whatever the state of the current
// mob area.
bool Bot::IsMobSpawnAreaActive() const {
  return GetPhotonProperty<std::uint8_t>(BotPhotonProperty::bossNumber) != 0 || botMobsSpawner_.IsMobSpawnAreaActive();
}

bool Bot::IsInArea() const { return botMobsSpawner_.IsInArea(); }

engine::GameObject* Bot::GetNearestTarget() {
  const mobs::MobSpawnerArea* area = botMobsSpawner_.GetCurrentArea();
  if (!area) return nullptr;
  const mobs::MobSpawnerArea* wave = area->waveArea();
  // Mobs of the area and of its linked wave area are gathered together; -1 is passed when there is
  // no wave area.
  const std::vector<player::MobHealth*> mobs =
      mobs::RoomMobsManager::Get().GetMobsFromSpawner(area->GetViewID(), wave ? wave->GetViewID() : -1);
  return botCombat_.GetNearestTarget(mobs);
}

// Distances are compared squared, which saves the root. A close target still does not count while
// the bot stands outside its area.
bool Bot::IsBotNearTarget(const engine::GameObject* target) const {
  if (!target || !botMobsSpawner_.IsInArea()) return false;
  const engine::Vector3 d = target->transform().position() - transform().position();
  return d.x * d.x + d.y * d.y + d.z * d.z < sqrCombatDistance_;
}

bool Bot::TryGetVisibleTarget() {
  const std::vector<player::MobHealth*> mobs =
      mobs::RoomMobsManager::Get().GetMobsInRadius(transform().position(), combatDistance_, nullptr);
  // Assigned on failure too, so an earlier target does not linger when nothing is visible.
  target_ = engine::Ref<engine::GameObject>(botCombat_.GetNearestVisibleTarget(mobs, combatDistance_));
  return target_.get() != nullptr;
}

engine::Vector3 Bot::GetNearestEnemyMovePoint(const engine::GameObject& enemy) {
  movePoint_ = botCombat_.GetPointToTarget(enemy, enemy.transform().position(), combatDistance_);
  return movePoint_;
}

bool Bot::TryGetGirl() {
  if (IsGirlVisited()) return false;
  girl_ = engine::Ref<engine::GameObject>(dungeon::Girl::GetGirl());
  return girl_.get() != nullptr;
}

engine::Vector3 Bot::GetGirlPoint() {
  // If the girl is gone, the last move point is returned unchanged.
  if (const engine::GameObject* girl = girl_.get()) movePoint_ = girl->transform().position();
  return movePoint_;
}

void Bot::ApplyGirl() {
  SetPhotonProperty(BotPhotonProperty::isGirlVisited, true);
  girl_ = {};
  botPerks_.SelectAndApplyPerk();
  botPerks_.SelectAndApplyPerk();
}

bool Bot::TryGetJinn() {
  if (!behaviorConfig_) return false;
  const BotJinnsConfig* next = BotJinnsConfig::Next(behaviorConfig_->botJinns, Level(),
                                                    GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::passedJinns));
  // With no fitting entry the reference is cleared, which also drops a jinn found earlier.
  jinn_ = engine::Ref<dungeon::Angel>(next ? dungeon::Angel::GetJinn(next->jinnNumber) : nullptr);
  return jinn_.get() != nullptr;
}

engine::Vector3 Bot::GetJinnPoint() {
  if (const dungeon::Angel* jinn = jinn_.get()) {
    // Picks a spot on a circle of radius 2 around the jinn, at random on each call; 90 degrees
    // gives the point 2 units along z. Calling it repeatedly moves the goal.
    const float angle = glm::radians(engine::Random::Range(0.0f, 360.0f));
    movePoint_ = jinn->transform().position() + engine::Vector3(2.0f * std::cos(angle), 0.0f, 2.0f * std::sin(angle));
  }
  return movePoint_;
}

void Bot::ApplyJinn() {
  if (const dungeon::Angel* jinn = jinn_.get()) {
    std::vector<std::uint8_t> passed = GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::passedJinns);
    // Next compares these bytes with jinnNumber narrowed the same way, so the jinn's ID has to
    // match its configured number for the visit to count.
    passed.push_back(static_cast<std::uint8_t>(jinn->GetID()));
    SetPhotonProperty(BotPhotonProperty::passedJinns, passed);
  }
  jinn_ = {};
  botPerks_.SelectAndApplyPerk();
  botPerks_.SelectAndApplyPerk();
}

}  // namespace bots
