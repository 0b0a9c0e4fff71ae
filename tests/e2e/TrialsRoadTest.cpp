/*
 * Plays the trials mode end to end, from the main menu's events list into the day's easy map and,
 * in the second test, back to the menu. Both tests open the same way: IntoTheMenu sets the unlock
 * prefs and reaches the menu, then ToTheTrialsWindow opens the events list and waits for the map's
 * button, so they run in that order. Client state is read through world.In for client 0, and saved
 * state through StoredOnServer, whose checks come after RunUntilSaved so the save has gone
 * through.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Json.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/shop/Gold.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/ModeButtons.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace testing_support::mode_buttons;

constexpr const char* kTrialsEventsButton = "GameEventsButton";
constexpr double kTrialsMapLimitSeconds = 400.0;
constexpr const char* kTrialsEasyPlay = "GameEventsListPanel/content/Frame/viewport/scrollLine/TrialsModeWindow/maps/easyMapSlot/playButton";

// A returning player whose trials the progress pass unlocked plays the day's easy map.
class TrialsRoad : public testing_support::LaunchedPlayer {
 protected:
  int Energy() { return world.In(0, [] { return modes::TrialsModeController::Get()->energy(); }); }
  void IntoTheMenu() {
    ReturnIntoTheMenu([] {
      backend::NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 1);
      backend::NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
      backend::NetworkPrefs::SetInt(modes::TrialsModeController::TRIALS_UNLOCKED, 1);
    });
  }
  // The events list's trials window, with the day's maps in it.
  void ToTheTrialsWindow() {
    // ASSERT macros need a void function: a failure returns from this helper, not from the test
    // that called it.
    ASSERT_TRUE(hands.ClickWhenShown(kTrialsEventsButton, kPanelLimitSeconds)) << hands.Obstacle(kTrialsEventsButton);
    // An empty obstacle text means the button can be pressed. The press is left to the test, so
    // the energy can be read before it is spent.
    ASSERT_TRUE(world.RunUntil([&] { return hands.Obstacle(kTrialsEasyPlay).empty(); }, kPanelLimitSeconds))
        << hands.Obstacle(kTrialsEasyPlay);
  }
};

TEST_F(TrialsRoad, TheEventsListsTrialsCardStartsTheDaysMapOnTheTrialsEnergyWhichTheServerKeeps) {
  IntoTheMenu();
  ToTheTrialsWindow();
  const int before = Energy();
  ASSERT_GT(before, 0);
  ASSERT_TRUE(hands.Click(kTrialsEasyPlay));
  ASSERT_TRUE(game.RunUntilScene("Trials")) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [] { return run::GameModeController::GetMode(); }), run::GameModeType::trials);
  const int after = Energy();
  // Only a drop is asked for, so the price of a map can change without touching this test.
  EXPECT_LT(after, before) << "the map's start spent the trials energy";
  ASSERT_TRUE(game.RunUntilSaved());
  // The stored value comes back as an optional, so a key the server never received fails the
  // comparison instead of being read.
  EXPECT_EQ(game.StoredOnServer(modes::TrialsModeController::TRIALS_ENERGY), std::optional<engine::Json>(after));
  // The map's scene kept the mode chosen in the menu and built the day's dungeon for the hero.
  EXPECT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                             kPanelLimitSeconds));
}

// The day's easy map played to its boss: the map is complete and its reward pending, both kept by the
// server before the menu; back in the menu the trials window pays the map's gold once.
TEST_F(TrialsRoad, TheEasyMapsBossKilledCompletesTheMapWhoseGoldTheTrialsWindowPaysBackInTheMenu) {
  IntoTheMenu();
  ToTheTrialsWindow();
  ASSERT_TRUE(hands.Click(kTrialsEasyPlay));
  ASSERT_TRUE(game.RunUntilScene("Trials")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                             kPanelLimitSeconds));
  // Taken while the map is the current one and kept for the comparison in the menu, so the test
  // follows the configured amount.
  const int gold = world.In(0, [] { return modes::TrialsModeController::GetCurrentMapConfig()->rewards.gold; });
  ASSERT_GT(gold, 0) << "the easy map pays gold";
  testing_support::RunPilot pilot(world, 0, hands);
  pilot.RevivesForAnAd();
  ASSERT_TRUE(pilot.PlayToTheEnd(kTrialsMapLimitSeconds)) << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  world.In(0, [] {
    EXPECT_TRUE(run::GameManager::Get().IsWin());
    EXPECT_TRUE(modes::TrialsModeController::GetCurrentMapConfig()->isComplete);
    const auto won = services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "WinTrials");
    // Checked before won[0] is read: an empty result has no first event, and two events would mean
    // the win was reported twice.
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].params, (engine::Json{{"difficult", "easy"}}));
  });
  ASSERT_TRUE(game.RunUntilSaved());
  // 0 stands for the easy map here, not for nothing pending; after the payment the same key holds
  // -1.
  EXPECT_EQ(game.StoredOnServer(modes::TrialsModeController::TRIALS_REWARD_PENDING), std::optional<engine::Json>(0))
      << "the easy map's reward waits for the menu";
  const std::optional<engine::Json> day = game.StoredOnServer(modes::TrialsModeController::TRIALS);
  // The day's record is stored as a string that itself holds JSON, so its type is checked before
  // the text is parsed.
  ASSERT_TRUE(day && day->is_string());
  EXPECT_EQ(engine::Json::parse(day->get<std::string>())["easy"]["is_complete"], 1);

  ASSERT_TRUE(hands.LeaveTheRunsEnd(kPanelLimitSeconds)) << "the run's end panels";
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  // Read in the menu but before the events list opens, so gold picked up during the run is not
  // taken for the reward.
  const std::int64_t goldBefore = world.In(0, [] { return shop::Gold::GetCurrentGold(); });
  ASSERT_TRUE(hands.ClickWhenShown(kTrialsEventsButton, kPanelLimitSeconds)) << hands.Obstacle(kTrialsEventsButton);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return shop::Gold::GetCurrentGold(); }) > goldBefore; },
                             kPanelLimitSeconds));
  // The wait above ends at the first rise, so these extra seconds give a second payment time to
  // show. With 500 gold and a reward of 100, paying twice would give 700 instead of 600.
  world.RunFor(5.0);
  const std::int64_t goldAfter = world.In(0, [] { return shop::Gold::GetCurrentGold(); });
  EXPECT_EQ(goldAfter, goldBefore + gold) << "paid once";
  EXPECT_NE(hands.Obstacle(kTrialsEasyPlay).find("easyMapSlot/completePanel"), std::string::npos)
      << "the completed map's slot shows it complete: " << hands.Obstacle(kTrialsEasyPlay);
  ASSERT_TRUE(game.RunUntilSaved());
  EXPECT_EQ(game.StoredOnServer(modes::TrialsModeController::TRIALS_REWARD_PENDING), std::optional<engine::Json>(-1));
  EXPECT_EQ(game.StoredOnServer("Gold"), std::optional<engine::Json>(goldAfter));
}

}  // namespace
