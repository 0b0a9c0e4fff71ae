#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/Room.h"
#include "src/dungeon/build/AddEnymiesSpawnPoints.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/core/data/EliteMobsList.h"
#include "tests/support/NetFixture.h"

namespace {

using dungeon::Room;
using mobs::MobSpawnerArea;

TEST(RoomFeatureText, ReadsTheNumbersAndSkipsTheOtherParts) {
  const struct {
    std::string text;
    std::vector<int> nums;
  } cases[] = {
      {"2:x:5", {2, 5}}, {"", {}}, {"7", {7}}, {"1::3", {1, 3}}, {"4:", {4}}, {"2147483648:-2", {-2}}, {"3a:6", {6}},
  };
  for (const auto& c : cases) EXPECT_EQ(Room::GetNumsFromData(c.text), c.nums) << '"' << c.text << '"';
  EXPECT_EQ(Room::GetStringData({2, 5}), "2:5");
  EXPECT_EQ(Room::GetStringData({}), "");
  EXPECT_EQ(Room::GetNumsFromData(Room::GetStringData({9, 0, 12})), (std::vector<int>{9, 0, 12}));
}

// Two clients (client 0 the master) in a run room of one world, each with the level's room.
class RoomElites : public ::testing::Test {
 protected:
  void Start(int world) {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [world] {
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        core::WorldsData::SetWorldNumber(world);
        core::WorldsData::SetCurrentWorldNumber(world);
        MobSpawnerArea::RegisterTemplate();
        engine::GameObject::Create("Room").AddComponent<Room>();
      });
    }
  }
  // The master makes the level's constant areas, numbered from 1, with their wave areas.
  std::vector<std::int32_t> MakeAreas() {
    return f.In(0, [] {
      std::vector<std::int32_t> ids;
      for (int n = 1; n <= dungeon::AddEnymiesSpawnPoints::kSpawnAreas; ++n) {
        const auto made = MobSpawnerArea::CreatePair(engine::Vector3(40.0f * n, 0, 0), n, 1, "World0Mobs", 8.0f);
        ids.push_back(made.first->GetComponent<realtime::NetworkView>()->viewID());
      }
      return ids;
    });
  }
  MobSpawnerArea* Area(int i, std::int32_t id) {
    return f.In(i, [id] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(id);
      return view ? view->GetComponent<MobSpawnerArea>() : nullptr;
    });
  }
  bool Written(int i, const std::string& key) {
    return f.In(i, [&] { return realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), key) != nullptr; });
  }
  // Which areas hold an elite on client i, once each of them is there.
  std::vector<bool> Elites(int i, const std::vector<std::int32_t>& ids) {
    std::vector<bool> elites;
    for (const std::int32_t id : ids) elites.push_back(f.In(i, [&] { return Area(i, id)->IsEliteSpawner(); }));
    return elites;
  }

  testing_support::NetFixture f;
};

TEST_F(RoomElites, EveryClientGivesTheMastersEliteChoiceToTheAreasAsTheyCome) {
  Start(2);
  ASSERT_TRUE(f.RunUntil([&] { return Written(1, Room::isEliteKey); }));
  const std::vector<std::int32_t> ids = MakeAreas();
  ASSERT_TRUE(f.RunUntil([&] { return Area(1, ids.back()) && Area(1, ids.back())->waveArea(); }));
  f.world.RunFor(0.5);
  const std::vector<bool> master = Elites(0, ids);
  EXPECT_EQ(Elites(1, ids), master);
  // Two or three of the three areas: distinct ones, each written under its number.
  const int count = static_cast<int>(std::count(master.begin(), master.end(), true));
  EXPECT_GE(count, 2);
  EXPECT_LE(count, 3);
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    EXPECT_EQ(Written(1, Room::elitMobSpawner + n), master[k]) << "area " << n;
    EXPECT_EQ(Written(1, Room::elitFeatures + n), master[k]) << "area " << n;
    // The wave area spawns its constant area's elite.
    EXPECT_EQ(f.In(1, [&] { return Area(1, ids[k])->waveArea()->IsEliteSpawner(); }), master[k]);
  }
}

// The level's first three areas are met first; its later ones still take the two or three elites.
TEST_F(RoomElites, TheFirstWorldsKeepTheirFirstThreeAreasFreeOfElitesAndPutThemInTheLaterOnes) {
  Start(0);
  ASSERT_TRUE(f.RunUntil([&] { return Written(1, Room::isEliteKey); }));
  const std::vector<std::int32_t> ids = MakeAreas();
  ASSERT_GT(ids.size(), 3u) << "a level of the first worlds has areas after its first three";
  ASSERT_TRUE(f.RunUntil([&] { return Area(1, ids.back()) && Area(1, ids.back())->waveArea(); }));
  f.world.RunFor(0.5);
  const std::vector<bool> master = Elites(0, ids);
  EXPECT_EQ(Elites(1, ids), master);
  EXPECT_EQ(std::vector<bool>(master.begin(), master.begin() + 3), std::vector<bool>(3, false));
  const int count = static_cast<int>(std::count(master.begin() + 3, master.end(), true));
  EXPECT_GE(count, 2);
  EXPECT_LE(count, 3);
}

// The tournament's one room takes no constant areas: its elites are drawn for none, though the
// choice is written as made. A later world is played, where any area could take one.
TEST_F(RoomElites, TheTournamentsLevelDrawsNoElitesForAreasItNeverMakes) {
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] { engine::GameObject::Create("Searcher").AddComponent<net::GameSearcher>().SetTournament(true); });
  }
  Start(2);
  ASSERT_TRUE(f.RunUntil([&] { return Written(1, Room::isEliteKey); }));
  for (int n = 1; n <= dungeon::AddEnymiesSpawnPoints::kSpawnAreas; ++n) {
    EXPECT_FALSE(Written(1, Room::elitMobSpawner + std::to_string(n))) << "area " << n;
    EXPECT_FALSE(Written(1, Room::elitFeatures + std::to_string(n))) << "area " << n;
  }
}

// The chunk levels of the expedition and the trials in the first world: their elites may take any
// of the level's areas, the first three too.
TEST_F(RoomElites, TheExpeditionsChunkLevelsOfTheFirstWorldsPlaceElitesFromTheirFirstArea) {
  for (int i = 0; i < 2; ++i) f.In(i, [] { run::GameModeController::SetExpeditionMode(); });
  Start(0);
  constexpr int kAreas = 3;
  f.In(0, [] {
    Room* room = engine::FindObjectOfType<Room>();
    room->SetChunkElites(core::EliteMobsList::Get(), kAreas);
    room->SetEliteMobs();
  });
  ASSERT_TRUE(f.RunUntil([&] { return Written(1, Room::isEliteKey); }));
  int written = 0;
  for (int n = 1; n <= kAreas; ++n) written += Written(1, Room::elitMobSpawner + std::to_string(n)) ? 1 : 0;
  EXPECT_GE(written, core::EliteMobsList::Get().minCount);
}

}  // namespace
