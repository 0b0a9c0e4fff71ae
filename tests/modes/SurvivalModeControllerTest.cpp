/*
 * Checks how survival mode turns a start event into a run, and how two clients of a party end up
 * in the same room and scene. The fixture's tests work in one client's context: they publish a
 * start on the global event bus or hand the controller an event, then read the result from its
 * getters. The party test drives two networked clients, and the leader has to finish loading and
 * open its room before the member starts. The game mode is switched through static calls, so the
 * fixture returns it to adventure mode after each of its tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/Value.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/Room.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventsEvents.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/run/GameModeController.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "tests/support/NetFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using modes::SurvivalModeController;

// Types other than last_stand also get the win streak's name, heroic_challenge included. The
// settings are complete whatever the type is, so a start that is refused can only be refused for
// its type.
std::shared_ptr<eventmodes::LastStandGameEventData> LastStand(events::GameEventType type) {
  auto event = std::make_shared<eventmodes::LastStandGameEventData>();
  event->eventType = type;
  event->eventName = type == events::GameEventType::last_stand ? "tkLastStand" : "tkLastStandWinStreak";
  event->difficult = 1.5f;
  event->levelTime = 240;
  event->mobsWaves = {{{{"SkeletonMob", 4}, {"WaspMob", 2}}}, {{{"SpiderMob", 3}}}};
  event->lastStandBosses.bosses = {{"CrabBoss", 25000, 300}};
  return event;
}

// The controller belongs to its game object; the fixture keeps a plain pointer to it. Members are
// built before SetUp runs, so the object is created inside client 0's context.
class SurvivalMode : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = &engine::GameObject::Create("Controllers").AddComponent<SurvivalModeController>();
  }
  void TearDown() override { run::GameModeController::SetAdventureMode(); }
  // Tests read the controller right after this call without stepping the world, so they rely on
  // the handlers running inside Publish.
  static void Start(const std::shared_ptr<events::GameEventChallengeData>& event) {
    core::GlobalEventManager::Get().GetEvent<events::OnStartPlayEventSuccesEvent>().Publish(event);
  }

  // Order matters: the scope takes its client from the world, so the world is built first and
  // destroyed last.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  SurvivalModeController* controller = nullptr;
};

// Before any start: no arena, no wins, the shipped play cost (2) and the mode's own name.
TEST_F(SurvivalMode, BeforeAnyStartItAnswersTheAssetsValues) {
  EXPECT_EQ(SurvivalModeController::Get(), controller);
  EXPECT_EQ(controller->currentEvent(), nullptr);
  EXPECT_EQ(controller->GetSceneName(), "");
  EXPECT_EQ(controller->GetLevelTime(), 0);
  EXPECT_EQ(controller->GetWinsCount(), 0);
  EXPECT_EQ(controller->GetRewardsGotCount(), 0);
  EXPECT_EQ(controller->GetEnergyCost(), 2);
  EXPECT_FALSE(SurvivalModeController::IsUnlock());
  EXPECT_EQ(controller->GetMapName(), engine::Localization::Translate("tkLastStand"));
  EXPECT_EQ(controller->GetLoadingBG(events::GameEventType::last_stand), "LoadingScreens/Survival");
  EXPECT_EQ(controller->GetLoadingBG(events::GameEventType::last_stand_win_streak), "LoadingScreens/SurvivalWinStreak");
  // A later copy leaves at once.
  engine::GameObject::Create("Copy").AddComponent<SurvivalModeController>();
  // Checked without a world step in between, so the copy must not replace the first controller
  // even for the rest of this frame.
  EXPECT_EQ(SurvivalModeController::Get(), controller);
}

// A start of either last-stand type builds the run: its arena, level time, waves, bosses and
// difficulty; only the win streak carries the event's name.
TEST_F(SurvivalMode, ALastStandStartBuildsTheRunsArenaAndSettings) {
  struct Case {
    events::GameEventType type;
    const char* scene;
    const char* name;
  };
  // The plain last stand expects an empty name although its event carries "tkLastStand"; the win
  // streak keeps the name it was sent with.
  const Case cases[] = {
      {events::GameEventType::last_stand, "Level Survival Event", ""},
      {events::GameEventType::last_stand_win_streak, "Level Survival Event 2", "tkLastStandWinStreak"},
  };
  for (const Case& c : cases) {
    // Without this the second case would begin in survival mode, and its mode check would pass
    // even if the start had not switched it.
    run::GameModeController::SetAdventureMode();
    Start(LastStand(c.type));
    const events::SurvivalModeEventData* current = controller->currentEvent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(controller->GetSceneName(), c.scene);
    EXPECT_EQ(current->eventName, c.name);
    EXPECT_EQ(current->eventType, c.type);
    EXPECT_EQ(controller->GetLevelTime(), 240);
    // The waves are kept by the controller and not by its current event: this list stays empty
    // while mobsWaves() below has two entries.
    EXPECT_TRUE(current->mobsWaves.empty());
    EXPECT_EQ(current->questData, nullptr);
    EXPECT_EQ(controller->GetWinsCount(), 0);
    EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::survival);
    EXPECT_FLOAT_EQ(controller->difficult(), 1.5f);
    // The sizes are asserted before indexing, so a missing wave or pack ends the test instead of
    // reading past the end.
    ASSERT_EQ(controller->mobsWaves().size(), 2u);
    ASSERT_EQ(controller->mobsWaves()[0].packs.size(), 2u);
    EXPECT_EQ(controller->mobsWaves()[0].packs[1].mobPrefab, "WaspMob");
    EXPECT_EQ(controller->mobsWaves()[1].packs[0].count, 3);
    ASSERT_EQ(controller->lastStandBosses().bosses.size(), 1u);
    EXPECT_EQ(controller->lastStandBosses().bosses[0].health, 25000);
    EXPECT_FALSE(SurvivalModeController::IsUnlock());
  }
  // The win streak was the last case started, so the map name now follows its event and not the
  // mode's own name.
  EXPECT_EQ(controller->GetMapName(), engine::Localization::Translate("tkLastStandWinStreak"));
}

// Other event types and a last stand without its run settings leave the last run as it was.
TEST_F(SurvivalMode, OtherStartsAreIgnored) {
  Start(LastStand(events::GameEventType::last_stand_win_streak));
  auto heroic = LastStand(events::GameEventType::heroic_challenge);
  // A level time unlike the 240 of the run before, so an accepted heroic start would show in
  // GetLevelTime().
  heroic->levelTime = 99;
  Start(heroic);
  // The type is right here, but the object is of the base class and has no waves, bosses or level
  // time to build a run from.
  auto bare = std::make_shared<events::GameEventChallengeData>();
  bare->eventType = events::GameEventType::last_stand;
  Start(bare);
  Start(nullptr);
  EXPECT_EQ(controller->GetSceneName(), "Level Survival Event 2");
  EXPECT_EQ(controller->GetLevelTime(), 240);
}

// The grade is the first without quest data or wins, the wins' one otherwise, the last beyond the
// coefficients.
TEST_F(SurvivalMode, TheDifficultyGradeFollowsTheWinsUpToTheLastCoefficient) {
  const modes::SurvivalModeData& data = controller->survivalModeData();
  // Grades 0 to 2 are used as indexes below, so at least three names and as many colors are
  // needed.
  ASSERT_GE(data.difficultNames.size(), 3u);
  ASSERT_EQ(data.difficultColors.size(), data.difficultNames.size());
  const auto expect = [&](std::size_t grade, const char* what) {
    EXPECT_EQ(controller->GetDifficultText(), engine::Localization::Translate(data.difficultNames[grade])) << what;
    const engine::Color color = controller->GetDifficultColor();
    EXPECT_EQ(color, data.difficultColors[grade]) << what;
  };
  expect(0, "no current event");
  // The test goes on changing this object after handing it over, so the later expectations hold
  // only if the controller reads the shared event anew on each call.
  auto event = std::make_shared<events::SurvivalModeEventData>();
  event->winCounts = 2;
  controller->SetCurrentEvent(event);
  expect(0, "no quest data");
  auto quests = std::make_shared<events::SurvivalModeQuestData>();
  // Three coefficients make 2 the highest grade: one win gives grade 1, and seven wins are held at
  // 2.
  quests->damageDifficultCoefs = {1.0f, 1.2f, 1.5f};
  event->questData = quests;
  event->winCounts = 0;
  expect(0, "no wins");
  event->winCounts = 1;
  expect(1, "one win");
  event->winCounts = 7;
  expect(2, "more wins than coefficients");
}

// In a party the leader connects, tells the members once connected, and loads "LastStand" into the
// party's room; the member joins that room and follows the leader's scene without loading it
// itself. Both count the room's two players in the mobs' coefficients.
TEST(SurvivalPartyStart, TheFirstInTheRoomLoadsTheSceneAndTheSecondFollowsIt) {
  testing_support::NetFixture f(testing_support::LossyLink());
  const std::vector<std::string> party = {f.accountID(0), f.accountID(1)};
  struct Counts {
    int builds = 0;
    int leaderStarts = 0;
    void OnLeaderStart() { ++leaderStarts; }
  };
  // One entry per client. The subscriptions are declared after the counters their handlers point
  // to, so they are destroyed first.
  Counts counts[2];
  core::Subscriptions subs[2];
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&, i] {
      social::GroupController::SetGroup(true, party);
      // Loading the level would otherwise destroy the network manager's object together with the
      // old scene.
      engine::DontDestroyOnLoad(engine::Singleton<net::PhotonNetworkManager>::Get()->gameObject());
      // The scene's builder runs long after this loop has ended, so it captures a pointer into the
      // outer array and not the loop's index.
      Counts* own = &counts[i];
      engine::SceneManager::Get().AddToBuild(SurvivalModeController::kSceneName, [own](engine::Scene&) {
        ++own->builds;
        // As the level opens its room.
        if (realtime::RealtimeClient::Get().isMasterClient()) engine::GameObject::Create("Room").AddComponent<dungeon::Room>();
      });
      subs[i].Add<social::OnGameEventGroupLeaderStartPlayEvent>(own, &Counts::OnLeaderStart);
      engine::GameObject::Create("Controllers").AddComponent<SurvivalModeController>().SetDifficult(1.5f);
    });
  }
  // The leader starts alone, and the member waits until the scene is built and the room is open,
  // so the two starts cannot race.
  f.In(0, [] { SurvivalModeController::Get()->StartSurvivalMode(); });
  ASSERT_TRUE(f.RunUntil([&] { return counts[0].builds == 1 && f.client(0).roomIsOpen(); }, 30.0));
  // Find may give null and the value may hold another type, so both are checked before the string
  // is read.
  const engine::Value* key = realtime::Properties::Find(f.client(0).roomProperties(), std::string("levelName"));
  ASSERT_TRUE(key && key->as<std::string>());
  EXPECT_EQ(*key->as<std::string>(), "room_" + party[0]) << "the party's room";
  EXPECT_EQ(counts[0].leaderStarts, 1);

  f.In(1, [] { SurvivalModeController::Get()->StartSurvivalMode(); });
  // Waits for both views, the member's own and the leader's player count, since the link may
  // deliver them at different times.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).inRoom() && f.client(0).playerCount() == 2; }, 30.0));
  // Extra time in which a second, unwanted scene load would show up in the build counts.
  f.world.RunFor(2.0);
  EXPECT_EQ(counts[1].builds, 1) << "the member follows the leader's scene only";
  EXPECT_EQ(counts[1].leaderStarts, 0);
  EXPECT_EQ(counts[0].builds, 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(f.client(i).offlineMode()) << i;
    // With a difficulty of 1.5 and two players in the room, both coefficients come to 3.0 on
    // either client.
    EXPECT_FLOAT_EQ(f.In(i, [] { return SurvivalModeController::Get()->GetMobsHealthCoef(); }), 3.0f) << i;
    EXPECT_FLOAT_EQ(f.In(i, [] { return SurvivalModeController::Get()->GetMobsDamageCoef(); }), 3.0f) << i;
  }
  // The group is cleared in each client's own context, as it was set.
  for (int i = 0; i < 2; ++i) f.In(i, [] { social::GroupController::SetGroup(false, {}); });
}

}  // namespace
