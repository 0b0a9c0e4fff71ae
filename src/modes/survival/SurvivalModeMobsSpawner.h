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
#include "src/dungeon/build/ExpeditionMobData.h"
#include "src/modes/timemode/TimeModeData.h"

namespace engine {
class GameObject;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
}

namespace modes {

// The survival level's waves: each counted down second by second (cut to 10 s once the field is
// clear), then spawned pack by pack in the spawn rectangle around the spawner, with the elites and
// mini-bosses of its index. After the jinn's wave is cleared a jinn comes and the countdown waits
// for it; once the last wave is gone the level is won. The level runs offline, so this client is
// the master and makes every mob; no remote call is sent.
class SurvivalModeMobsSpawner final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 941;
  static constexpr float kClearCountdown = 10.0f;
  static constexpr float kSpawnWaveDelay = 1.5f;
  static constexpr float kMaxMobSpeed = 5.5f;
  static constexpr float kEndWaveSoundDelay = 0.25f;
  static constexpr int kJinnId = 1;

  static SurvivalModeMobsSpawner* Get();

  void Awake() override;
  void OnDestroy() override;

  void SetSpawnArea(float width, float height) {
    spawnAreaWidth_ = width;
    spawnAreaHeight_ = height;
  }
  int GetWavesPassed() const { return wavesPassed_; }
  int GetMobsKilled() const { return mobsKilled_; }
  const std::vector<int>& GetFeaturesNumbers() const { return elitesFeaturesNumbers_; }
  float wavespawnDelay() const { return wavespawnDelay_; }
  int mobsCountInWave() const { return mobsCountInWave_; }
  bool isJinnSpawned() const { return isJinnSpawned_; }
  bool isJinnActive() const { return isJinnActive_; }

  // One networked mob with the spawner's creation data; none, logged, when it cannot be made.
  engine::GameObject* SpawnMob(const std::string& templateName, const std::optional<core::MobSpawnConfig>& config,
                               engine::Vector3 position, engine::Quaternion rotation, int level);
  engine::Vector3 GetPositionInArea() const;

 private:
  void OnJihnInteractEnd(const int& id);
  void OnMobDie(player::MobHealth* mob, std::int32_t killerViewId);
  engine::Routine SpawnWaves();
  engine::Routine SpawnPacks(std::vector<dungeon::MobGroupExpedition> packs);
  engine::Routine SpawnMobs(dungeon::MobGroupExpedition pack);
  engine::Routine EndWaveSound();
  engine::Routine WaitAndSendWin();
  void SpawnWave(int wave);
  void SpawnSpecial(std::vector<TimeModeElite>& from, int level);
  void SpawnJinn();
  bool FieldClear() const;

  float spawnAreaWidth_ = 20.0f;
  float spawnAreaHeight_ = 6.0f;
  engine::Ref<realtime::NetworkView> view_;
  std::vector<dungeon::MobsDataExpedition> wavesList_;
  int mobsLevel_ = 0;
  int mobsKilled_ = 0;
  float wavespawnDelay_ = 0.0f;
  int mobsCountInWave_ = 0;
  int wavesPassed_ = 0;
  std::vector<int> elitesFeaturesNumbers_;
  std::vector<TimeModeElite> elites_;
  std::vector<TimeModeElite> miniBosses_;
  std::vector<int> eliteWaves_;
  std::vector<int> minibossesWaves_;
  int jinnWaveNumber_ = 0;
  int jinnsInteractNumbers_ = 0;
  bool isJinnSpawned_ = false;
  bool isJinnActive_ = false;
  std::uint64_t deathHandler_ = 0;
  core::Subscriptions subs_;
};

}  // namespace modes
