#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace core {
struct MobSpawnData;
struct MobsWave;
}

namespace mobskills {

class BossSpawner;

// A boss calls in reinforcements on the master: constCount mobs of one drawn kind round its arena's
// middle, then one drawn wave of that kind's packs, each call a level higher up to a cap. The mobs
// come through the arena as fight mobs, which every client then receives.
class BossSpawnRandomPack final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kWaveDelay = 1.0f;
  static constexpr float kMobDelay = 0.25f;
  static constexpr float kRoundDelay = 1.0f;

  void SetValues(const mobs::MobSkillValues& values) {
    values_ = values;
    curMobsLevel_ = values.minMobsLevel;
  }
  const mobs::MobSkillValues& values() const { return values_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Master only; elsewhere nothing.
  void StartSpawn();

  int curMobsLevel() const { return curMobsLevel_; }

  // One call's spawns in order: the kind's mobs at once, then the wave's packs, each group's pack
  // once per mob it lists, and when the call is over (the level then rises).
  struct Spawn {
    float at = 0;
    std::string templateName;
  };
  struct Timeline {
    std::vector<Spawn> spawns;
    float end = 0;
  };
  static Timeline Plan(const core::MobSpawnData& entry, const core::MobsWave* wave, int constCount);

 private:
  engine::Routine Spawning();
  void SpawnAround(BossSpawner& arena, const std::string& templateName, int level);

  mobs::MobSkillValues values_;
  int curMobsLevel_ = 8;
};

}  // namespace mobskills
