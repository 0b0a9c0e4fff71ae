#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "src/core/data/MobSpawnConfig.h"

namespace engine {
class GameObject;
}

namespace eventmodes {

// The survival level's wave spawner (Singleton<LastStandMobSpawner>): mobs that others call in
// while a wave is spawning count in that wave.
class LastStandMobSpawner final : public engine::Component {
 public:
  void SetCanSpawn(bool canSpawn) { canSpawn_ = canSpawn; }
  bool canSpawn() const { return canSpawn_; }
  int waveMobsCount() const { return waveMobsCount_; }

  // Master: while spawning is allowed, one more mob of the current wave; none otherwise.
  engine::GameObject* SpawnAdditionalMob(const std::string& templateName, const std::optional<core::MobSpawnConfig>& config,
                                         engine::Vector3 position, engine::Quaternion rotation, int level);

 private:
  bool canSpawn_ = false;
  int waveMobsCount_ = 0;
};

}  // namespace eventmodes
