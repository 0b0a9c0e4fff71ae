#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/data/MobWave.h"

namespace dungeon {
class Trigger;
}
namespace player {
class Health;
}

namespace mobs {

// The scene's scripted waves: on the master, each wave's packs spawn at their points once the
// previous wave is cleared; when none is left the end trigger runs. In a generated level it is a
// room object standing in one fight room, whose fight runs its start trigger and hears its end.
class MobSpawner final : public engine::Component, public realtime::RealtimeCallbacks, public realtime::NetworkObserver {
 public:
  static constexpr const char* kTemplate = "MobSpawner";
  // The points a wave room holds, by the wall each stands before; packs name them.
  static constexpr std::array<const char*, 4> kPointNames{"WavePointNorth", "WavePointEast", "WavePointSouth",
                                                          "WavePointWest"};
  static void RegisterTemplate();
  // Master: the waves of that spawn list in a room cell of width by length (world units). Its
  // creation data starts with the cell id and the level seed.
  static engine::GameObject* Create(engine::Vector3 position, std::int32_t cellId, std::int32_t levelSeed,
                                    const std::string& spawnList, engine::Vector2 size);
  // The cached instance, else the scene's one.
  static MobSpawner* Get();

  // Set by the scene before Start; no start trigger starts the first wave at once.
  void SetWaves(std::vector<MobWave> waves) { waves_ = std::move(waves); }
  void SetTriggers(dungeon::Trigger* startTrigger, dungeon::Trigger* runTriggerWhenEnd);
  dungeon::Trigger* startTrigger() const { return startTrigger_.get(); }
  dungeon::Trigger* runTriggerWhenEnd() const { return runTriggerWhenEnd_.get(); }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;
  void Start() override;
  void OnDestroy() override;
  // The start trigger's listener; its argument is not used.
  void StartByTrigger(std::int32_t unused);
  // A new master goes on with the wave the last one ran: its living mobs, else the wave routine.
  void TakeOver(const std::vector<player::Health*>& living);
  // Another client is master now: this copy stops spawning and following its mobs.
  void Release();

  // The room cell it stands in; -1 for none.
  std::int32_t cellId() const { return cellId_; }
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
  void Follow(player::Health& health);
  void OnMobDie(player::Health* health);
  void UnhookAll();

  engine::Ref<dungeon::Trigger> startTrigger_;
  engine::Ref<dungeon::Trigger> runTriggerWhenEnd_;
  std::vector<MobWave> waves_;
  int currWawe_ = 0;
  std::vector<WaveMob> currentWaveMobs_;
  bool spawning_ = false;
  std::int32_t cellId_ = -1;
};

}  // namespace mobs
