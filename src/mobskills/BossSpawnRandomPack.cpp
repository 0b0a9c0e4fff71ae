/*
 * Brings reinforcements to a boss fight, on the master alone. Spawning draws a spawn list, an
 * entry of it and one of that entry's waves, lets Plan turn them into a list of timed spawns, and
 * then waits through that list, placing each mob near the arena's centre. Plan neither waits nor
 * spawns, so the timing can be worked out apart from the scene. The mob level is kept between
 * calls and can rise after each completed run.
 */
#include "src/mobskills/BossSpawnRandomPack.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/MobGroup.h"
#include "src/core/data/MobPacks.h"
#include "src/core/data/stored/MobSpawnData.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/core/data/stored/MobsWave.h"
#include "src/mobskills/BossSpawner.h"

namespace mobskills {

namespace {
// The list must not be empty, as there would be no element to refer to; the callers check this
// first.
template <class T>
const T& Pick(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void BossSpawnRandomPack::OnPhotonInstantiate(const realtime::MessageInfo&) { curMobsLevel_ = values_.minMobsLevel; }

void BossSpawnRandomPack::StartSpawn() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  StartCoroutine(Spawning());
}

void BossSpawnRandomPack::SpawnAround(BossSpawner& arena, const std::string& templateName, int level) {
  const engine::Vector3 c = arena.GetCenterPointPosition();
  // The two offsets are drawn separately, so mobs fall in a square: with a spawnDistance of 5, a
  // corner is about 7.1 from the centre.
  const float dx = engine::Random::Range(-values_.spawnDistance, values_.spawnDistance);
  const float dz = engine::Random::Range(-values_.spawnDistance, values_.spawnDistance);
  arena.SpawnMob(templateName, engine::Vector3(c.x + dx, c.y, c.z + dz), engine::Quaternion(1, 0, 0, 0), level);
}

BossSpawnRandomPack::Timeline BossSpawnRandomPack::Plan(const core::MobSpawnData& entry, const core::MobsWave* wave,
                                                        int constCount) {
  Timeline plan;
  for (int i = 0; i < constCount; ++i) plan.spawns.push_back({0, entry.mobPrefab});
  float t = kWaveDelay;
  // Without a wave the plan holds just the constant mobs at time 0 and ends after kWaveDelay.
  if (wave) {
    for (const mobs::MobPacks& group : wave->packsGroup) {
      // The whole pack is repeated as many times as it has members, so a pack of 3 brings 9 mobs.
      // The delays after the last mob and round still count towards the end time.
      for (std::size_t round = 0; round < group.pack.size(); ++round) {
        for (const mobs::MobGroup& mob : group.pack) {
          plan.spawns.push_back({t, mob.prefab});
          t += kMobDelay;
        }
        t += kRoundDelay;
      }
    }
  }
  plan.end = t;
  return plan;
}

engine::Routine BossSpawnRandomPack::Spawning() {
  const std::string who = gameObject().name();
  if (!BossSpawner::GetBossSpawner(transform().position())) {
    engine::Log::Error("BossSpawnRandomPack: no boss room near " + who + "; no reinforcements");
    co_return;
  }
  std::vector<const core::MobsSpawnList*> lists;
  for (const std::string& name : values_.mobsSpawns) {
    const core::MobsSpawnList* list = core::MobsSpawnLists::Get().Find(name);
    if (list && !list->mobs.empty()) {
      // A name given twice in mobsSpawns is entered twice and so is twice as likely to be drawn.
      lists.push_back(list);
    } else {
      engine::Log::Error("BossSpawnRandomPack: " + who + "'s spawn list \"" + name + "\" is missing or empty");
    }
  }
  if (lists.empty()) co_return;
  // The list is drawn before the mob, so a long list is no likelier to be chosen than a short one.
  const core::MobSpawnData& entry = Pick(Pick(lists)->mobs);
  const core::MobsWave* wave = nullptr;
  if (entry.wave && !entry.wave->mobsWaves.empty()) {
    wave = &Pick(entry.wave->mobsWaves);
  } else {
    engine::Log::Error("BossSpawnRandomPack: " + entry.mobPrefab + " of " + who + "'s lists has no waves");
  }
  const Timeline plan = Plan(entry, wave, values_.constCount);
  float now = 0;
  for (const Spawn& spawn : plan.spawns) {
    // Plan adds spawns in rising time order, so waiting for the difference is enough: mobs planned
    // for the same moment come without a pause between them.
    if (spawn.at > now) {
      co_await engine::WaitForSeconds{spawn.at - now};
      now = spawn.at;
    }
    // The arena may go with its level while the wave still comes.
    BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
    if (!arena) co_return;
    SpawnAround(*arena, spawn.templateName, curMobsLevel_);
  }
  // Sits out the trailing delays before the level goes up; a run that left early, for want of an
  // arena or a list, does not raise it.
  if (plan.end > now) co_await engine::WaitForSeconds{plan.end - now};
  if (curMobsLevel_ < values_.maxMobLevel) curMobsLevel_ += values_.mobLevelIncrease;
}

}  // namespace mobskills
