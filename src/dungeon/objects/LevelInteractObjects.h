#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/ores/OreTemplates.h"

namespace engine {
class GameObject;
namespace grid {
class GridDungeonModel;
}
}  // namespace engine
namespace core {
struct InteractPoint;
}

namespace dungeon {

class GoldOre;
struct DungeonCreateEventArgs;

// Puts the level's ores and possibly one chest on its points as each level is built, or, for a
// resumed run, puts back the ones saved; follows the ores mined and the chests opened and keeps the
// in-run save up to date. Local to each client.
class LevelInteractObjects final : public engine::Component {
 public:
  struct SpawnPoint {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1, 0, 0, 0};
  };
  enum class OreSize : int { small = 0, middle = 1, big = 2 };
  struct PlannedOre {
    int point = 0;
    OreSize size = OreSize::small;
    bool gold = true;
  };
  struct Layout {
    std::vector<PlannedOre> ores;
    int chestPoint = -1;  // none
  };

  static constexpr float kChestChance = 0.5f;
  static constexpr const char* kFirstLevelChestKey = "FirstLevelChest";

  float bigOreChance = 0.15f;
  float middleOreChance = 0.35f;
  int minGoldOres = 3, maxGoldOres = 5;
  int minItemResourceOres = 3, maxItemResourceOres = 5;
  static constexpr const char* kLevelChestTemplate = "LevelChest";
  std::string oreTemplate = OreTemplates::kGoldOre;
  std::string itemResourceOreTemplate = OreTemplates::kItemResourceOre;
  std::string chestTemplate = kLevelChestTemplate;

  OreSize ChooseSize(float draw) const;
  // The draws of one fresh level over pointCount points. Placing stops when the points run out.
  Layout DrawLayout(engine::Rng& random, int pointCount) const;
  // The level's points in the built rooms; none when the level has no rooms.
  static std::vector<SpawnPoint> ResolvePoints(const std::vector<core::InteractPoint>& points,
                                               const engine::grid::GridDungeonModel& model);

  static bool IsFirstChestOpened();
  static void SetFirstChestOpened();

  void SetSpawnPoints(std::vector<SpawnPoint> points) { spawnPoints_ = std::move(points); }
  // A fresh level: draws from its own generator on the level's seed, the same on every client.
  void SpawnNew(std::uint32_t levelSeed);
  // A resumed run: the saved ores and chests; entries naming a point the level lacks are skipped.
  void SpawnLoaded();
  // Takes down what stands from the last level.
  void Clear();

  const std::map<int, engine::Ref<GoldOre>>& orePoints() const { return orePoints_; }
  const std::vector<int>& chestsPoints() const { return chestsPoints_; }
  const std::vector<int>& openChests() const { return openChests_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDungeonCreated(DungeonCreateEventArgs* const& args);
  void OnGoldOreCollected(const std::int32_t& point);
  void OnLevelChestCollected(const int& point);
  GoldOre* SpawnOre(const std::string& templ, int point, OreSize size);
  void SpawnChest(int point, bool opened);
  void SaveOres() const;
  void SaveChests() const;

  std::vector<SpawnPoint> spawnPoints_;
  std::map<int, engine::Ref<GoldOre>> orePoints_;
  std::vector<int> chestsPoints_;
  std::vector<int> openChests_;
  std::vector<engine::Ref<engine::GameObject>> placed_;
  bool builtOnce_ = false;
  core::Subscriptions subs_;
};

}  // namespace dungeon
