#include "src/mobskills/BossSpawnRandomPack.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/mobskills/BossSpawner.h"

namespace mobskills {

namespace {
template <class T>
const T& Pick(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void BossSpawnRandomPack::OnPhotonInstantiate(const realtime::MessageInfo&) { curMobsLevel_ = values_.minMobsLevel; }

void BossSpawnRandomPack::StartSpawn() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  StartCoroutine(Spawn());
}

void BossSpawnRandomPack::SpawnAround(BossSpawner& arena, const std::string& templateName, int level) {
  const engine::Vector3 c = arena.GetCenterPointPosition();
  const float dx = engine::Random::Range(-values_.spawnDistance, values_.spawnDistance);
  const float dz = engine::Random::Range(-values_.spawnDistance, values_.spawnDistance);
  arena.SpawnMob(templateName, engine::Vector3(c.x + dx, c.y, c.z + dz), engine::Quaternion(1, 0, 0, 0), level);
}

engine::Routine BossSpawnRandomPack::Spawn() {
  const std::string who = gameObject().name();
  BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  if (!arena) {
    engine::Log::Error("BossSpawnRandomPack: no boss room near " + who + "; no reinforcements");
    co_return;
  }
  std::vector<const core::MobsSpawnList*> lists;
  for (const std::string& name : values_.mobsSpawns) {
    const core::MobsSpawnList* list = core::MobsSpawnLists::Get().Find(name);
    if (list && !list->mobs.empty()) {
      lists.push_back(list);
    } else {
      engine::Log::Error("BossSpawnRandomPack: " + who + "'s spawn list \"" + name + "\" is missing or empty");
    }
  }
  if (lists.empty()) co_return;
  const core::MobSpawnData& entry = Pick(Pick(lists)->mobs);
  for (int i = 0; i < values_.constCount; ++i) SpawnAround(*arena, entry.mobPrefab, curMobsLevel_);
  co_await engine::WaitForSeconds{kWaveDelay};
  if (entry.wave && !entry.wave->mobsWaves.empty()) {
    const core::MobsWave& wave = Pick(entry.wave->mobsWaves);
    for (const mobs::MobPacks& group : wave.packsGroup) {
      for (std::size_t round = 0; round < group.pack.size(); ++round) {
        for (const mobs::MobGroup& mob : group.pack) {
          // The arena may go with its level while the wave still comes.
          arena = BossSpawner::GetBossSpawner(transform().position());
          if (!arena) co_return;
          SpawnAround(*arena, mob.prefab, curMobsLevel_);
          co_await engine::WaitForSeconds{kMobDelay};
        }
        co_await engine::WaitForSeconds{kRoundDelay};
      }
    }
  } else {
    engine::Log::Error("BossSpawnRandomPack: " + entry.mobPrefab + " of " + who + "'s lists has no waves");
  }
  if (curMobsLevel_ < values_.maxMobLevel) curMobsLevel_ += values_.mobLevelIncrease;
}

}  // namespace mobskills
