/*
 * Checks which room a client enters for a run and how that room's key is built. The key is stored
 * in the room's levelName property: solo players share one made from level, version and options, a
 * party uses its leader's account, and a player with a bad connection record gets a private room.
 * A shared or party room starts closed and is opened when a dungeon::Room is created, so the tests
 * create one before they expect others to join.
 */
#include <gtest/gtest.h>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "realtime/Properties.h"
#include "src/backend/abtests/ABTestBots.h"
#include "src/backend/config/GameVersion.h"
#include "src/bots/BotsController.h"
#include "src/dungeon/Room.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerConnectionProblemsData.h"
#include "src/social/GroupController.h"
#include "tests/support/NetFixture.h"

namespace net_tests {

using testing_support::NetFixture;
namespace {

std::string RoomKey(realtime::RealtimeClient& client) {
  const engine::Value* v = realtime::Properties::Find(client.roomProperties(), std::string("levelName"));
  // A room without the property, or with one that is not text, gives an empty key.
  return v && v->as<std::string>() ? *v->as<std::string>() : std::string();
}

// Runs each test over the default link and a lossy one, which is why arrivals are awaited with
// RunUntil.
class RunRooms : public ::testing::TestWithParam<realtime::LoopbackSettings> {};

TEST_P(RunRooms, SoloPlayersMeetAndABadConnectionPlaysAlone) {
  NetFixture f(GetParam());
  // client 2's last run ended with a grade of 2: private rooms for it
  f.In(2, [] {
    // The client's record already exists, so it has to load the grades again after they are
    // written.
    engine::DeviceSettings::SetString(net::PlayerConnectionProblemsData::PLAYER_CONNECTION_PROBLEM_DATA, "4|2");
    engine::Singleton<net::PlayerConnectionProblemsData>::Get()->LoadLastGrades();
  });
  f.ConnectAll();
  const std::string key = "level_3_ver:" + f.In(0, [] { return backend::GameVersion::GetFake(); }) + "_Udp";
  f.JoinRoom(0, "level_3");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  EXPECT_EQ(RoomKey(f.client(0)), key);
  EXPECT_FALSE(f.client(0).roomIsOpen()) << "closed until its level starts";
  EXPECT_EQ(f.In(0, [] { return engine::Singleton<net::PhotonNetworkManager>::Get()->GetCurRoomName(); }), key);

  // Creating the dungeon room is what opens the network room; client 1 could not join before that.
  f.In(0, [] { engine::GameObject::Create("Room").AddComponent<dungeon::Room>(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).roomIsOpen(); }));
  f.WaitForOpenListing(1);
  f.JoinRoom(1, "level_3");
  f.JoinRoom(2, "level_3");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom() && f.client(2).inRoom(); }));
  EXPECT_EQ(f.client(1).roomName(), f.client(0).roomName());
  // The private key is made from the account and not the level, and with one seat and no listing
  // the room takes in no one else.
  EXPECT_EQ(RoomKey(f.client(2)), "local_room_" + f.accountID(2));
  EXPECT_EQ(f.client(2).roomMaxPlayers(), 1);
  EXPECT_FALSE(f.client(2).roomIsVisible());
  EXPECT_EQ(f.In(2, [] { return engine::DeviceSettings::GetInt("PlayerInLocalRoom"); }), 1);

  // the joined player carries level 1 under p4
  ASSERT_TRUE(f.RunUntil([&] {
    // The property may arrive later than the player, and Get gives 0 for a null player, so the
    // poll simply goes on until both are there.
    return net::PhotonPlayerExtensions::Get<std::int32_t>(f.client(0).FindPlayer(f.client(1).localActorNumber()),
                                                          net::PlayerProperty::Level) == 1;
  }));
}

TEST_P(RunRooms, PartyMembersFollowTheLeaderOnceItsRoomOpens) {
  NetFixture f(GetParam());
  // All three clients get the same list, and its first entry names the party's room, so the leader
  // must come first.
  const std::vector<std::string> party = {f.accountID(0), f.accountID(1), f.accountID(2)};
  for (int i = 0; i < 3; ++i) {
    f.In(i, [&] {
      social::GroupController::SetGroup(true, party);
    });
  }
  f.ConnectAll();
  // The members ask before the leader has a room. Their requests stay pending, and they enter once
  // it opens without a second call.
  f.JoinRoom(1, "level_1");
  f.JoinRoom(2, "level_1");
  f.JoinRoom(0, "level_1");
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  EXPECT_EQ(RoomKey(f.client(0)), "room_" + party[0]);
  f.world.RunFor(1.0);
  EXPECT_FALSE(f.client(1).inRoom()) << "a closed party room is not joined";
  f.In(0, [] { engine::GameObject::Create("Room").AddComponent<dungeon::Room>(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom() && f.client(2).inRoom(); }));
  EXPECT_EQ(f.client(1).roomName(), f.client(0).roomName());
  EXPECT_EQ(f.client(2).roomName(), f.client(0).roomName());
}

