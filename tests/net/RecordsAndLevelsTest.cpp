/*
 * Checks the connection record kept in the device settings, the typed reads of player properties
 * and the level data. The record tests publish problem events or write stored grades, then ask
 * whether the player may enter common rooms. They work inside one client's context scope, through
 * which the settings and the singleton are reached. The property and chest tests build their data
 * by hand and need no world.
 */
#include <gtest/gtest.h>

#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/core/data/LevelMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/ConnectionProblemEvents.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerConnectionProblemsData.h"
#include "tests/support/TestWorld.h"

namespace net_tests {
namespace {

using net::PlayerConnectionProblemsData;

struct RecordWorld {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  PlayerConnectionProblemsData& record =
      engine::GameObject::Create("Record").AddComponent<PlayerConnectionProblemsData>();
};

TEST(ConnectionRecord, FinesAreRecordedAndDecideTheRoom) {
  RecordWorld w;
  auto& bus = core::GlobalEventManager::Get();
  for (int i = 0; i < 4; ++i) bus.GetEvent<net::OnLocalPlayerConnectionProblem>().Publish();
  bus.GetEvent<net::OnLocalPlayerDisconnectEvent>().Publish();
  // Four problems and one disconnect leave 2.8, which still passes as the last grade.
  EXPECT_NEAR(w.record.grade(), 2.8f, 1e-5f);
  w.record.AddDataToTable();
  EXPECT_TRUE(w.record.CanConnectToCommonRoom());
  for (int i = 0; i < 5; ++i) bus.GetEvent<net::OnLocalPlayerDisconnectEvent>().Publish();
  EXPECT_EQ(w.record.grade(), 0.0f) << "never below 0";
}

TEST(ConnectionRecord, RelegationEndsOnlyWhenTheAverageRecovers) {
  // Without the flag the last grade decides: 5|2 averages 3.5 and is still refused. With the flag
  // the average decides: 2|4|4.5 also averages 3.5 and is let back in, while 2|2.6|3 averages
  // about 2.53 and is not.
  const struct {
    const char* stored;
    bool relegated;
    bool common;
  } cases[] = {
      {"", false, true},
      {"5|2", false, false},
      {"2|4|4.5", true, true},
      {"2|2.6|3", true, false},
      {"4.5|abc|5", false, true},
      {"4.5|5|abc", false, false},
  };
  for (const auto& c : cases) {
    RecordWorld w;
    // w made its component before these settings existed, so a second one is created after them
    // and the singleton is asked instead of w.record.
    engine::DeviceSettings::SetString(PlayerConnectionProblemsData::PLAYER_CONNECTION_PROBLEM_DATA, c.stored);
    engine::DeviceSettings::SetInt(PlayerConnectionProblemsData::PLAYER_IN_LOCAL_ROOM, c.relegated ? 1 : 0);
    engine::GameObject::Create("Second").AddComponent<PlayerConnectionProblemsData>();
    PlayerConnectionProblemsData& record = *engine::Singleton<PlayerConnectionProblemsData>::Get();
    EXPECT_EQ(record.CanConnectToCommonRoom(), c.common) << c.stored;
    EXPECT_EQ(engine::DeviceSettings::GetInt(PlayerConnectionProblemsData::PLAYER_IN_LOCAL_ROOM), c.common ? 0 : 1)
        << c.stored;
  }
}

TEST(ConnectionRecord, KeepsTheLastThreeRuns) {
  RecordWorld w;
  for (float g : {4.0f, 3.0f, 5.0f, 2.0f}) {
    w.record.set_grade(g);
    w.record.AddDataToTable();
  }
  // The oldest of the four runs, 4, drops out; the rest are stored oldest first, whole grades
  // without a decimal point.
  EXPECT_EQ(engine::DeviceSettings::GetString(PlayerConnectionProblemsData::PLAYER_CONNECTION_PROBLEM_DATA), "3|5|2");
  w.record.LoadLastGrades();
  EXPECT_EQ(w.record.recordedGrades(), (std::vector<float>{3.0f, 5.0f, 2.0f}));
}

TEST(PlayerProperties, TypedDefaultsAndKeys) {
  realtime::RoomPlayer player;
  EXPECT_EQ(net::PhotonPlayerExtensions::Get<std::int32_t>(nullptr, net::PlayerProperty::Level), 0);
  EXPECT_EQ(net::PhotonPlayerExtensions::Get<std::string>(&player, net::PlayerProperty::Name), "");
  player.customProperties = {{std::string("p4"), engine::Value(std::int32_t{1})},
                             {std::string("p35"), engine::Value("ice")}};
  EXPECT_EQ(net::PhotonPlayerExtensions::Get<std::int32_t>(&player, net::PlayerProperty::Level), 1);
  EXPECT_EQ(net::PhotonPlayerExtensions::Get<std::string>(&player, net::PlayerProperty::skinName), "ice");
  // The property is present as an int32, so reading it as a float throws, while an absent property
  // or a null player gives the type's default.
  EXPECT_THROW(net::PhotonPlayerExtensions::Get<float>(&player, net::PlayerProperty::Level), std::logic_error);
}

TEST(LevelDefinitions, ChestsAreChosenByThreshold) {
  core::LevelDefinition level;
  level.chests = {{"Frozen", 1.0f}, {"Half", 0.5f}, {"Fifth", 0.2f}, {"AlsoFifth", 0.2f}};
  // The lowest threshold that is not under the draw wins, and the first listed wins a tie. With
  // skip set, 0.7 gives Half although 0.5 is below the draw.
  const struct {
    float draw;
    bool skip;
    const char* chest;
  } cases[] = {{0.1f, false, "Fifth"}, {0.35f, false, "Half"}, {0.7f, false, "Frozen"}, {0.7f, true, "Half"}};
  for (const auto& c : cases) EXPECT_EQ(level.ChooseChest(c.skip, c.draw), c.chest) << c.draw;
  EXPECT_EQ(level.GetMaximumChanceChest().chest, "Frozen");
}

TEST(LevelDefinitions, FirstWorldLoadsAndFindsLevelsByName) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  const auto& map = engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json");
  ASSERT_FALSE(map.levelDefinitions.empty());
  EXPECT_EQ(map.GetLevelIndex(map.levelDefinitions[1].levelName), 1);
  // An unknown name gives the number of levels, one past the last index, and not -1.
  EXPECT_EQ(map.GetLevelIndex("no such level"), static_cast<int>(map.levelDefinitions.size()));
  for (const auto& level : map.levelDefinitions) EXPECT_GE(level.chests.size(), 2u) << level.levelName;
}

}  // namespace
}  // namespace net_tests
