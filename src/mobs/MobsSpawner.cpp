/*
 * Runs a forced fight from start to finish. StartSpawn forces the room's fight and starts
 * SpawnPack, which after a delay creates the mobs and hooks their deaths; OnMobDie shrinks
 * allMobs_, and once that is empty EndFight releases the room and removes the spawner.
 * SetRoomPlacer has to come before StartSpawn, or no room is forced into the fight. Templates are
 * registered by name, so that a name can be checked before use.
 */
#include "src/mobs/MobsSpawner.h"

#include <algorithm>
#include <set>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"

namespace mobs {

namespace {
struct MobsSpawnerTemplates {
  std::set<std::string> names;
};
}  // namespace

void MobsSpawner::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &MobsSpawner::OnDespawned); }

void MobsSpawner::RegisterTemplate(const std::string& name, std::function<void(MobsSpawner&)> configure) {
  engine::ClientStatic<MobsSpawnerTemplates>().names.insert(name);
  engine::TemplateRegistry::Get().Register(name, [configure = std::move(configure)](engine::GameObject& go) {
    auto& spawner = go.AddComponent<MobsSpawner>();
    if (configure) configure(spawner);
  });
}

bool MobsSpawner::IsSpawnerTemplate(const std::string& name) {
  return engine::ClientStatic<MobsSpawnerTemplates>().names.contains(name);
}

void MobsSpawner::OnDestroy() { UnhookAll(); }

void MobsSpawner::OnDespawned() { UnhookAll(); }

void MobsSpawner::SetRoomPlacer(dungeon::RoomPlacer& room) { roomPlacer_ = &room; }

void MobsSpawner::StartSpawn() {
  // Drops the hooks of an earlier run, so that its deaths cannot end the new fight.
  UnhookAll();
  ending_ = false;
  if (roomPlacer_) roomPlacer_->ForceStartFight();
  StartCoroutine(SpawnPack());
}

engine::Routine MobsSpawner::SpawnPack() {
  // The one wait in this routine: after it the whole pack is created in a single pass.
  co_await engine::WaitForSeconds{spawnDelay_};
  auto& client = realtime::RealtimeClient::Get();
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  // For example, level 1 plus 2 loop levels gives 3; without a director nothing is added.
  const int level = mobsLevel_ + (director ? director->extraMobLevelsForLoop() : 0);
  const std::vector<MobGroup> groups = mobPack_.groups;
  for (const MobGroup& group : groups) {
    for (int n = 0; n < group.count; ++n) {
      // Drawn anew for each mob; with no room the pack stands on the spawner itself.
      const engine::Vector3 p = roomPlacer_ ? roomPlacer_->DrawSpawnPoint() : transform().position();
      engine::GameObject* mob = client.InstantiateSceneObject(group.prefab, p, engine::Quaternion(1, 0, 0, 0));
      if (!mob) {
        engine::Log::Error("Mob instantiate exeption: no mob \"" + group.prefab + "\" could be created");
        continue;
      }
      if (auto* controller = mob->GetComponent<MobController>()) {
        controller->SetMobPrefab(group.prefab);
        controller->UpdateLevel(level);
        controller->SetLevelNoMaster(level);
        controller->ApplyRates();
      }
      if (!mobSpawnFx_.empty()) client.InstantiateSceneObject(mobSpawnFx_, p, engine::Quaternion(1, 0, 0, 0));
      // A mob without Health is not counted in allMobs_, so the fight does not wait for it.
      if (player::Health* health = player::Health::GetHealth(mob)) {
        // The handler holds a bare this, so UnhookAll must run before the spawner goes away.
        const std::uint64_t handler =
            health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnMobDie(dead); });
        allMobs_.push_back({engine::Ref<player::Health>(health), handler});
      }
      StartCoroutine(mobs::MobController::WakeAfterSpawn(engine::Ref<engine::GameObject>(mob)));
    }
  }
  // Nothing could be created: no death will ever end the forced fight.
  if (allMobs_.empty()) StartCoroutine(EndFight());
}


void MobsSpawner::OnMobDie(player::Health* health) {
  const auto found = std::find_if(allMobs_.begin(), allMobs_.end(),
                                  [&](const SpawnedMob& entry) { return entry.health.get() == health; });
  if (found == allMobs_.end()) return;
  // Unsubscribing comes first, because the erase discards the handler id it needs.
  health->onDie.Unsubscribe(found->handler);
  allMobs_.erase(found);
  if (allMobs_.empty()) StartCoroutine(EndFight());
}

engine::Routine MobsSpawner::EndFight() {
  // Both SpawnPack and OnMobDie can start this routine; the flag keeps a run from ending twice,
  // and StartSpawn clears it.
  if (ending_) co_return;
  ending_ = true;
  co_await engine::WaitForSeconds{1.0f};
  if (roomPlacer_) roomPlacer_->ForceEndFight();
  auto& client = realtime::RealtimeClient::Get();
  // The last step, since it destroys the spawner's own networked object; clients other than the
  // master skip it.
  if (auto* view = GetComponent<realtime::NetworkView>(); view && client.isMasterClient()) client.Destroy(*view);
}

void MobsSpawner::UnhookAll() {
  for (SpawnedMob& entry : allMobs_) {
    // An empty Ref has no event left to unhook from.
    if (entry.health) entry.health->onDie.Unsubscribe(entry.handler);
  }
  allMobs_.clear();
}

}  // namespace mobs