INSTANTIATE_TEST_SUITE_P(Links, RunRooms, ::testing::Values(realtime::LoopbackSettings{}, testing_support::LossyLink()),
                         [](const auto& info) { return testing_support::LinkName(info.param); });

// The key carries "_no_bots" only while the bots test runs with bots off.
TEST(RunRoomKey, TheBotsTestWithBotsOffMakesANoBotsRoom) {
  struct Case {
    bool testActive;
    bool botsOn;
    const char* suffix;
  };
  // One case for each client, matched by index. The last two share a key, but only the key is
  // compared, so it makes no difference whether those clients meet.
  const Case cases[] = {{true, false, "_no_bots_Udp"}, {true, true, "_Udp"}, {false, false, "_Udp"}};
  NetFixture f;
  f.ConnectAll();
  for (int i = 0; i < 3; ++i) {
    f.In(i, [&] {
      const engine::Json entry = {{"isActiveAndroid", cases[i].testActive ? 1 : 0}, {"defaultAndroid", 0}};
      std::make_shared<backend::ABTestBots>()->SetTestParams({{"abTestBots", entry}});
      bots::BotsController::SetBotsEnable(cases[i].botsOn);
    });
    f.JoinRoom(i, "level_3");
    ASSERT_TRUE(f.RunUntil([&] { return f.client(i).inRoom(); }));
    const std::string version = f.In(i, [] { return backend::GameVersion::GetFake(); });
    EXPECT_EQ(RoomKey(f.client(i)), "level_3_ver:" + version + cases[i].suffix) << i;
  }
}

TEST(RunRoomKey, EveryPartOfTheKeySeparatesRooms) {
  using net::PhotonNetworkManager;
  using realtime::ConnectionProtocol;
  struct Case {
    bool testServer;
    bool noBots;
    ConnectionProtocol protocol;
    const char* key;
  } cases[] = {
      {false, false, ConnectionProtocol::Udp, "level_3_ver:1.2.5_Udp"},
      {true, false, ConnectionProtocol::Udp, "level_3_ver:1.2.5_testServer_Udp"},
      {false, true, ConnectionProtocol::Udp, "level_3_ver:1.2.5_no_bots_Udp"},
      {true, true, ConnectionProtocol::Tcp, "level_3_ver:1.2.5_testServer_no_bots_Tcp"},
  };
  for (const Case& c : cases) {
    // The optional parts have a fixed order, test server before no bots, and the protocol comes
    // last. A different order would give equal settings different keys and keep their players
    // apart.
    EXPECT_EQ(PhotonNetworkManager::SharedRoomKey("level_3", "1.2.5", c.testServer, c.noBots, c.protocol), c.key);
  }
}

TEST(PackedFloats, TruncateAndClampInsteadOfWrapping) {
  using net::PhotonNetworkManager;
  // The scale is 50 steps to the unit: 1.234 * 50 = 61.7 is cut to 61, and 61 / 50 reads back as
  // 1.22. Negative values are cut towards zero as well, so the result is -61 and not -62.
  EXPECT_EQ(PhotonNetworkManager::ConvertFloatToShort(1.234f), 61);
  EXPECT_EQ(PhotonNetworkManager::ConvertFloatToShort(-1.234f), -61);
  EXPECT_FLOAT_EQ(PhotonNetworkManager::ConvertShortToFloat(61), 1.22f);
  // 700 * 50 = 35000 does not fit into 16 bits and stops at the limit; a plain cast of such a
  // value, or of NaN, is undefined in C++.
  EXPECT_EQ(PhotonNetworkManager::ConvertFloatToShort(700.0f), 32767);
  EXPECT_EQ(PhotonNetworkManager::ConvertFloatToShort(-700.0f), -32768);
  EXPECT_EQ(PhotonNetworkManager::ConvertFloatToShort(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace net_tests
