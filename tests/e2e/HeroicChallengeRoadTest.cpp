/*
 * Plays one ticket of the heroic challenge from the menu through a timed run and back, then checks
 * what the run left behind. Two numbers carry the test: the ticket count read before play is
 * pressed, and the points read while the time-over window holds the run open. Later steps compare
 * the end window, the reopened challenge screen, the stored pass and the leaderboard with them.
 * The order matters, since each screen is reached from the one before and the database is read
 * only after the save has finished.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/ui/Text.h"
#include "server/ServerDatabase.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/ActiveGameEventsRecord.h"
#include "src/events/GameEventEndGamePanel.h"
#include "src/events/GameEventPanel.h"
#include "src/events/GameEventsManager.h"
#include "src/events/HeroicPassRecord.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeTimeOverPanel.h"
#include "src/modes/timemode/TimeModeTimerUI.h"
#include "src/progression/QuestController.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/shop/Tokens.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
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
constexpr const char* kTimeOverClose = "TimeModeTimeOverPanel/frame/closeButton";
constexpr const char* kEndExit = "GameEventEndGamePanel/frame/exitButton";
constexpr double kChallengeLimitSeconds = 400.0;
// The pilot plays in stretches this long between looks at the time-over window.
constexpr double kPlaySliceSeconds = 0.5;

// A returning player takes a ticket of the served heroic challenge into its timed run.
class HeroicChallengeRoad : public testing_support::LaunchedPlayer {
 protected:
  bool ClickWhenShown(const char* path) { return pilot.hands().ClickWhenShown(path, kPanelLimitSeconds); }
  // Asked of the manager afresh on every call, so a change in the challenge's data is seen by the
  // next check. It is null until a challenge is served, which is what the test's first wait looks
  // for.
  std::shared_ptr<eventmodes::HeroicChallengeGameEventData> Served() {
    return world.In(0, [] { return events::GameEventsManager::Get().GetHeroicChallengeEventData(); });
  }
  // Empty both when no timer is found and when it has no text, so the caller checks for emptiness
  // before it compares two readings.
  std::string TimerText() {
    return world.In(0, [] {
      const modes::TimeModeTimerUI* timer = engine::FindObjectOfType<modes::TimeModeTimerUI>();
      return timer && timer->timerText() ? timer->timerText()->text() : std::string();
    });
  }

  // Works for a panel type that has isShown(); a panel that is not in the scene counts as hidden.
  template <class Panel>
  bool Shown() {
    return world.In(0, [] {
      const Panel* panel = engine::FindObjectOfType<Panel>();
      return panel && panel->isShown();
    });
  }
  // Plays until the time-over window offers its continue; false when the run ended otherwise or
  // the limit passed.
  bool PlayUntilTheTimeIsOver(double limitSeconds) {
    // The window is looked for before each slice, because the pilot would otherwise play on behind
    // it. The count adds up the slices asked for: a limit of 400 with slices of 0.5 gives at most
    // 800 rounds.
    for (double played = 0; played < limitSeconds; played += kPlaySliceSeconds) {
      if (Shown<modes::TimeModeTimeOverPanel>()) return true;
      // True from the pilot means the run itself ended, so the continue can no longer be offered.
      if (pilot.PlayToTheEnd(kPlaySliceSeconds)) return false;
    }
    // One last look, for a window that opened during the final slice.
    return Shown<modes::TimeModeTimeOverPanel>();
  }

  // Built after the base class, whose world and hands it is given.
  testing_support::RunPilot pilot{world, 0, hands};
};

TEST_F(HeroicChallengeRoad, ATicketsTimedRunEndsWhenTheClockRunsOutAndItsPointsReachThePassTheLeaderboardAndTheMenu) {
  // The menu's tutorial passed long ago, and the game events' unlock reward taken.
  ASSERT_NO_FATAL_FAILURE(ReturnIntoTheMenu([] {
    backend::NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 1);
    backend::NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
  }));
  ASSERT_TRUE(world.RunUntil([&] { return Served() != nullptr; }, kPanelLimitSeconds)) << "the local server serves a heroic challenge";
  ASSERT_TRUE(ClickWhenShown(kEventsButton)) << pilot.hands().Obstacle(kEventsButton);
  ASSERT_TRUE(ClickWhenShown(kHeroicCard)) << pilot.hands().Obstacle(kHeroicCard);
  // The pass is offered the first time the challenge's screen opens.
  world.RunFor(1.0);
  // The result is left unchecked on purpose of the flow: with no offer on screen the click does
  // nothing the test depends on, and the wait below decides whether the way is free.
  pilot.hands().Click(kPassBuyClose);
  // The challenge's screen shows the tickets the event server counts for the player.
  ASSERT_TRUE(world.RunUntil([&] { return pilot.hands().Obstacle(kEventPlay).empty(); }, kPanelLimitSeconds))
      << pilot.hands().Obstacle(kEventPlay);
  // Read before play is pressed, as the base for two later checks: with 3 tickets here, the loaded
  // run must show 2 and the server must store 2.
  const int ticketsBefore = world.In(0, [&] { return Served()->energy; });
  ASSERT_GT(ticketsBefore, 0);
  ASSERT_TRUE(ClickWhenShown(kEventPlay)) << pilot.hands().Obstacle(kEventPlay);
  ASSERT_TRUE(ClickWhenShown(kStartPlay)) << pilot.hands().Obstacle(kStartPlay);
  ASSERT_TRUE(game.RunUntilScene(modes::TimeModeController::kSceneName)) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [&] { return Served()->energy; }), ticketsBefore - 1) << "the run took one ticket";
  world.In(0, [] {
    EXPECT_EQ(run::GameModeController::GetMode(), run::GameModeType::time);
    const auto started = services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "StartPlayHeroicChallenge");
    // Exactly one start may be reported; the fatal check also keeps the index below within range.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].params, (engine::Json{{"common_ticket", 1}}));
  });

  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                             kPanelLimitSeconds));
  // The clock starts once the girl's perks are left; it counts down on the game's own time.
  pilot.RevivesForAnAd();
  // False means the run is still going after the stretch, so both readings come from a live run,
  // about five seconds of play apart.
  EXPECT_FALSE(pilot.PlayToTheEnd(10.0));
  const std::string early = TimerText();
  EXPECT_FALSE(pilot.PlayToTheEnd(5.0));
  const std::string later = TimerText();
  EXPECT_FALSE(early.empty());
  EXPECT_NE(early, later) << "the clock stands at " << early;

  // The hero fights on until the clock runs out; its kills pay the challenge's points on the way.
  ASSERT_TRUE(PlayUntilTheTimeIsOver(kChallengeLimitSeconds))
      << "no time over: " << TimerText() << ", " << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  pilot.LetGo();
  // This step returns a value, so it uses EXPECT throughout: a fatal gtest assertion can stand
  // only in a function that returns void.
  const int points = world.In(0, [] {
    EXPECT_EQ(modes::TimeModeController::Get()->GetTime(), std::make_pair(0, 0));
    EXPECT_FALSE(run::GameManager::Get().IsEndGame()) << "the window waits for the player's choice";
    const auto* offer = engine::FindObjectOfType<modes::TimeModeTimeOverPanel>();
    // rfind with start position 0 can match only at the beginning, so 0 means the text starts with
    // "+90" and npos means it does not.
    EXPECT_EQ(offer->description()->text().rfind("+90", 0), 0u) << offer->description()->text();
    return shop::Tokens::GetPoints();
  });
  // Without a point scored, the equalities further down would also hold between zeros and prove
  // nothing.
  EXPECT_GT(points, 0) << "the first kills' payout";
  // The player declines the continue: the run ends lost, and the event's end window counts its points.
  ASSERT_TRUE(pilot.hands().Click(kTimeOverClose)) << pilot.hands().Obstacle(kTimeOverClose);
  // An empty obstacle means the button can be pressed; the wait does not press it, so the end
  // window can be read first.
  ASSERT_TRUE(world.RunUntil([&] { return pilot.hands().Obstacle(kEndExit).empty(); }, kPanelLimitSeconds))
      << pilot.hands().Obstacle(kEndExit);
  world.In(0, [&] {
    EXPECT_TRUE(run::GameManager::Get().IsEndGame());
    EXPECT_FALSE(run::GameManager::Get().IsWin());
    const auto* end = engine::FindObjectOfType<events::GameEventEndGamePanel>();
    EXPECT_FALSE(engine::FindObjectOfType<modes::TimeModeTimeOverPanel>()->isShown());
    EXPECT_EQ(end->tokensText()->text(), "x" + std::to_string(points));
    EXPECT_EQ(end->isQuestsShown(), progression::QuestController::IsUnlock()) << "the run's quests show when quests are open";
  });
  ASSERT_TRUE(pilot.hands().Click(kEndExit));
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  // The menu comes back on the challenge's screen, its points counted into the pass.
  ASSERT_TRUE(world.RunUntil([&] { return Shown<events::GameEventPanel>(); }, kPanelLimitSeconds)) << "the challenge's screen reopens";
  const int eventNumber = world.In(0, [&] {
    const auto* screen = engine::FindObjectOfType<events::GameEventPanel>();
    EXPECT_EQ(screen->eventData(), events::GameEventsManager::Get().currentEventData());
    EXPECT_EQ(Served()->points, points);
    return Served()->eventNumber;
  });
  // The leaderboard is named after the event and its number: an event "Cup" with number 7 is
  // looked up as "Cup_7".
  const std::string boardName = world.In(0, [&] { return Served()->eventName; }) + "_" + std::to_string(eventNumber);

  // The save has to finish first, since everything below reads the stored data and not the
  // client's memory.
  ASSERT_TRUE(game.RunUntilSaved());
  const std::string passKey = events::heroic_pass_record::Key(eventNumber);
  const std::optional<engine::Json> pass = game.StoredOnServer(passKey);
  // The record is stored as a string that itself holds JSON, so it is checked to be a string and
  // then parsed once more.
  ASSERT_TRUE(pass && pass->is_string());
  EXPECT_EQ(engine::Json::parse(pass->get<std::string>())["points"], points);
  const std::optional<engine::Json> active = game.StoredOnServer(events::active_game_events_record::kKey);
  ASSERT_TRUE(active && active->is_string()) << "a scored run enters the event's rank rewards";
  // The active events' record is keyed by the same string as the pass, so one key finds the run in
  // both.
  EXPECT_TRUE(engine::Json::parse(active->get<std::string>()).contains(passKey)) << *active;
  // The event server spent the ticket and keeps the run's score on its leaderboard.
  const std::string account = world.In(0, [] { return backend::NetworkPrefs::accountID(); });
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  const auto player = stored.GetEventPlayer(boardName, account);
  ASSERT_TRUE(player.has_value());
  EXPECT_EQ(player->common, ticketsBefore - 1);
  EXPECT_EQ(player->runs, 1);
  EXPECT_EQ(player->points, points);
  // Places count from zero, so 0 is the top of the board.
  EXPECT_EQ(stored.EventPlace(boardName, account), std::optional<std::int64_t>(0));
}

}  // namespace
