#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
struct DungeonCreateEventArgs;
}
namespace effects {
class Powerup;
struct OnPowerupPickupEventArgs;
}  // namespace effects

namespace run {

// Scatters a level's power-ups over its spawn points as each level is built, or, for a resumed
// run, puts back the ones still lying when it broke off; drops each one the local hero takes from
// the in-run save. Local to each client.
class Powerups final : public engine::Component {
 public:
  struct SpawnPoint {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1, 0, 0, 0};
  };
  // A spawn point and a template, by index in spawnPoints and prefabs.
  using Placement = std::pair<int, int>;

  // How many are placed, drawn uniformly from min to max, both included.
  int min = 3;
  int max = 3;

  void SetSpawnPoints(std::vector<SpawnPoint> points) { spawnPoints_ = std::move(points); }
  void SetPrefabs(std::vector<std::string> prefabs) { prefabs_ = std::move(prefabs); }

  // The draws of one fresh level: no point and no template twice, so placing stops when either
  // runs out.
  std::vector<Placement> Draw(engine::Rng& random) const;
  // A fresh level: draws from its own generator on the level's seed, and saves the set.
  void PlaceNew(std::uint32_t levelSeed);
  // A resumed run: the saved set, each on its point's rotation; entries naming a point or a
  // template the level lacks are logged and skipped.
  void Restore();
  // Takes down what lies from the last level.
  void Clear();
  // Those still lying, in placing order.
  const std::vector<engine::Ref<effects::Powerup>>& powerups() const { return powerups_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDungeonCreated(dungeon::DungeonCreateEventArgs* const& args);
  void OnPowerupPickup(effects::OnPowerupPickupEventArgs* const& args);
  void Spawn(int point, int prefab, engine::Quaternion rotation);
  void Save() const;

  std::vector<SpawnPoint> spawnPoints_;
  std::vector<std::string> prefabs_;
  std::vector<engine::Ref<effects::Powerup>> powerups_;
  bool builtOnce_ = false;
  core::Subscriptions subs_;
};

}  // namespace run
