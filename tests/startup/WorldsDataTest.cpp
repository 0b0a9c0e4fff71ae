/*
 * Checks how world progress is clamped, stored and read back, and how a worlds document is parsed
 * into pool sets and menu fields. The progress tests enter a client's context and load a store for
 * an account, then call the static setters and check both the queued keys and the getters. The
 * parsing tests build documents in memory and read them through DataReader, which either gives a
 * WorldsData or throws. Worlds are numbered 0 to 7, so the highest valid index is one below the
 * count of eight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/pools/Pool.h"
#include "src/core/pools/PoolsManager.h"
#include "src/progression/WorldsData.h"
#include "tests/support/WrittenKeys.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::WorldsData;
using engine::Json;

// One row: the store's content before the write, the call itself, then the keys written and the
// three numbers read back. A hardmode of -1 is what the getter gives when no hard-mode world is
// stored.
struct WorldWriteCase {
  const char* name;
  Json prefs;
  std::function<void()> write;
  std::vector<std::string> written;  // keys written, in write order
  int world;
  int current;
  int hardmode;
};

TEST(WorldsDataTest, ProgressWritesAreClampedAndOnlyChangesAreWritten) {
  // An unlock moves the current world along only when it changes the unlocked one: 9 is clamped to
  // 7 and writes both keys, while 3 over a stored 3 writes neither and leaves the current world at
  // 1. The clamped value is what counts as a change, so -3 on a fresh account becomes 0, equals
  // the default and is not written.
  const WorldWriteCase cases[] = {
      {"unlocking past the last world stores 7 and selects it", Json::object(), [] { WorldsData::SetWorldNumber(9); },
       {"WorldNumber", "CurrentLevelNumber"}, 7, 7, -1},
      {"a negative unlock on a fresh account writes nothing", Json::object(), [] { WorldsData::SetWorldNumber(-3); },
       {}, 0, 0, -1},
      {"a negative unlock stores 0 and selects it", {{"WorldNumber", 2}, {"CurrentLevelNumber", 2}},
       [] { WorldsData::SetWorldNumber(-3); }, {"WorldNumber", "CurrentLevelNumber"}, 0, 0, -1},
      {"the unlocked world again leaves a lower current world", {{"WorldNumber", 3}, {"CurrentLevelNumber", 1}},
       [] { WorldsData::SetWorldNumber(3); }, {}, 3, 1, -1},
      {"the current world stops at the unlocked one", {{"WorldNumber", 2}},
       [] { WorldsData::SetCurrentWorldNumber(5); }, {"CurrentLevelNumber"}, 2, 2, -1},
      {"a negative current world becomes 0", {{"WorldNumber", 2}, {"CurrentLevelNumber", 1}},
       [] { WorldsData::SetCurrentWorldNumber(-1); }, {"CurrentLevelNumber"}, 2, 0, -1},
      {"the same current world writes nothing", {{"WorldNumber", 2}, {"CurrentLevelNumber", 1}},
       [] { WorldsData::SetCurrentWorldNumber(1); }, {}, 2, 1, -1},
      {"opening hard mode writes its key", Json::object(), [] { WorldsData::SetHardmodeMapNumber(0); },
       {"HardmodeMapNumber"}, 0, 0, 0},
      {"the same hard-mode world writes nothing", {{"HardmodeMapNumber", 0}},
       [] { WorldsData::SetHardmodeMapNumber(0); }, {}, 0, 0, 0},
      {"hard mode past the last world stores 7", {{"HardmodeMapNumber", 3}},
       [] { WorldsData::SetHardmodeMapNumber(12); }, {"HardmodeMapNumber"}, 0, 0, 7},
      {"a stored hard-mode world above 7 reads as 7", {{"HardmodeMapNumber", 12}}, [] {}, {}, 0, 0, 7},
  };
  for (const WorldWriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps the stored values and queued writes of one row out of the
    // next.
    testing_support::TestWorld world{1};
    engine::ContextScope scope{world.client(0)};
    testing_support::LoadStore("a", c.prefs);
    c.write();
    // The order counts: an unlock queues WorldNumber ahead of CurrentLevelNumber.
    EXPECT_EQ(testing_support::WrittenKeys(), c.written);
    EXPECT_EQ(WorldsData::GetWorldNumber(), c.world);
    EXPECT_EQ(WorldsData::GetCurrentWorldNumber(), c.current);
    EXPECT_EQ(WorldsData::GetHardmodeMapNumber(), c.hardmode);
  }
}

TEST(WorldsDataTest, NewHardmodeMapIsWrittenOnlyWhenItChanges) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a");
  // An absent key already reads as 0, so setting 0 is no change.
  WorldsData::SetNewHardmodeMap(0);
  EXPECT_TRUE(testing_support::WrittenKeys().empty());
  EXPECT_FALSE(WorldsData::IsNewHardmodeMap());
  WorldsData::SetNewHardmodeMap(1);
  EXPECT_TRUE(WorldsData::IsNewHardmodeMap());
  ASSERT_EQ(testing_support::WrittenKeys(), std::vector<std::string>{"NewHardmodeMap"});
  // A second 1 adds no write: the queue still holds the first one only.
  engine::ClientStatic<backend::NetworkPrefsState>().networkPrefsQueue->Clear();
  WorldsData::SetNewHardmodeMap(1);
  EXPECT_TRUE(testing_support::WrittenKeys().empty());
}

TEST(WorldsDataTest, SwitchFlagIsDeviceLocalAndLastLevelIsWorldSeven) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  // World 7 is already unlocked here, so the later switch to 7 is not clamped down; with 6
  // current, the last-level check starts out false.
  testing_support::LoadStore("a", {{"WorldNumber", 7}, {"CurrentLevelNumber", 6}});
  EXPECT_FALSE(WorldsData::CanSwitchToNextMap());
  WorldsData::SetCanSwitchToNextMap(1);
  EXPECT_TRUE(WorldsData::CanSwitchToNextMap());
  EXPECT_EQ(engine::DeviceSettings::GetInt("CanSwitchToNextMap"), 1);
  // The flag stays out of the account's store, so it does not follow the account to another
  // device.
  EXPECT_FALSE(NetworkPrefs::HasKey("CanSwitchToNextMap"));
  EXPECT_FALSE(WorldsData::IsLastLevel());
  WorldsData::SetCurrentWorldNumber(7);
  EXPECT_TRUE(WorldsData::IsLastLevel());
  EXPECT_EQ(WorldsData::GetWorldsCount(), 8);
}

TEST(WorldsDataTest, PoolSetsFollowTheCurrentWorld) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  // The unlocked and the current world differ, so the names below show that the current one, 3,
  // picks the pools and not the unlocked 5.
  testing_support::LoadStore("a", {{"WorldNumber", 5}, {"CurrentLevelNumber", 3}});
  const WorldsData& data = WorldsData::Get();
  ASSERT_EQ(data.worlds.size(), 8u);
  ASSERT_TRUE(data.GetPool() && data.GetEmptyPool() && data.tutorAndroidPool);
  EXPECT_EQ(data.GetPool()->name(), "World3PoolAndroid");
  EXPECT_EQ(data.GetEmptyPool()->name(), "World3Pool");
}

TEST(WorldsDataTest, APoolSetCopyDeclaresItsPoolsAndLeavesOutUnknownTemplates) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a");
  engine::TemplateRegistry::Get().Register("Skeleton", [](engine::GameObject&) {});
  const Json set = {{"name", "Set"}, {"pools", {{{"prefab", "Skeleton"}, {"count", 3}}, {{"prefab", "Missing"}}}}};
  Json doc = {{"tutorAndroidPool", set}, {"worlds", Json::array()}};
  // All eight worlds are needed, as a shorter list is refused; each carries the same set, so it
  // does not matter which world is current.
  for (int i = 0; i < 8; ++i) doc["worlds"].push_back({{"pool", set}, {"poolAndroid", set}});
  const WorldsData data = engine::DataReader(doc, "worlds.json").As<WorldsData>();
  engine::GameObject& copy = data.GetPool()->Instantiate();
  const auto* manager = copy.GetComponent<core::PoolsManager>();
  ASSERT_NE(manager, nullptr);
  // Of the two declared pools only Skeleton has a registered template, so one remains, with its
  // count of 3 kept.
  ASSERT_EQ(manager->pools().size(), 1u);
  EXPECT_EQ(manager->pools()[0]->poolName(), "Skeleton");
  EXPECT_EQ(manager->pools()[0]->size, 3);
}

TEST(WorldsDataTest, MalformedWorldsFilesAreRefused) {
  const Json set = {{"name", "Set"}, {"pools", {{{"prefab", "Skeleton"}}}}};
  const auto worlds = [&](int count, const Json& each) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(each);
    return list;
  };
  const Json world = {{"pool", set}, {"poolAndroid", set}};
  struct Case {
    const char* name;
    Json doc;
  };
  // Each row breaks a single rule and is otherwise well formed, so the exception can be put down
  // to that rule: seven worlds instead of eight, for instance, still come with a valid tutorial
  // set.
  const Case cases[] = {
      {"seven worlds", {{"tutorAndroidPool", set}, {"worlds", worlds(7, world)}}},
      {"no tutorial pool set", {{"worlds", worlds(8, world)}}},
      {"a negative count",
       {{"tutorAndroidPool", {{"name", "T"}, {"pools", {{{"prefab", "Skeleton"}, {"count", -1}}}}}},
        {"worlds", worlds(8, world)}}},
      {"a pool without a template", {{"tutorAndroidPool", {{"name", "T"}, {"pools", {{{"prefab", ""}}}}}},
                                     {"worlds", worlds(8, world)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(engine::DataReader(c.doc, "worlds.json").As<WorldsData>(), engine::DataError);
  }
}

TEST(WorldsDataTest, TheMenuFieldsAreReadAndMayBeAbsent) {
  // The pool entry has no count and is still read without an error, so count may be left out.
  const Json set = {{"name", "Set"}, {"pools", {{{"prefab", "Skeleton"}}}}};
  Json list = Json::array();
  list.push_back({{"pool", set},
                  {"poolAndroid", set},
                  {"worldName", "tkWorld0"},
                  {"sprite", "World0Icon"},
                  {"levelImage", "World0Preview"},
                  {"mapData", {{"mapImage", "World0Map"}}},
                  {"perks", {{{"mapNumber", 2}, {"icon", "PerkIcon"}}}},
                  {"loadingScreensPath", "LoadingScreens/World0"},
                  {"loadingBgPath", "LoadingBg/World0"}});
  // Starts at 1 because the full entry above is world 0; the rest carry the two pool sets only.
  for (int i = 1; i < WorldsData::worldsCount; ++i) list.push_back({{"pool", set}, {"poolAndroid", set}});
  const WorldsData data = engine::DataReader(Json{{"tutorAndroidPool", set}, {"worlds", list}}, "worlds.json").As<WorldsData>();
  const WorldsData::WorldData& first = data.worlds[0];
  EXPECT_EQ(first.worldName, "tkWorld0");
  EXPECT_EQ(first.sprite, "World0Icon");
  EXPECT_EQ(first.levelImage, "World0Preview");
  EXPECT_EQ(first.mapData.mapImage, "World0Map");
  ASSERT_EQ(first.perks.size(), 1u);
  EXPECT_EQ(first.perks[0].mapNumber, 2);
  EXPECT_EQ(first.loadingScreensPath, "LoadingScreens/World0");
  EXPECT_EQ(first.loadingBgPath, "LoadingBg/World0");
  const WorldsData::WorldData& bare = data.worlds[1];
  EXPECT_TRUE(bare.worldName.empty());
  EXPECT_TRUE(bare.mapData.mapImage.empty());
  EXPECT_TRUE(bare.perks.empty());
}

}  // namespace
