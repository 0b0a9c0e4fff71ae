#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/modes/training/TrainingModeSpawnPoint.h"

namespace player {
class Health;
class MobHealth;
}  // namespace player
namespace realtime {
class NetworkView;
}

namespace modes {

// Keeps a mob at every point of the training level: each comes back respawnTime after it dies,
// for as long as the level stands. The training room holds only the local player, who makes them.
class TrainingModeMobsSpawner final : public engine::Component {
 public:
  // The spawner's view; its id goes into every mob's creation data.
  static constexpr std::int32_t kSceneViewId = 931;
  static constexpr int kMobLevel = 1;

  // Before Start.
  void SetSpawnPoints(std::vector<TrainingModeSpawnPoint> points) { spawnPoints_ = std::move(points); }
  const std::vector<TrainingModeSpawnPoint>& spawnPoints() const { return spawnPoints_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A networked mob of that template; its health, or none when it could not be made.
  player::MobHealth* SpawnMob(const std::string& templateName, const std::optional<core::MobSpawnConfig>& config,
                              engine::Vector3 position, engine::Quaternion rotation, int level);

 private:
  struct Watched {
    engine::Ref<player::MobHealth> health;
    std::uint64_t handler = 0;
  };
  void SpawnAtPoint(TrainingModeSpawnPoint& point);
  void OnMobDie(player::Health* health);
  engine::Routine RespawnAfter(std::size_t pointIndex);

  std::vector<TrainingModeSpawnPoint> spawnPoints_;
  engine::Ref<realtime::NetworkView> view_;
  std::vector<Watched> watched_;
};

}  // namespace modes
