#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/bots/Bot.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace bots {

void Bot::GetActiveSpawner() { botMobsSpawner_.GetActiveSpawner(Level()); }

void Bot::ResetNearestFittedSpawner() { botMobsSpawner_.ResetNearestFittedSpawner(Level()); }

bool Bot::IsMobSpawnAreaActive() const {
  return GetPhotonProperty<std::uint8_t>(BotPhotonProperty::bossNumber) != 0 || botMobsSpawner_.IsMobSpawnAreaActive();
}

bool Bot::IsInArea() const { return botMobsSpawner_.IsInArea(); }

engine::GameObject* Bot::GetNearestTarget() {
  const mobs::MobSpawnerArea* area = botMobsSpawner_.GetCurrentArea();
  if (!area) return nullptr;
  const mobs::MobSpawnerArea* wave = area->waveArea();
  const std::vector<player::MobHealth*> mobs =
      mobs::RoomMobsManager::Get().GetMobsFromSpawner(area->GetViewID(), wave ? wave->GetViewID() : -1);
  return botCombat_.GetNearestTarget(mobs);
}

bool Bot::IsBotNearTarget(const engine::GameObject* target) const {
  if (!target || !botMobsSpawner_.IsInArea()) return false;
  const engine::Vector3 d = target->transform().position() - transform().position();
  return d.x * d.x + d.y * d.y + d.z * d.z < sqrCombatDistance_;
}

bool Bot::TryGetVisibleTarget() {
  const std::vector<player::MobHealth*> mobs =
      mobs::RoomMobsManager::Get().GetMobsInRadius(transform().position(), combatDistance_, nullptr);
  target_ = engine::Ref<engine::GameObject>(botCombat_.GetNearestVisibleTarget(mobs, combatDistance_));
  return target_.get() != nullptr;
}

engine::Vector3 Bot::GetNearestEnemyMovePoint(const engine::GameObject& enemy) {
  movePoint_ = botCombat_.GetPointToTarget(enemy, enemy.transform().position(), combatDistance_);
  return movePoint_;
}

}  // namespace bots
