/*
 * Checks how searchers find each other by skill and go on to a level together. A search filters
 * rooms by a skill window that widens with each period and makes a room of its own when the last
 * window finds none. Once three players are in, the members become ready and the master's menu is
 * asked to open the level. The tests drive simulated time, so the moments at which they look
 * depend on the one-second search period.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Installed.h"
#include "realtime/Properties.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasEvents.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/net/rooms/HubMenu.h"
#include "tests/net/HubFixture.h"

namespace net_tests {
namespace {

std::int32_t RoomInt(realtime::RealtimeClient& client, const char* key) {
  const engine::Value* v = realtime::Properties::Find(client.roomProperties(), std::string(key));
  // A missing property and one of another type both read as -1, so neither can pass for an
  // expected number.
  return v && v->as<std::int32_t>() ? *v->as<std::int32_t>() : -1;
}

// Every client's searcher loads its cards with the given skill and stands alone as its own leader.
void PrepareSearchers(HubFixture& f, const std::vector<int>& skills) {
  f.ConnectAll();
  for (int i = 0; i < 3; ++i) {
    f.In(i, [&] {
      // The skill must be stored before the event that makes the searcher load it, and skills
      // needs an entry for each of the three clients.
      backend::NetworkPrefs::SetInt("GuildLevel", skills[static_cast<std::size_t>(i)]);
      f.group(i).SetSingleMode();
      core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(nullptr);
    });
  }
}

TEST(RoomSearch, TheSkillWindowWidensEachPeriodAndTheFifthStepMakesAnOwnRoom) {
  HubFixture f;
  PrepareSearchers(f, {10, 0, 0});
  f.In(0, [&] { f.searcher(0).SearchGame(); });
  // Each step adds 5 on both sides and the lower bound stops at 0: in the fourth window 10 - 15
  // would be -5 and becomes 0, while the upper bound goes on to 25.
  const std::vector<std::string> windows = {
      "C0 >= 10 AND C0 <= 10 AND C2 = 3 AND C1 >= 0", "C0 >= 5 AND C0 <= 15 AND C2 = 3 AND C1 >= 0",
      "C0 >= 0 AND C0 <= 20 AND C2 = 3 AND C1 >= 0", "C0 >= 0 AND C0 <= 25 AND C2 = 3 AND C1 >= 0",
      "C0 >= 0 AND C0 <= 30 AND C2 = 3 AND C1 >= 0"};
  for (const std::string& window : windows) {
    // Waiting half a period before and half after the check reads every window in its middle, away
    // from the moment it changes.
    f.world.RunFor(0.5);
    EXPECT_EQ(f.In(0, [&] { return f.searcher(0).FilterText(); }), window);
    EXPECT_FALSE(f.client(0).inRoom());
    f.world.RunFor(0.5);
  }
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }, 1.0));
  EXPECT_EQ(f.client(0).roomName(), "room of Ann0");
  EXPECT_EQ(RoomInt(f.client(0), "C0"), 10) << "the room keeps its maker's skill";
  EXPECT_EQ(RoomInt(f.client(0), "C1"), 2);
  EXPECT_EQ(RoomInt(f.client(0), "C2"), 3);
  EXPECT_EQ(f.In(0, [&] { return f.searcher(0).skill(); }), 10);
}

TEST(RoomSearch, ASkillZeroWindowStaysAtZeroBelow) {
  HubFixture f;
  PrepareSearchers(f, {0, 0, 0});
  f.In(0, [&] { f.searcher(0).SearchGame(); });
  for (int high : {0, 5, 10, 15, 20}) {
    f.world.RunFor(0.5);
    EXPECT_EQ(f.In(0, [&] { return f.searcher(0).FilterText(); }),
              "C0 >= 0 AND C0 <= " + std::to_string(high) + " AND C2 = 3 AND C1 >= 0");
    f.world.RunFor(0.5);
  }
}

// Stands in for the main menu: records the room search's calls to it.
struct RecordingMenu final : net::HubMenu {
  void JoinOrCreateRoom(const std::string& roomName, bool) override { opened.push_back(roomName); }
  void StartLevel() override { ++started; }
  std::vector<std::string> opened;
  int started = 0;
};

TEST(RoomSearch, SearchersOfNearSkillsFillOneRoomAndTheMasterOpensTheLevel) {
  // Declared before the fixture and therefore destroyed after it, since client 0 has it installed
  // as its menu.
  RecordingMenu menu;
  HubFixture f;
  // Skill 12 needs one widening to reach 10, as 12 - 5 = 7. Skill 30 needs four, and 30 - 20 = 10
  // only just fits in the last window before it would make a room of its own.
  PrepareSearchers(f, {10, 12, 30});
  const std::vector<std::string>& opened = menu.opened;
  f.In(0, [&] {
    engine::Installed<net::HubMenu>::Install(menu);
    f.searcher(0).SearchGame();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }, 7.0));
  f.WaitForOpenListing(1);
  f.In(1, [&] { f.searcher(1).SearchGame(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom(); }, 3.0)) << "12 meets 10 in the window [7,17]";
  EXPECT_EQ(f.client(1).roomName(), "room of Ann0");
  f.In(2, [&] { f.searcher(2).SearchGame(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(2).inRoom(); }, 6.0)) << "30 reaches 10 at the window [10,50]";
  EXPECT_EQ(f.client(2).roomName(), "room of Ann0");
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return f.searcher(1).isReady(); }); }, 3.0)) << "event 1";
  EXPECT_TRUE(f.In(2, [&] { return f.searcher(2).isReady(); }));
  ASSERT_TRUE(f.RunUntil([&] { return !opened.empty(); }, 3.0));
  EXPECT_EQ(opened.front(), "room of Ann0");
}

struct StartCase {
  int sender;
  bool followed;
};
// Test listings show the case, not its bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "sender " << c.sender; }

class StartLevelEvent : public ::testing::TestWithParam<StartCase> {};

// Event 0 comes into a searcher room of three players; only the room's master may start the level.
TEST_P(StartLevelEvent, IsFollowedOnlyFromTheRoomsMaster) {
  RecordingMenu menu;
  HubFixture f;
  PrepareSearchers(f, {10, 10, 10});
  // Makes the room without a search, so client 0 is its master from the start.
  f.In(0, [&] { f.searcher(0).CreateNewRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  for (int i = 1; i < 3; ++i) {
    f.WaitForOpenListing(i);
    f.In(i, [&] { f.searcher(i).JoinRoom(f.client(0).roomName()); });
    ASSERT_TRUE(f.RunUntil([&] { return f.client(i).inRoom(); }));
  }
  // The receiver is neither the sender nor the master: client 1 watches sender 0, and client 2
  // watches sender 1.
  const int receiver = GetParam().sender == 1 ? 2 : 1;
  f.In(receiver, [&] { engine::Installed<net::HubMenu>::Install(menu); });
  const std::string room = f.client(0).roomName();
  f.In(GetParam().sender, [&] {
    f.client(GetParam().sender).RaiseEvent(net::GameSearcher::START_LEVEL_EVENT, engine::Value(room), true);
  });
  f.world.RunFor(1.0);
  EXPECT_EQ(f.client(receiver).inRoom(), !GetParam().followed) << "the countdown leaves the room at once";
  f.world.RunFor(6.0);
  // Both cases end in the same room, because a followed start leaves and comes back after the
  // countdown. Only the check after one second and the StartLevel count tell them apart.
  EXPECT_TRUE(f.client(receiver).inRoom());
  EXPECT_EQ(f.client(receiver).roomName(), room);
  EXPECT_EQ(menu.started, GetParam().followed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Senders, StartLevelEvent, ::testing::Values(StartCase{0, true}, StartCase{1, false}),
                         [](const auto& info) { return info.param.sender == 0 ? "Master" : "NotMaster"; });

TEST(RoomSearch, GroupBrokeCancelsTheMembersSearch) {
  HubFixture f;
  PrepareSearchers(f, {10, 10, 10});
  f.In(0, [&] { f.searcher(0).CreateNewRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  f.WaitForOpenListing(1);
  f.In(1, [&] { f.searcher(1).JoinRoom(f.client(0).roomName()); });
  // Waits for two players and not just for its own entry, so that client 1 knows of the other
  // player before that one leaves.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).playerCount() == 2; }));
  f.In(0, [&] { f.searcher(0).LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(1).inRoom(); }, 3.0));
  // Being out of the room is not enough; the search itself must have ended too.
  EXPECT_FALSE(f.In(1, [&] { return f.searcher(1).isJoin(); }));
}

}  // namespace
}  // namespace net_tests
