#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeTimerUI.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/ModeButtons.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace testing_support::mode_buttons;

constexpr const char* kEventsButton = "GameEventsButton";
constexpr const char* kHeroicCard = "GameEventsListPanel/content/Frame/viewport/scrollLine/HeroicChallengeEventButton/chooseEventButton";
constexpr const char* kPassBuyClose = "HeroicPassBuyPanel/content/Frame/closeButton";
constexpr const char* kEventPlay = "GameEventPanel/Frame/buttons/playButton";
constexpr const char* kStartPlay = "GameEventStartPlayPanel/content/Frame/playButton";
constexpr double kChallengeLimitSeconds = 400.0;

// A returning player takes a ticket of the served heroic challenge into its timed run.
class HeroicChallengeRoad : public ::testing::Test {
 protected:
  bool ClickWhenShown(const char* path) { return pilot.hands().ClickWhenShown(path, kPanelLimitSeconds); }
  std::shared_ptr<eventmodes::HeroicChallengeGameEventData> Served() {
    return world.In(0, [] { return events::GameEventsManager::Get().GetHeroicChallengeEventData(); });
  }
  std::string TimerText() {
    return world.In(0, [] {
      const modes::TimeModeTimerUI* timer = engine::FindObjectOfType<modes::TimeModeTimerUI>();
      return timer && timer->timerText() ? timer->timerText()->text() : std::string();
    });
  }

  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  testing_support::RunPilot pilot{world, 0};
};

TEST_F(HeroicChallengeRoad, FromTheEventsListATicketStartsTheTimedRunWhoseClockCountsDownOnTheGamesTimeUntilTheRunEnds) {
  // The menu's tutorial passed long ago, and the game events' unlock reward taken.
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] {
    backend::NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 1);
    backend::NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
  }));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(pilot.hands().CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(world.RunUntil([&] { return Served() != nullptr; }, kPanelLimitSeconds)) << "the local server serves a heroic challenge";
  ASSERT_TRUE(ClickWhenShown(kEventsButton)) << pilot.hands().Obstacle(kEventsButton);
  ASSERT_TRUE(ClickWhenShown(kHeroicCard)) << pilot.hands().Obstacle(kHeroicCard);
  // The pass is offered the first time the challenge's screen opens.
  world.RunFor(1.0);
  pilot.hands().Click(kPassBuyClose);
  // The challenge's screen shows the tickets the event server counts for the player.
  ASSERT_TRUE(world.RunUntil([&] { return pilot.hands().Obstacle(kEventPlay).empty(); }, kPanelLimitSeconds))
      << pilot.hands().Obstacle(kEventPlay);
  const int ticketsBefore = world.In(0, [&] { return Served()->energy; });
  ASSERT_GT(ticketsBefore, 0);
  ASSERT_TRUE(ClickWhenShown(kEventPlay)) << pilot.hands().Obstacle(kEventPlay);
  ASSERT_TRUE(ClickWhenShown(kStartPlay)) << pilot.hands().Obstacle(kStartPlay);
  ASSERT_TRUE(game.RunUntilScene(modes::TimeModeController::kSceneName)) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [&] { return Served()->energy; }), ticketsBefore - 1) << "the run took one ticket";
  EXPECT_EQ(world.In(0, [] { return run::GameModeController::GetMode(); }), run::GameModeType::time);

  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                             kPanelLimitSeconds));
  // The clock starts once the girl's perks are left; it counts down on the game's own time. The
  // challenge's mobs outlast the pilot's hero: the run ends with its fall, brought back once by the
  // revive window's advertisement.
  pilot.RevivesForAnAd();
  EXPECT_FALSE(pilot.PlayToTheEnd(10.0));
  const std::string early = TimerText();
  EXPECT_FALSE(pilot.PlayToTheEnd(5.0));
  const std::string later = TimerText();
  EXPECT_FALSE(early.empty());
  EXPECT_NE(early, later) << "the clock stands at " << early;
  EXPECT_TRUE(pilot.PlayToTheEnd(kChallengeLimitSeconds)) << "the run never ended: " << TimerText() << ", "
                                                         << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
}

}  // namespace
