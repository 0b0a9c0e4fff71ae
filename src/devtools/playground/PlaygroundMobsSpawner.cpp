/*
 * Turns one entry of a spawn list into a running mob spawner that removes itself when its mobs are
 * gone. Build gives the template a child wave area, and OnPhotonInstantiate finds that child again
 * on the created object. The list and then the entry must be set before RunSpawner, which starts
 * the base class's spawning and the coroutine that waits for the mobs of both areas.
 */
#include "src/devtools/playground/PlaygroundMobsSpawner.h"

#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/run/GameManagerEvents.h"

namespace devtools {

namespace {
// Kept as long as the client: a scene change does not start the numbers again.
struct SpawnerCount {
  int value = 0;
};
int& Counter() { return engine::ClientStatic<SpawnerCount>().value; }

bool AnyAlive(const std::vector<engine::Ref<mobs::MobController>>& list) {
  for (const engine::Ref<mobs::MobController>& mob : list) {
    if (mob) return true;
  }
  return false;
}
}  // namespace

void PlaygroundMobsSpawner::Build(engine::GameObject& root) {
  auto& spawner = root.AddComponent<PlaygroundMobsSpawner>();
  // A pack at a time, quickly: the developer is waiting for it.
  spawner.SetCounts(3, 0.5f, 60.0f);
  engine::GameObject& wave = engine::GameObject::Create("WaveArea", &root.transform());
  wave.AddComponent<mobs::MobSpawnerArea>();
}

int PlaygroundMobsSpawner::spawnerCounter() { return Counter(); }

void PlaygroundMobsSpawner::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Both handlers are inherited, so naming them through this class still yields member pointers of
  // the base. The cast gives the object pointer the matching type.
  subs_.Add<run::OnRejoinEvent>(static_cast<mobs::MobSpawnerArea*>(this), &PlaygroundMobsSpawner::OnRejoin);
  subs_.Add<net::MasterChangedEvent>(static_cast<mobs::MobSpawnerArea*>(this), &PlaygroundMobsSpawner::OnMasterChanged);
  if (engine::Transform* wave = transform().Find("WaveArea")) waveArea_ = wave->GetComponent<mobs::MobSpawnerArea>();
  number_ = ++Counter();
}

void PlaygroundMobsSpawner::OnDestroy() {
  // Dropped before the base class tears down, so neither event can reach a handler of a spawner
  // that is half gone.
  subs_.Clear();
  MobSpawnerArea::OnDestroy();
}

bool PlaygroundMobsSpawner::IsSpawnable(const core::MobsSpawnList& list, int entry) {
  // The order of the tests matters: the index first, then the optional wave, then each nested
  // vector before its front() is taken, which is undefined on an empty one. With three entries, -1
  // and 3 fail here while 0 to 2 go on to the wave tests.
  if (entry < 0 || entry >= static_cast<int>(list.mobs.size())) return false;
  const std::optional<core::MobsWaves>& wave = list.mobs[static_cast<std::size_t>(entry)].wave;
  return wave && !wave->mobsWaves.empty() && !wave->mobsWaves.front().packsGroup.empty() &&
         !wave->mobsWaves.front().packsGroup.front().pack.empty();
}

bool PlaygroundMobsSpawner::SetPackFromSpawner(int entry) {
  if (!mobsList_ || !IsSpawnable(*mobsList_, entry) || !waveArea_) {
    engine::Log::Error("PlaygroundMobsSpawner: entry " + std::to_string(entry) +
                       " has no wave with a pack and a mob group, or the spawner no wave area");
    return false;
  }
  const core::MobSpawnData& data = mobsList_->mobs[static_cast<std::size_t>(entry)];
  mobNumber_ = entry;
  mob_ = data.mobPrefab;
  // The unchecked front() chain rests on IsSpawnable having passed above. The level is that of the
  // first mob group in the first pack, whatever the other groups hold.
  level_ = data.wave->mobsWaves.front().packsGroup.front().pack.front().level;
  mobConfig_ = data.config;
  waveArea_->SetWave(data.wave->mobsWaves.front(), *this);
  return true;
}

void PlaygroundMobsSpawner::RunSpawner() {
  MobSpawnerArea::RunSpawner();
  StartCoroutine(WaitAndDestroy());
}

bool PlaygroundMobsSpawner::HasLivingMobs() const {
  return AnyAlive(mobs_) || (waveArea_ && AnyAlive(waveArea_->mobs()));
}

engine::Routine PlaygroundMobsSpawner::WaitAndDestroy() {
  // Mobs may not be there yet right after the start. Without this wait the first look could find
  // none and end the spawner at once.
  co_await engine::WaitForSeconds{kMinLifeSeconds};
  while (HasLivingMobs()) co_await engine::NextFrame{};
  // Copied while the object still exists, because the pool is removed by this name only after the
  // networked object has been destroyed.
  const std::string poolName = gameObject().name();
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
  core::PoolsManager::RemovePool(poolName);
  engine::Destroy(gameObject());
}

}  // namespace devtools
