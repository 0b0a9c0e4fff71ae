/*
 * Checks who holds mastership in a room when the master falls silent, pauses, leaves or has a poor
 * link, and how long pauses and player statistics are handled. The tests gather clients in a run,
 * let heartbeats and reports flow, disturb a client and run the shared world until the others have
 * reacted. The MasterAuthority tests run on both a plain and a lossy link, while the others set up
 * their own conditions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/DeviceClock.h"
#include "src/net/master/MasterChanger.h"
#include "src/hud/PhotonStatisticPanel.h"
#include "src/hud/PhotonStatisticRow.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "tests/support/PanelLayouts.h"
#include "src/progression/QuestController.h"
#include "tests/support/NetFixture.h"

namespace net_tests {

using testing_support::NetFixture;
namespace {

class MasterAuthority : public ::testing::TestWithParam<realtime::LoopbackSettings> {};

TEST_P(MasterAuthority, ASilentMasterIsClaimedInARoomOfTwo) {
  NetFixture f(GetParam());
  f.GatherInRun(2);
  f.world.RunFor(11.0);  // heartbeats heard, and the first 10 s of the process behind us
  const int master = f.masterIndex();
  ASSERT_GE(master, 0);
  // Counted from here, because mastership may already have moved while the room was filling. One
  // more change on each client means a single claim; two would mean that mastership bounced.
  const int before[2] = {f.masterChanges(0), f.masterChanges(1)};
  f.SilenceHeartbeat(master);
  // With clients 0 and 1 the other one has the index 1 - master. Only the heartbeat is cut and the
  // old master has not left, so the other client has to notice the silence and claim.
  ASSERT_TRUE(f.RunUntil([&] { return f.masterIndex() == 1 - master; }, 3.0));
  f.world.RunFor(1.0);
  EXPECT_EQ(f.masterCount(), 1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f.masterChanges(i), before[i] + 1) << "client " << i;
}

TEST_P(MasterAuthority, ASilentMasterIsReplacedByElectionInARoomOfThree) {
  NetFixture f(GetParam());
  f.GatherInRun(3);
  f.world.RunFor(11.0);
  const int master = f.masterIndex();
  ASSERT_GE(master, 0);
  const int before[3] = {f.masterChanges(0), f.masterChanges(1), f.masterChanges(2)};
  f.SilenceHeartbeat(master);
  // A negative index also differs from the old master, so the first condition keeps a moment
  // without a settled master from ending the wait.
  ASSERT_TRUE(f.RunUntil([&] { return f.masterIndex() >= 0 && f.masterIndex() != master; }, 3.0));
  f.world.RunFor(2.0);
  EXPECT_EQ(f.masterCount(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.masterChanges(i), before[i] + 1) << "client " << i;
}

TEST_P(MasterAuthority, APausingMasterHandsOverFirst) {
  NetFixture f(GetParam());
  f.GatherInRun(3);
  f.world.RunFor(4.0);  // every client has reported its statistics once
  ASSERT_TRUE(f.client(0).isMasterClient());
  // quest progress of the run so far, newer than its quest
  f.In(0, [] {
    using progression::QuestController;
    // Quest 2 gets its progress stamped 10:00 on the device and the quest itself 9:00 in the local
    // prefs. The device's stamp is the later one, so its progress of 9 has to reach the prefs.
    const auto at = [](int hour) { return engine::DateTime(2026, 3, 1, hour, 0, 0).ToString(QuestController::TIME_FORMAT); };
    engine::DeviceSettings::SetString(QuestController::UPDATED_QUESTS, "2");
    engine::DeviceSettings::SetString(std::string(QuestController::QUEST_UPDATE_TIME) + "2", at(10));
    engine::DeviceSettings::SetInt(std::string(QuestController::QUEST_PROGRESS) + "2", 9);
    backend::NetworkPrefs::UpdateLocalPrefs(std::string(QuestController::QUEST_UPDATE_TIME) + "2", at(9));
  });
  f.ctx(0).SetPaused(true);
  EXPECT_EQ(f.director(0).pauses, 1);
  // No world step has run since the pause: the progress has to be saved within the pause call, as
  // a suspended app may get no further frame.
  EXPECT_EQ(f.In(0, [] { return backend::NetworkPrefs::GetInt("QuestData_progress_2"); }), 9);
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).isMasterClient() && f.masterCount() == 1; }, 2.0));
  EXPECT_TRUE(f.client(0).inRoom());
}

TEST_P(MasterAuthority, TwoMinutesAwayEndsTheRun) {
  NetFixture f(GetParam());
  f.GatherInRun(2);
  const struct {
    double awaySeconds;
    bool ends;
  } cases[] = {{119.0, false}, {120.0, true}};
  // The shift adds up, 119 and then 119 + 120 = 239 seconds, so the clock never runs back and the
  // second absence measures 120 by itself. The limit is inclusive: 119 seconds away is forgiven,
  // 120 ends the run.
  double shift = 0;
  for (const auto& c : cases) {
    f.ctx(1).SetPaused(true);
    shift += c.awaySeconds;
    f.In(1, [&] { engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::FromSeconds(shift)); });
    f.ctx(1).SetPaused(false);
    f.world.RunFor(0.5);
    EXPECT_EQ(f.director(1).endGame, c.ends) << c.awaySeconds;
    EXPECT_EQ(f.director(1).kicks, c.ends ? 1 : 0) << c.awaySeconds;
    EXPECT_EQ(f.client(1).inRoom(), !c.ends) << c.awaySeconds;
  }
}

INSTANTIATE_TEST_SUITE_P(Links, MasterAuthority, ::testing::Values(realtime::LoopbackSettings{}, testing_support::LossyLink()),
                         [](const auto& info) { return testing_support::LinkName(info.param); });

// Every message up to 100 ms late and a tenth of the unreliable ones lost, alike on every link:
// the master's self-checks fail on its ping, yet no other player is better connected.
TEST(MasterStability, AJitteryLinkAlikeForAllMovesNoMastership) {
  realtime::LoopbackSettings jittery;
  jittery.delay = 0.02;
  jittery.jitter = 0.1;
  jittery.unreliableLoss = 0.1f;
  jittery.seed = 5;
  NetFixture f(jittery);
  f.GatherInRun(3);
  const int master = f.masterIndex();
  ASSERT_GE(master, 0);
  const int before[3] = {f.masterChanges(0), f.masterChanges(1), f.masterChanges(2)};
  f.world.RunFor(120.0);
  EXPECT_EQ(f.masterIndex(), master);
  // The index alone would miss mastership going away and coming back within the two minutes; the
  // counts would not.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.masterChanges(i), before[i]) << "client " << i;
}

// A master whose own link keeps losing packets fails its self-checks on that count while the others
// lose none: it hands mastership to one of them.
TEST(MasterStability, AMasterLosingPacketsHandsOver) {
  NetFixture f;
  f.GatherInRun(3);
  const int master = f.masterIndex();
  ASSERT_GE(master, 0);
  // The loop ends with the first change of master, so the resends burden the old master's link and
  // never follow mastership to the next client.
  for (int second = 0; second < 30 && f.masterIndex() == master; ++second) {
    f.network.AddResends(static_cast<std::size_t>(master), 30);  // 90 a report, over the limit of 50
    f.world.RunFor(1.0);
  }
  EXPECT_NE(f.masterIndex(), master) << "the master kept mastership";
  f.world.RunFor(1.0);
  EXPECT_EQ(f.masterCount(), 1);
}

// The room names the lowest remaining actor when the master leaves; every client finds the best-scored
// player alike, and the one the room named hands over to it.
TEST(MasterStability, WhenTheMasterLeavesTheBestScoredPlayerTakesOver) {
  NetFixture f;
  f.GatherInRun(3);
  f.world.RunFor(4.0);  // every client has reported its statistics once
  ASSERT_TRUE(f.client(0).isMasterClient());
  for (int i = 0; i < 3; ++i) {
    f.In(i, [] {
      // FindPlayer takes an actor number, and actor 2 is client 1. Each client gets the same mark,
      // because each ranks the players from its own data. When actor 1 leaves, the room names
      // actor 2, the lowest left, which must pass mastership on to actor 3.
      const realtime::RoomPlayer* second = realtime::RealtimeClient::Get().FindPlayer(2);
      ASSERT_TRUE(second);
      engine::Singleton<net::MasterChanger>::Get()->SetPlayerInPause(*second, true);  // ranked last
    });
  }
  f.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).masterActorNumber() == 3 && f.client(2).isMasterClient(); }, 3.0));
  f.world.RunFor(1.0);
  EXPECT_TRUE(f.client(2).isMasterClient());
  EXPECT_EQ(f.client(1).masterActorNumber(), 3);
}

TEST(MasterStatistics, ReportsKeepFrameCountsAndRangeCheckValues) {
  NetFixture f;
  f.GatherInRun(2);
  f.In(0, [&] {
    net::MasterChanger& changer = *engine::Singleton<net::MasterChanger>::Get();
    const std::int32_t other = f.client(1).localActorNumber();
    // A valid report comes first, so the later ones have something to change. The second is
    // brought into range: ping -5 to 0, fps 70000 to 32767, grade 99 to 5. The third has two
    // values in place of four and must be dropped whole, or ping would read 1.
    changer.OnUpdateNetworkStats(10, engine::ValueArray{std::int32_t{40}, std::int32_t{300}, std::int32_t{7}, 4.5f}, other);
    changer.OnUpdateNetworkStats(10, engine::ValueArray{std::int32_t{-5}, std::int32_t{70000}, std::int32_t{0}, 99.0f}, other);
    changer.OnUpdateNetworkStats(10, engine::ValueArray{std::int32_t{1}, std::int32_t{2}}, other);  // malformed
    // Actor 99 is not in the room, so a report under that number must not create an entry.
    changer.OnUpdateNetworkStats(10, engine::ValueArray{std::int32_t{1}, std::int32_t{2}, std::int32_t{3}, 4.0f}, 99);
    const net::PlayerNetworkStats* stats = nullptr;
    for (const auto& [actor, s] : changer.playersNetworkStats()) {
      if (actor == other) stats = &s;
      EXPECT_NE(actor, 99);
    }
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->ping, 0);
    EXPECT_EQ(stats->fps, 32767);
    EXPECT_EQ(stats->totalPacketsLost, 0) << "7, then 0 resends lower it by 10, never below 0";
    EXPECT_FLOAT_EQ(stats->grade, 5.0f);
  });
}

TEST(MasterStatistics, TheShownOverlayGetsBothPlayersReportsEveryFrame) {
  NetFixture f;
  f.GatherInRun(2);
  hud::PhotonStatisticPanel& overlay =
      *f.In(0, [] { return &testing_support::InstantiatePanel<hud::PhotonStatisticPanel>("PhotonStatisticPanel"); });
  const auto names = [&] {
    return f.In(0, [&] { return std::vector<std::string>{overlay.row(0)->nameText()->text(), overlay.row(1)->nameText()->text()}; });
  };
  // the players report every 3 s; a hidden overlay is not fed
  f.world.RunFor(3.5);
  EXPECT_EQ(names(), (std::vector<std::string>{"", ""}));
  // The 3.5 seconds before this cover one reporting period, so the rows were empty because the
  // overlay was hidden, not for want of data. One step after the toggle they must be filled.
  f.In(0, [&] { overlay.Toggle(); });
  f.world.Step();
  std::vector<std::string> players;
  for (int i = 0; i < 2; ++i) players.push_back(f.In(i, [] { return realtime::RealtimeClient::Get().localPlayer()->nickName; }));
  std::vector<std::string> shown = names();
  // Sorted on both sides, so the test does not depend on which player gets which row.
  std::sort(players.begin(), players.end());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, players);
  const std::string ping = f.In(0, [] { return engine::Localization::Translate("tkPingLabel"); });
  EXPECT_EQ(f.In(0, [&] { return overlay.row(0)->pingText()->text(); }).rfind(ping, 0), 0u);
  EXPECT_EQ(f.In(0, [&] { return overlay.row(2)->nameText()->text(); }), "");
}

}  // namespace
}  // namespace net_tests
