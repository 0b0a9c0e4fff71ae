#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/EliteMobsList.h"
#include "src/core/events/Subscriptions.h"

namespace mobs {
class MobSpawnerArea;
}
namespace mobskills {
class BossSpawner;
}

namespace dungeon {

struct DungeonCreateEventArgs;

// A room of the generated dungeon. Each layout build puts the boss arena in its end room, and the
// room sets the arena up with the world's boss list and the elites (not in expeditions and trials).
// A party leader's room also carries the party's mob coefficients. The master chooses which of the
// level's spawn areas, by number, hold an elite or a miniboss and writes the choice to the room
// properties; every client gives each area its choice as the area comes, and a later level in
// the same run room reapplies it.
class Room : public engine::Component {
 public:
  // The end room's arena number: its room-property keys end in it.
  static constexpr int kArenaNumber = 1;
  static constexpr const char* isEliteKey = "isElite";
  static constexpr const char* elitMobSpawner = "elitSpawner_";
  static constexpr const char* elitFeatures = "elitFeatures_";
  static constexpr const char* isMinibossKey = "isMiniboss";
  static constexpr const char* minibossSpawner = "minibossSpawner_";

  // Feature numbers joined by ":"; reading keeps, in order, the parts that are 32-bit ints.
  static std::vector<int> GetNumsFromData(const std::string& data);
  static std::string GetStringData(const std::vector<int>& nums);

  void Awake() override;
  // The level exists: the master opens its run room, which was created closed.
  void Start() override;
  void OnDestroy() override;

  mobskills::BossSpawner* arena() const { return arena_.get(); }
  void SetEliteMobs();
  void SetMinibosses();
  // A chunk level's elite list and the number of its spawn areas (numbered from 1), in place of the
  // authored list and the grid level's areas; SetEliteMobs then chooses among them.
  void SetChunkElites(core::EliteMobsList list, int areaCount);

 private:
  const core::EliteMobsList& EliteList() const;
  std::vector<int> AreaNumbers() const;
  void SetUpSpawners();
  void OnSpawnArea(mobs::MobSpawnerArea* const& area);
  // The stored choice for that area; false while the room properties do not hold it yet.
  bool ApplyElite(mobs::MobSpawnerArea& area) const;
  bool ApplyMiniboss(mobs::MobSpawnerArea& area) const;
  void ApplyAll(bool elites) const;
  engine::Routine WaitAndSet(bool elites);
  void OnDungeonCreate(DungeonCreateEventArgs* const& args);
  void WritePartyCoefs();

  engine::Ref<mobskills::BossSpawner> arena_;
  std::vector<engine::Ref<mobs::MobSpawnerArea>> constSpawners_;
  engine::Coroutine waitElite_, waitMiniboss_;
  std::vector<int> eliteNumbers_;  // the master's draw, before its writes come back
  std::optional<core::EliteMobsList> chunkElites_;
  int chunkAreas_ = 0;
  core::Subscriptions subs_;
};

}  // namespace dungeon
