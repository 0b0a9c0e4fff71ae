#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/ModeButtons.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace testing_support::mode_buttons;

constexpr const char* kTrialsEventsButton = "GameEventsButton";
constexpr const char* kTrialsEasyPlay = "GameEventsListPanel/content/Frame/viewport/scrollLine/TrialsModeWindow/maps/easyMapSlot/playButton";

// A returning player whose trials the progress pass unlocked plays the day's easy map.
class TrialsRoad : public ::testing::Test {
 protected:
  int Energy() { return world.In(0, [] { return modes::TrialsModeController::Get()->energy(); }); }

  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  testing_support::PlayerHands hands{world, 0};
};

TEST_F(TrialsRoad, TheEventsListsTrialsCardStartsTheDaysMapOnTheTrialsEnergyWhichTheServerKeeps) {
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] {
    backend::NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 1);
    backend::NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
    backend::NetworkPrefs::SetInt(modes::TrialsModeController::TRIALS_UNLOCKED, 1);
  }));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(hands.ClickWhenShown(kTrialsEventsButton, kPanelLimitSeconds)) << hands.Obstacle(kTrialsEventsButton);
  ASSERT_TRUE(world.RunUntil([&] { return hands.Obstacle(kTrialsEasyPlay).empty(); }, kPanelLimitSeconds))
      << hands.Obstacle(kTrialsEasyPlay);
  const int before = Energy();
  ASSERT_GT(before, 0);
  ASSERT_TRUE(hands.Click(kTrialsEasyPlay));
  ASSERT_TRUE(game.RunUntilScene("Trials")) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [] { return run::GameModeController::GetMode(); }), run::GameModeType::trials);
  const int after = Energy();
  EXPECT_LT(after, before) << "the map's start spent the trials energy";
  ASSERT_TRUE(game.RunUntilSaved());
  EXPECT_EQ(game.StoredOnServer(modes::TrialsModeController::TRIALS_ENERGY), std::optional<engine::Json>(after));
  // The map's scene kept the mode chosen in the menu and built the day's dungeon for the hero.
  EXPECT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                             kPanelLimitSeconds));
}

}  // namespace
