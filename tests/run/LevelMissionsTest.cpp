/*
 * Checks level missions from two sides: how the master's mission reports reach the list shown by
 * both clients, and how single kinds of mission count, finish or fail. In the two-client part
 * client 0 runs the missions, and client 1's list changes through messages. The other part puts
 * one client into an offline room, where it is its own master, and records a mission's reports
 * through a listening component. In both, objects are created and wired first, a frame passes, and
 * then running the start trigger sets the missions going.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Value.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/PlaceTrigger.h"
#include "src/dungeon/Trigger.h"
#include "src/player/health/Health.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/MobTag.h"
#include "src/run/GameManager.h"
#include "src/run/level/DestroyObjectsMission.h"
#include "src/run/level/GotoPlaceMission.h"
#include "src/run/level/InteractObjectsMission.h"
#include "src/run/level/LifeCountMission.h"
#include "src/run/level/MissionController.h"
#include "src/run/level/TimeMission.h"
#include "src/run/level/WinChecker.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::MissionController;

dungeon::Trigger& MakeTrigger(const char* name) {
  return engine::GameObject::Create(name).AddComponent<dungeon::Trigger>();
}

template <class M>
M& MakeMission(const std::string& title, dungeon::Trigger* start) {
  M& mission = engine::GameObject::Create(title).AddComponent<M>();
  mission.set_title(title);
  mission.set_missionStartTrigger(start);
  return mission;
}

// What a client's list shows: the text of every shown slot, in order, and which of them are dark red.
struct Shown {
  std::vector<std::string> texts;
  std::vector<bool> red;
  bool operator==(const Shown&) const = default;
};
Shown ShownBy(const MissionController& list) {
  Shown shown;
  for (const auto& slot : list.missionsText()) {
    const engine::Text* text = slot.get();
    // Hidden slots are passed over, so a list with nothing to show compares equal to an empty
    // Shown, and a finished mission's slot must really be hidden to drop out.
    if (!text || !text->gameObject().activeInHierarchy()) continue;
    shown.texts.push_back(text->text());
    shown.red.push_back(text->color() == MissionController::kFailedColor);
  }
  return shown;
}

// Two clients of one run, client 0 the master, each with the mission list and the same three
// missions under one start trigger.
class LevelMissions : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [this, i] {
        list[i] = &testing_support::InstantiatePanel<MissionController>("MissionsPanel");
        start[i] = &MakeTrigger("Start");
        for (int m = 0; m < 3; ++m) {
          missions[i][m] = &MakeMission<run::InteractObjectsMission>("Mission " + std::to_string(m + 1), start[i]);
        }
        list[i]->SetMissions({missions[i][0], missions[i][1], missions[i][2]});
      });
    }
    f.world.Step();
  }
  Shown ShownOn(int i) { return f.In(i, [&] { return ShownBy(*list[i]); }); }
  // Polls until both lists match and returns at once if they already do. That proves a change has
  // arrived but not that nothing further happens; the tests that expect no change let time pass
  // first and then compare.
  bool BothShow(const Shown& expected) {
    return f.RunUntil([&] { return ShownOn(0) == expected && ShownOn(1) == expected; }, 2.0);
  }

  testing_support::NetFixture f;
  MissionController* list[2] = {};
  dungeon::Trigger* start[2] = {};
  run::Mission* missions[2][3] = {};
};

// The list has four slots; the moves keep each slot's colour.
TEST_F(LevelMissions, FinishingTheFirstOfThreeMovesTheOthersUpOnBothClients) {
  EXPECT_EQ(ShownOn(1), Shown{});
  f.In(0, [&] { start[0]->Run(0); });
  ASSERT_TRUE(BothShow({{"Mission 1", "Mission 2", "Mission 3"}, {false, false, false}}));
  f.In(0, [&] { missions[0][1]->Failed(); });
  ASSERT_TRUE(BothShow({{"Mission 1", "Mission 2", "Mission 3"}, {false, true, false}}));
  f.In(0, [&] { missions[0][2]->UpdateTitle("Mission 3 (2)"); });
  f.In(0, [&] { missions[0][0]->Finish(); });
  // The red belongs to the slot, not to the mission: index 1 was red while it showed Mission 2,
  // and it stays red when Mission 3 (2) moves up into it. Mission 2 now sits in index 0, which was
  // not red.
  ASSERT_TRUE(BothShow({{"Mission 2", "Mission 3 (2)"}, {false, true}}));
  f.In(1, [&] { EXPECT_EQ(list[1]->currMissions(), 2); });
  // A report about a mission no slot shows changes nothing.
  f.In(0, [&] { missions[0][0]->Finish(); });
  f.world.RunFor(0.5);
  EXPECT_EQ(ShownOn(1), (Shown{{"Mission 2", "Mission 3 (2)"}, {false, true}}));
}

// Only the master runs missions: a report from anyone else is refused on every client.
TEST_F(LevelMissions, AReportFromAPlayerWhoIsNotTheMasterIsRefused) {
  f.In(1, [&] {
    const engine::Value args[] = {engine::Value(std::int32_t{77}), engine::Value(std::string("forged"))};
    list[1]->GetComponent<realtime::NetworkView>()->RPC("MissionsStartRPC", realtime::RpcTarget::Others,
                                                         std::span<const engine::Value>(args));
  });
  f.world.RunFor(0.5);
  EXPECT_EQ(ShownOn(0), Shown{});
  // A real start afterwards fills exactly three rows from the top, so the refused report took no
  // slot and did not disturb the list.
  f.In(0, [&] { start[0]->Run(0); });
  EXPECT_TRUE(BothShow({{"Mission 1", "Mission 2", "Mission 3"}, {false, false, false}}));
}

// Client 0 of world alone in an offline room: it is the master, so triggers and missions run there.
bool EnterOfflineRoom(testing_support::TestWorld& world) {
  // Offline mode is set before the room is created; entering may take some frames, so the result
  // tells whether the room was reached within two seconds.
  world.In(0, [] {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("offline");
  });
  return world.RunUntil([&] { return world.In(0, [] { return realtime::RealtimeClient::Get().inRoom(); }); }, 2.0);
}

class OfflineMissions : public ::testing::Test {
 protected:
  explicit OfflineMissions(float frameDelta = 1.0f / 60.0f) : world(1, frameDelta) {}
  void SetUp() override { ASSERT_TRUE(EnterOfflineRoom(world)); }
  template <class F>
  auto In(F&& call) {
    return world.In(0, std::forward<F>(call));
  }

  testing_support::TestWorld world;
};

// The texts a mission reported, in order.
struct Reports {
  std::vector<std::string> updates;
  int finished = 0;
  int failed = 0;
};
// Being a component lets it be handed to Listen as the listener, and the handlers get it back as
// self. The mission's number is dropped, so each mission under test needs a log of its own.
class ReportLog final : public engine::Component {
 public:
  // Call it before the start trigger runs, or the opening text is lost: a life count of 2 reports
  // "Lives (2)" as soon as it starts.
  void Hear(run::Mission& mission) {
    engine::Listen(mission.onUpdate(), this, [](ReportLog& self, std::int32_t, std::string text) { self.log.updates.push_back(text); });
    engine::Listen(mission.onFinish(), this, [](ReportLog& self, std::int32_t) { ++self.log.finished; });
    engine::Listen(mission.onFailed(), this, [](ReportLog& self, std::int32_t) { ++self.log.failed; });
  }
  Reports log;
};

TEST(WinChecker, WinsOnceAllItsMissionsSucceedAndCountsEachOnce) {
  struct Case {
    const char* name;
    int missions;
    std::vector<int> successes;  // by index, in order
    bool won;
  };
  // The second case reports three successes for three missions, yet index 2 is not among them: a
  // checker that merely counted calls would win here. An empty list does not count as everything
  // done.
  for (const Case& c : {Case{"all succeed", 3, {2, 0, 1}, true}, Case{"one of three twice, the others once", 3, {0, 0, 1}, false},
                        Case{"none listed", 0, {}, false}}) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world(1);
    ASSERT_TRUE(EnterOfflineRoom(world));
    world.In(0, [&] {
      dungeon::Trigger& start = MakeTrigger("Start");
      std::vector<run::Mission*> missions;
      for (int m = 0; m < c.missions; ++m) missions.push_back(&MakeMission<run::InteractObjectsMission>("M" + std::to_string(m), &start));
      engine::GameObject::Create("WinChecker").AddComponent<run::WinChecker>().SetWinMissions(missions);
      world.Step();
      start.Run(0);
      for (int index : c.successes) missions[static_cast<std::size_t>(index)]->Finish();
      EXPECT_EQ(run::GameManager::Get().IsWin(), c.won);
    });
  }
}

TEST_F(OfflineMissions, ADestroyMissionSucceedsWhenItsLastObjectDiesOrAtOnceWithNone) {
  In([&] {
    dungeon::Trigger& start = MakeTrigger("Start");
    // It is given no objects, so it finishes inside start.Run itself; the mission below finishes
    // only with its second object.
    auto& none = MakeMission<run::DestroyObjectsMission>("Nothing to break", &start);
    auto& two = MakeMission<run::DestroyObjectsMission>("Break two", &start);
    player::Health& a = engine::GameObject::Create("A").AddComponent<player::Health>();
    player::Health& b = engine::GameObject::Create("B").AddComponent<player::Health>();
    two.set_objectsMustBeDestroy({&a, &b});
    ReportLog& noneLog = engine::GameObject::Create("Log").AddComponent<ReportLog>();
    ReportLog& twoLog = engine::GameObject::Create("Log").AddComponent<ReportLog>();
    noneLog.Hear(none);
    twoLog.Hear(two);
    world.Step();
    start.Run(0);
    EXPECT_EQ(noneLog.log.finished, 1);
    // The deaths are emitted directly, with no damage dealt. The second report of a leaves the
    // count at 2 - 1 = 1, so the mission goes on until b dies.
    a.onDie.Emit(&a, engine::Vector3(0));
    a.onDie.Emit(&a, engine::Vector3(0));  // one object dies once in the count
    EXPECT_EQ(twoLog.log.finished, 0);
    EXPECT_EQ(two.objectsLeft(), 1u);
    b.onDie.Emit(&b, engine::Vector3(0));
    EXPECT_EQ(twoLog.log.finished, 1);
  });
}

TEST_F(OfflineMissions, ALifeCountFailsWithItsLastLifeAndAPlaceSucceedsWhenAHeroEnters) {
  In([&] {
    dungeon::Trigger& start = MakeTrigger("Start");
    auto& lives = MakeMission<run::LifeCountMission>("Lives", &start);
    lives.set_lifeCount(2);
    auto& place = MakeMission<run::GotoPlaceMission>("Go", &start);
    dungeon::PlaceTrigger& area = engine::GameObject::Create("Place").AddComponent<dungeon::PlaceTrigger>();
    place.set_placeTrigger(&area);
    ReportLog& livesLog = engine::GameObject::Create("Log").AddComponent<ReportLog>();
    ReportLog& placeLog = engine::GameObject::Create("Log").AddComponent<ReportLog>();
    livesLog.Hear(lives);
    placeLog.Hear(place);
    area.Run(0);  // before the mission starts the place is not its concern
    world.Step();
    start.Run(0);
    EXPECT_EQ(placeLog.log.finished, 0);
    area.Run(0);
    EXPECT_EQ(placeLog.log.finished, 1);
    auto& died = core::GlobalEventManager::Get().GetEvent<player::PlayerDieEvent>();
    // Two lives and two deaths: the first leaves 1 and no failure, the second leaves 0 and fails
    // the mission. The starting value is reported as well, which makes three texts.
    died.Publish({nullptr, "hero", player::MobTag::none});
    EXPECT_EQ(livesLog.log.failed, 0);
    died.Publish({nullptr, "hero", player::MobTag::none});
    EXPECT_EQ(livesLog.log.updates, (std::vector<std::string>{"Lives (2)", "Lives (1)", "Lives (0)"}));
    EXPECT_EQ(livesLog.log.failed, 1);
  });
}

TEST_F(OfflineMissions, ATimeMissionCountsDownOnceASecondAndSucceedsAfterShowingZero) {
  run::TimeMission* mission = nullptr;
  ReportLog* log = nullptr;
  In([&] {
    dungeon::Trigger& start = MakeTrigger("Start");
    mission = &MakeMission<run::TimeMission>("Hold", &start);
    mission->set_duration(62.0f);
    log = &engine::GameObject::Create("Log").AddComponent<ReportLog>();
    log->Hear(*mission);
    world.Step();
    start.Run(0);
  });
  // 61 of 62 seconds are run, so the mission must still be open; the wait below leaves up to three
  // more for the last second and the showing of zero.
  world.RunFor(61.0);
  In([&] {
    EXPECT_EQ(log->log.updates.front(), "Hold (01:02)");
    EXPECT_EQ(log->log.finished, 0);
  });
  ASSERT_TRUE(world.RunUntil([&] { return log->log.finished == 1; }, 3.0));
  In([&] {
    // About one text a second, each no later in the count than the one before.
    EXPECT_NEAR(static_cast<double>(log->log.updates.size()), 63.0, 2.0);
    // Read backwards the texts must rise. Minutes and seconds have two digits each, so comparing
    // the strings gives the same order as comparing the times, and equal neighbours pass.
    EXPECT_TRUE(std::is_sorted(log->log.updates.rbegin(), log->log.updates.rend()));
    EXPECT_EQ(log->log.updates.back(), "Hold (00:00)");
  });
}

// Frames of three seconds: a refresh after the end would count below zero.
class StalledMissions : public OfflineMissions {
 protected:
  StalledMissions() : OfflineMissions(3.0f) {}
};

TEST_F(StalledMissions, ATimeMissionShowsNoNegativeSecondsAfterAStalledFrame) {
  ReportLog* log = nullptr;
  In([&] {
    dungeon::Trigger& start = MakeTrigger("Start");
    auto& mission = MakeMission<run::TimeMission>("Hold", &start);
    // Two seconds are shorter than a single three-second frame, so plain subtraction would pass
    // zero in one step: 2 - 3 = -1, where the text must still read 00:00.
    mission.set_duration(2.0f);
    log = &engine::GameObject::Create("Log").AddComponent<ReportLog>();
    log->Hear(mission);
    world.Step();
    start.Run(0);
  });
  ASSERT_TRUE(world.RunUntil([&] { return log->log.finished == 1; }, 20.0));
  In([&] {
    ASSERT_GE(log->log.updates.size(), 3u);
    for (const std::string& text : log->log.updates) EXPECT_EQ(text.find('-'), std::string::npos) << text;
    EXPECT_EQ(log->log.updates.back(), "Hold (00:00)");
  });
}

}  // namespace
