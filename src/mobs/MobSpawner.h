#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/MobWave.h"

namespace dungeon {
class Trigger;
}
namespace player {
class Health;
}

namespace mobs {

// The scene's scripted waves: on the master, each wave's packs spawn at their points once the
// previous wave is cleared; when none is left the end trigger runs.
class MobSpawner final : public engine::Component {
 public:
  // The cached instance, else the scene's one.
  static MobSpawner* Get();

  // Set by the scene before Start; no start trigger starts the first wave at once.
  void SetWaves(std::vector<MobWave> waves) { waves_ = std::move(waves); }
  void SetTriggers(dungeon::Trigger* startTrigger, dungeon::Trigger* runTriggerWhenEnd);

  void Start() override;
  void OnDestroy() override;
  // The start trigger's listener; its argument is not used.
  void StartByTrigger(std::int32_t unused);

  int currWawe() const { return currWawe_; }
  int currentWaveMobsCount() const { return static_cast<int>(currentWaveMobs_.size()); }
  bool isSpawning() const { return spawning_; }

 private:
  struct WaveMob {
    engine::Ref<player::Health> health;
    std::uint64_t handler = 0;
  };
  void StartWaves();
  engine::Routine SpawnWaves();
  void OnMobDie(player::Health* health);

  engine::Ref<dungeon::Trigger> startTrigger_;
  engine::Ref<dungeon::Trigger> runTriggerWhenEnd_;
  std::vector<MobWave> waves_;
  int currWawe_ = 0;
  std::vector<WaveMob> currentWaveMobs_;
  bool spawning_ = false;
};

}  // namespace mobs
