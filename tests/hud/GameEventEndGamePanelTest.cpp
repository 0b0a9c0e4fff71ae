/*
 * Plays an event run to its end and checks what the end panel reports, shows and waits for. The
 * fixture's Start builds the state the panel reads, then creates the panel itself; EndLevel
 * publishes the end event and notes the time, from which the tests measure how long the exit takes
 * to show. Handlers run inside Publish, so reports are checked without a step, while anything
 * timed needs the world to run. The last test loads the real time-mode scene instead and counts
 * the reports made there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventEndGamePanel.h"
#include "src/events/GameEventRunEvents.h"
#include "src/hud/EndGamePanel.h"
#include "src/modes/PointsEvents.h"
#include "src/progression/QuestController.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "src/shop/Tokens.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using core::GlobalEventManager;
using events::GameEventEndGamePanel;

constexpr int kPoints = 40;

// An offline event run that collected kPoints event points, with the end panel waiting for its end.
class EventRunEnd : public ::testing::Test {
 protected:
  // The points are published before the end panel is created, so the total it later reports was
  // collected before it existed. The half second at the end gives the panel time to start, so a
  // test that finds it hidden has seen it stay hidden.
  void Start(bool questsUnlocked) {
    testing_support::LoadStore("a", {{"TutorialPassed", 1}});
    if (questsUnlocked) progression::QuestController::UnlockQuests();
    // An empty scene under this name gives the panel's exit somewhere to go.
    engine::SceneManager::Get().AddToBuild("MainMenu", [](engine::Scene&) {});
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("HeroicChallenge");
    run::GameModeController::set_gameMode(run::GameModeType::time);
    testing_support::InstantiatePanel<shop::Tokens>("Tokens");
    GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Publish(kPoints);
    subs.Add<events::OnGameEventLevelFinishEvent>(this, &EventRunEnd::OnFinished);
    panel = &testing_support::InstantiatePanel<GameEventEndGamePanel>("GameEventEndGamePanel");
    world.RunFor(0.5);
  }
  void OnFinished(const int& points) { finished.push_back(points); }
  // endAt is taken after the event, but no step runs in between, so both fall at the same game
  // time. A second call overwrites it, so measure a delay before ending the level again.
  void EndLevel() {
    GlobalEventManager::Get().GetEvent<core::EndLevelEvent>().Publish();
    endAt = engine::Time::time();
  }
  float SlotY() const { return panel->tokensSlot()->anchoredPosition().y; }

  testing_support::TestWorld world;
  // The scope takes its client from world, so world has to be declared first.
  engine::ContextScope scope{world.client(0)};
  GameEventEndGamePanel* panel = nullptr;
  std::vector<int> finished;
  double endAt = 0;
  // Declared last and so destroyed first, before the vector that its handler writes to and the
  // client context.
  core::Subscriptions subs;
};

TEST_F(EventRunEnd, LockedQuestsShowNoListAndTheExitFollowsTheSettledSlot) {
  Start(false);
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(panel->isExitShown());
  EndLevel();
  EXPECT_EQ(finished, std::vector<int>{kPoints});
  EXPECT_TRUE(panel->isShown());
  // The slot appears at double size and has shrunk to 1 by the time the exit shows.
  EXPECT_EQ(panel->tokensSlot()->localScale().x, 2.0f);
  ASSERT_TRUE(world.RunUntil([&] { return panel->isExitShown(); }, 5.0));
  // 1 s, the slot's 0.3 s, then 1 s.
  EXPECT_NEAR(engine::Time::time() - endAt, 2.3, 0.05);
  EXPECT_EQ(panel->tokensText()->text(), "x" + std::to_string(kPoints));
  EXPECT_FALSE(panel->isQuestsShown());
  EXPECT_EQ(SlotY(), 0.0f) << "the slot never lifts";
  EXPECT_NEAR(panel->tokensSlot()->localScale().x, 1.0f, 0.01f);
  EndLevel();
  EXPECT_EQ(finished.size(), 1u) << "the run's points are reported once";
}

TEST_F(EventRunEnd, UnlockedQuestsWithNothingMovedShowTheListAndTheSlotStaysInTheMiddle) {
  Start(true);
  EndLevel();
  ASSERT_TRUE(world.RunUntil([&] { return panel->isQuestsShown(); }, 5.0));
  EXPECT_FALSE(panel->isExitShown());
  ASSERT_TRUE(world.RunUntil([&] { return panel->isExitShown(); }, 2.0));
  // One second more than the 2.3 s with locked quests: the list takes its own turn before the
  // exit.
  EXPECT_NEAR(engine::Time::time() - endAt, 3.3, 0.05);
  EXPECT_EQ(SlotY(), 0.0f);
  // A nonzero authored place shows that the slot stayed at 0 because nothing lifted it, not
  // because its place is 0 anyway.
  EXPECT_NE(panel->slotYPos(), 0.0f) << "the authored place it would lift to";
}

TEST_F(EventRunEnd, AloneTheExitLeavesForTheMenuAtOnce) {
  Start(false);
  EndLevel();
  ASSERT_TRUE(world.RunUntil([&] { return panel->isExitShown(); }, 5.0));
  panel->ExitLevel();
  // The scene change is checked one step after the exit is asked for, not straight after the call.
  world.Step();
  EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name, "MainMenu");
}

// The time-mode scene ends its run through this panel only: the adventure's end-of-run panel,
// which reports event points too, is not there.
struct FinishCounter {
  void On(const int& points) { finished.push_back(points); }
  std::vector<int> finished;
};
TEST(TimeModeRunEnd, TheSceneReportsTheRunsPointsOnce) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::PhysicsLayers::Register();
  testing_support::LoadStore("a", {{"TutorialPassed", 1}});
  scenes::RegisterLayouts();
  scenes::RegisterRunScenes(engine::SceneManager::Get());
  engine::SceneManager::Get().AddToBuild("MainMenu", [](engine::Scene&) {});
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  client.set_offlineMode(true);
  client.CreateRoom("HeroicChallenge");
  run::GameModeController::set_gameMode(run::GameModeType::time);
  FinishCounter counter;
  core::Subscriptions subs;
  // Subscribed before the scene loads, so a report made while loading would be counted too.
  subs.Add<events::OnGameEventLevelFinishEvent>(&counter, &FinishCounter::On);
  engine::SceneManager::Get().LoadScene("TimeMode");
  ASSERT_TRUE(world.RunUntil([] { return engine::FindObjectOfType<GameEventEndGamePanel>() != nullptr; }, 5.0));
  EXPECT_EQ(engine::FindObjectOfType<hud::EndGamePanel>(true), nullptr) << "a second reporter of the points";
  run::GameManager::Get().GameOver(false);
  // Ten seconds is well past the few that the panel needs, so a late second report would still
  // raise the count above 1.
  world.RunFor(10.0);
  EXPECT_EQ(counter.finished.size(), 1u);
  EXPECT_TRUE(engine::FindObjectOfType<GameEventEndGamePanel>()->isShown());
}

}  // namespace
