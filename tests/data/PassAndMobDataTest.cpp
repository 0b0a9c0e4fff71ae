/*
 * Checks the loaders and small lookups behind the battle pass, talents, mob spawns, loot and
 * rewards. Some tests read the shipped tables through their Get, while others feed short JSON
 * strings to a DataReader, so that defaults and faults can be pinned without a file. The last test
 * runs a list of broken fixtures and expects each to end in a DataError that carries the file name
 * and the exact path of the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/core/data/BattlePassGoldItems.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/data/stored/ABTestQuestsData.h"
#include "src/core/data/stored/MobsConfigsList.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/core/data/stored/TournamentWavesLists.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantDefinition.h"
#include "src/mobs/MobLooks.h"
#include "src/mobs/MobLoots.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/RewardsTable.h"
#include "tests/support/TestWorld.h"

namespace {

// Sets just the ID and the quality, the two things the filter test looks at; the other fields keep
// their defaults.
core::Item CatalogueItem(int id, core::ItemQuality quality) {
  core::Item item;
  item.ID = id;
  item.itemQuality = quality;
  return item;
}

TEST(GetAllUnlockedItems, LeavesOutOnlyTheBattlePassGoldItems) {
  using Q = core::ItemQuality;
  const core::ItemsMap map({CatalogueItem(1, Q::gold), CatalogueItem(2, Q::epic), CatalogueItem(3, Q::gold),
                            CatalogueItem(4, Q::common)});
  // The pass lists gold item 3 and, by mistake, the epic item 2, which stays.
  const std::vector<const core::Item*> pass{&map.Item(2), &map.Item(1)};
  // The pass was filled by place in the catalogue, not by ID: Item(2) is the item with ID 3 and
  // Item(1) the one with ID 2. Gold item 3 goes, epic item 2 stays though listed, and gold item 1
  // stays because the pass doesn't list it. That leaves 1, 2 and 4, in catalogue order.
  const auto unlocked = map.GetAllUnlockedItems(pass);
  ASSERT_EQ(unlocked.size(), 3u);
  EXPECT_EQ(unlocked[0]->ID, 1);
  EXPECT_EQ(unlocked[1]->ID, 2);
  EXPECT_EQ(unlocked[2]->ID, 4);
  // With an empty pass nothing is filtered, not even the gold items.
  EXPECT_EQ(map.GetAllUnlockedItems({}).size(), 4u);
}

// Called without a list, the lookup must take the shipped pool. The sizes differ by exactly the
// pool's size only when its entries are distinct gold items of the catalogue; a repeated entry
// would be subtracted twice but removed once.
TEST(GetAllUnlockedItems, TheShippedCatalogueDropsTheShippedPassPool) {
  const auto& pool = core::BattlePassGoldItems::Get().goldItems;
  // With an empty pool the checks below would pass without testing anything.
  ASSERT_FALSE(pool.empty());
  const auto unlocked = core::ItemsMap::Get().GetAllUnlockedItems();
  EXPECT_EQ(unlocked.size(), core::ItemsMap::Get().GetAllItems().size() - pool.size());
  for (const core::Item* item : pool) EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), item), 0) << item->name;
}

// By the time AddComponent returns, the component must be reachable as the singleton and hold the
// pool. The pools are compared in order, not just by size.
TEST(BattlePassData, HoldsTheAuthoredGoldPool) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  core::GlobalEventManager::Get();
  auto& data = engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
  EXPECT_EQ(engine::Singleton<progression::BattlePassData>::Get(), &data);
  EXPECT_EQ(data.goldItems(), core::BattlePassGoldItems::Get().goldItems);
}

// A talent's value is its bought level, kept in the device settings under "__talants__" plus its
// name. The next value is one more, but never above maxCount: with 1 bought it is 2, with 3 of 3
// bought it stays 3.
TEST(TalantDefinition, ValuesComeFromTheBoughtLevel) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  core::TalantDefinition talent;
  talent.name = "TalentHealth";
  talent.maxCount = 3;
  struct Case {
    int stored;  // -1: nothing bought yet
    int current;
    int next;
  };
  // The case with nothing stored has to run first: it writes no level, so after another case it
  // would read that case's value.
  for (const Case c : {Case{-1, 0, 1}, Case{1, 1, 2}, Case{3, 3, 3}}) {
    if (c.stored >= 0) engine::DeviceSettings::SetInt("__talants__TalentHealth", c.stored);
    EXPECT_EQ(talent.GetCurrentTalentValue(), c.current) << c.stored;
    EXPECT_EQ(talent.GetNextTalantValue(), c.next) << c.stored;
  }
}

// Pins what a record holds when the JSON leaves a field out: a mob may spawn and has no config, a
// group's spawnTime is 1, a loot row counts 1, and a wave is active with an empty spawn point.
TEST(SpawnRecords, DefaultsWhenNotAuthored) {
  const engine::Json json = engine::Json::parse(R"({"lists": [{"name": "L", "mobs": [{"mobPrefab": "SkeletonMob",
      "wave": {"mobsWaves": [{"packsGroup": [{"pack": [{"prefab": "SkeletonMob", "count": 2}]}]}]}}]}]})");
  const auto lists = engine::DataReader(json, "s.json").As<core::MobsSpawnLists>();
  const core::MobSpawnData& mob = lists.Find("L")->mobs.at(0);
  EXPECT_TRUE(mob.canSpawn);
  EXPECT_FALSE(mob.config.has_value());
  const mobs::MobGroup& group = mob.wave->mobsWaves.at(0).packsGroup.at(0).pack.at(0);
  EXPECT_FLOAT_EQ(group.spawnTime, 1.0f);
  EXPECT_FALSE(group.config.has_value());
  // An unknown name gives null rather than an exception, so a caller has to test the result.
  EXPECT_EQ(lists.Find("Other"), nullptr);

  const engine::Json loot = engine::Json::parse(R"({"tables": [{"name": "T", "loot": [{"lootObject": "Key", "chance": 0.5}]}]})");
  EXPECT_EQ(engine::DataReader(loot, "l.json").As<core::MobLoots>().Find("T")->loot.at(0).count, 1);

  const engine::Json waves = engine::Json::parse(R"({"tournamentWaves": [{"name": "W", "waves": [
      {"packs": [{"groups": [{"prefab": "SkeletonMob", "count": 1}]}]}]}]})");
  const auto sets = engine::DataReader(waves, "t.json").As<core::TournamentWavesLists>();
  const mobs::MobWave& wave = sets.Find("W")->waves.at(0);
  EXPECT_TRUE(wave.isActive);
  EXPECT_TRUE(wave.packs.at(0).spawnPoint.empty());
}

// Each malformed fixture fails its loader with the file and the field that is at fault.
TEST(PassAndMobLoaders, RejectMalformedEntriesNamingTheField) {
  struct Case {
    const char* json;
    std::function<void(const engine::DataReader&)> load;
    const char* field;
  };
  // These three loaders serve several cases. The table they read is dropped, as the test is about
  // the exception.
  const auto spawnLists = [](const engine::DataReader& r) { r.As<core::MobsSpawnLists>(); };
  const auto loots = [](const engine::DataReader& r) { r.As<core::MobLoots>(); };
  const auto rewards = [](const engine::DataReader& r) { r.As<core::RewardsTable>(); };
  // The field shows how precisely a loader must point. A bad entry is named by its index: of two
  // equal gold items the second is at fault, goldItems[1], and likewise tables[1].name for a
  // repeated table name. A fault of a whole list names the list: two rewards against one premium
  // reward give premiumRewards, and a set whose one wave is inactive gives waves. A chest or item
  // reward that names none gives the absent field.
  const Case cases[] = {
      {R"({"goldItems": ["tkTombRingRare"]})", [](const engine::DataReader& r) { r.As<core::BattlePassGoldItems>(); },
       "goldItems[0]"},
      {R"({"goldItems": ["tkNoSuchItem"]})", [](const engine::DataReader& r) { r.As<core::BattlePassGoldItems>(); },
       "goldItems[0]"},
      {R"({"goldItems": ["tkTombRingGold", "tkTombRingGold"]})",
       [](const engine::DataReader& r) { r.As<core::BattlePassGoldItems>(); }, "goldItems[1]"},
      {R"({"configs": [{"quests": [{"questType": "KillDragons", "reward": 1, "rewardSpetial": 2, "maxProgress": 3}]}]})",
       [](const engine::DataReader& r) { r.As<core::ABTestQuestsData>(); }, "configs[0].quests[0].questType"},
      {R"({"configs": [{"quests": [{"questType": "KillMobs", "reward": 1, "rewardSpetial": 2, "maxProgress": 0}]}]})",
       [](const engine::DataReader& r) { r.As<core::ABTestQuestsData>(); }, "configs[0].quests[0].maxProgress"},
      {R"({"tables": [{"name": "T", "loot": [{"lootObject": "Key", "chance": 1.5}]}]})", loots,
       "tables[0].loot[0].chance"},
      {R"({"tables": [{"name": "T", "loot": []}, {"name": "T", "loot": []}]})", loots, "tables[1].name"},
      {R"({"lists": [{"name": "L", "mobs": [{"mobPrefab": "M", "wave": {"mobsWaves": [{"packsGroup": [{"pack": []}]}]}}]}]})",
       spawnLists, "lists[0].mobs[0].wave.mobsWaves[0].packsGroup[0].pack"},
      {R"({"lists": [{"name": "L", "mobs": [{"mobPrefab": "M", "wave": {"mobsWaves": []}}]}]})", spawnLists,
       "lists[0].mobs[0].wave.mobsWaves"},
      {R"({"lists": [{"name": "L", "mobs": [{"mobPrefab": "M", "wave": {"mobsWaves": [{"packsGroup": [{"pack": [
          {"prefab": "M", "count": 0}]}]}]}}]}]})",
       spawnLists, "lists[0].mobs[0].wave.mobsWaves[0].packsGroup[0].pack[0].count"},
      {R"({"lists": [{"name": "L", "mobs": [{"mobPrefab": "M"}], "ambushes": [{"pack": []}]}]})", spawnLists,
       "lists[0].ambushes[0].pack"},
      {R"({"looks": [{"mob": "M", "parts": [{"name": "Wings", "shape": "cone"}]}]})",
       [](const engine::DataReader& r) { r.As<mobs::MobLooks>(); }, "looks[0].parts[0].shape"},
      {R"({"tournamentWaves": [{"name": "W", "waves": [{"isActive": false, "packs": []}]}]})",
       [](const engine::DataReader& r) { r.As<core::TournamentWavesLists>(); }, "tournamentWaves[0].waves"},
      {R"({"configs": [{"mob": "M", "config": {"health": -5}}]})",
       [](const engine::DataReader& r) { r.As<core::MobsConfigsList>(); }, "configs[0].config"},
      {R"({"worldsRewards": [{"rewards": [{"ID": 1}, {"ID": 2}], "premiumRewards": [{"rewardType": "gold", "count": 5}]}]})",
       rewards, "worldsRewards[0].premiumRewards"},
      {R"({"worldsRewards": [{"rewards": [{"ID": 1}], "premiumRewards": [{"rewardType": "chest", "count": 1}]}]})",
       rewards, "worldsRewards[0].premiumRewards[0].chest"},
      {R"({"worldsRewards": [{"rewards": [{"ID": 1}], "premiumRewards": [{"rewardType": "item", "count": 1}]}]})",
       rewards, "worldsRewards[0].premiumRewards[0].item"},
  };
  for (const Case& c : cases) {
    const engine::Json json = engine::Json::parse(c.json);
    // ADD_FAILURE records a fixture that loaded but doesn't leave the test, so the remaining cases
    // still run. An exception of another type isn't caught here and fails the test.
    try {
      c.load(engine::DataReader(json, "fixture.json"));
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.file(), "fixture.json");
      EXPECT_EQ(error.field(), c.field) << c.json << ": " << error.what();
    }
  }
}

}  // namespace
