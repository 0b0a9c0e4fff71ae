/*
 * Keeps a mob at each marked spawn point and replaces it some time after its death. Awake
 * registers the network view whose id goes into the spawn data, so it has to run before Start
 * fills the points. SpawnMob subscribes to the new mob's death, and OnMobDie finds the point it
 * belonged to and starts the delayed respawn.
 */
#include "src/modes/training/TrainingModeMobsSpawner.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"

namespace modes {

void TrainingModeMobsSpawner::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
}

void TrainingModeMobsSpawner::Start() {
  for (TrainingModeSpawnPoint& point : spawnPoints_) {
    if (!point.point) {
      engine::Log::Error("TrainingModeMobsSpawner: a point of \"" + point.mob + "\" has no marker; it stays empty");
      continue;
    }
    point.point->SetActive(false);
    SpawnAtPoint(point);
  }
}

void TrainingModeMobsSpawner::OnDestroy() {
  for (Watched& watched : watched_) {
    // The handlers capture this and must not stay on mobs that outlive the spawner.
    if (watched.health) watched.health->onDie.Unsubscribe(watched.handler);
  }
  watched_.clear();
}

void TrainingModeMobsSpawner::SpawnAtPoint(TrainingModeSpawnPoint& point) {
  if (!point.point) return;
  const engine::Transform& marker = point.point->transform();
  // A failed spawn stores nullptr, and as respawns start only from a death, the point then stays
  // empty.
  point.mobHealth = SpawnMob(point.mob, std::nullopt, marker.position(), marker.rotation(), kMobLevel);
}

player::MobHealth* TrainingModeMobsSpawner::SpawnMob(const std::string& templateName,
                                                     const std::optional<core::MobSpawnConfig>& config,
                                                     engine::Vector3 position, engine::Quaternion rotation, int level) {
  std::vector<std::int32_t> stats;
  if (config) stats = {config->damage, config->damageAdd, config->health, config->healthAdd};
  // Falls back to -1 when no view has been registered.
  const std::int32_t viewId = view_ ? view_->viewID() : std::int32_t{-1};
  engine::GameObject* mob = realtime::RealtimeClient::Get().InstantiateSceneObject(
      templateName, position, rotation, {viewId, static_cast<std::uint8_t>(std::clamp(level, 0, 255)), std::move(stats)});
  mobs::MobController* controller = mob ? mobs::MobController::GetMobController(mob) : nullptr;
  player::MobHealth* health = mob ? mob->GetComponent<player::MobHealth>() : nullptr;
  if (!controller || !health) {
    engine::Log::Error("TrainingModeMobsSpawner: no mob \"" + templateName + "\" could be created");
    return nullptr;
  }
  controller->SetMobPrefab(templateName);
  controller->EnableBehavior();
  const std::uint64_t handler =
      health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnMobDie(dead); });
  watched_.push_back({health, handler});
  return health;
}

void TrainingModeMobsSpawner::OnMobDie(player::Health* health) {
  const auto watched = std::find_if(watched_.begin(), watched_.end(),
                                    [health](const Watched& w) { return w.health.get() == health; });
  if (watched != watched_.end()) {
    health->onDie.Unsubscribe(watched->handler);
    watched_.erase(watched);
  }
  // A mob created by calling SpawnMob directly belongs to no point, so the loop finds nothing and
  // it is not replaced.
  for (std::size_t index = 0; index < spawnPoints_.size(); ++index) {
    if (spawnPoints_[index].mobHealth.get() != health) continue;
    spawnPoints_[index].mobHealth = nullptr;
    StartCoroutine(RespawnAfter(index));
    return;
  }
}

// Takes an index, not a reference, so the wait holds no pointer into spawnPoints_.
engine::Routine TrainingModeMobsSpawner::RespawnAfter(std::size_t pointIndex) {
  co_await engine::WaitForSeconds{spawnPoints_[pointIndex].respawnTime};
  SpawnAtPoint(spawnPoints_[pointIndex]);
}

}  // namespace modes
