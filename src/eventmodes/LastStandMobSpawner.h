#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/LastStandGameEventData.h"

namespace engine {
class GameObject;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
struct RoomPlayer;
}  // namespace realtime

namespace eventmodes {

// The last stand's waves: from the moment everyone is ready until the time is over, the master
// spawns the event's waves in the order every client draws from the room's "seed", each once the
// previous one is dead, round and round. What a new master needs to go on is in the room.
class LastStandMobSpawner final : public engine::Component {
 public:
  // The spawner's view, the same on every client; its id goes into every mob's creation data.
  static constexpr std::int32_t kSceneViewId = 949;
  static constexpr float kFirstWaveDelay = 5.0f;
  static constexpr float kAfterWaveDelay = 2.0f;
  static constexpr float kNextWaveDelay = 5.0f;
  static constexpr float kSpawnDistance = 20.0f;
  static constexpr float kSampleDistance = 5.0f;
  static constexpr int kPositionTries = 360;
  static constexpr float kEndDelay = 1.0f;

  static LastStandMobSpawner* Get();

  void Awake() override;
  void OnDestroy() override;

  bool canSpawnMobs() const { return canSpawnMobs_; }
  int mobsCountInWave() const { return mobsCountInWave_; }
  int mobsLevel() const { return mobsLevel_; }
  std::size_t trackedMobs() const { return mobs_.size(); }
  // The wave list in the order this client last drew.
  const std::vector<LastStandMobsWave>& waves() const { return waves_; }

  // Master: while the waves run, one more mob the current wave waits for; none otherwise.
  engine::GameObject* SpawnAdditionalMob(const std::string& templateName, const std::optional<core::MobSpawnConfig>& config,
                                         engine::Vector3 position, engine::Quaternion rotation, int level);

 private:
  void OnAllPlayersReady();
  void OnTimeOver();
  void OnMasterChanged(const realtime::RoomPlayer& master);
  void OnMobDie(player::MobHealth* mob, std::int32_t killerViewId);
  void StopRoutines();
  void Track(player::MobHealth& mob);
  engine::GameObject* Spawn(const std::string& templateName, const std::optional<core::MobSpawnConfig>& config,
                            engine::Vector3 position, engine::Quaternion rotation, int level);
  engine::Vector3 SpawnPosition() const;
  engine::Routine WaveRoutine();
  engine::Routine PackRoutine(std::string templateName, int count);
  engine::Routine AnnounceEnd();

  engine::Ref<realtime::NetworkView> view_;
  std::vector<LastStandMobsWave> waves_;
  std::vector<engine::Ref<player::MobHealth>> mobs_;
  engine::Coroutine waveRoutine_;
  engine::Coroutine packRoutine_;
  std::uint64_t deathHandler_ = 0;
  int mobsLevel_ = 0;
  int mobsCountInWave_ = 0;
  bool canSpawnMobs_ = false;
  core::Subscriptions subs_;
};

}  // namespace eventmodes
