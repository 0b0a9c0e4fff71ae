#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "server/ServerDatabase.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/mobs/LootPickup.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/tournament/LeaderboardController.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/modes/tournament/TournamentEndWindowController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/run/PickUp.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

// Named apart: the unity build puts several roads in one unit.
namespace tournament_road {
namespace {

constexpr double kLimitSeconds = 60.0;
constexpr double kWaveSeconds = 90.0;
constexpr const char* kModesButton =
    "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/MainScreen/PlayControls/ModesAndPlayButtons/GameModeButton/Content";
constexpr const char* kTournamentButton = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameModePanel/Window/Tournament/Button";
constexpr const char* kReviveGiveUp = "HUD/SafeArea/RevivePanel/frame/closeButton";
constexpr const char* kNameInput = "HUD/TournamentEndWindow/frame/nameInput";
constexpr const char* kLeaderboardButton = "HUD/TournamentEndWindow/frame/leaderboardButton";
constexpr const char* kLeaderboardExit = "HUD/TournamentLeaderboard/frame/exitButton";
// The name the player types, which a rival's score on the server holds already.
constexpr const char* kPlayerName = "Ann";
constexpr int kRivalScore = 5;
constexpr int kWavesPlayed = 2;

// Loot of the wave's kills lies open in the room: the player walks over it before the next wave.
bool LootLies(testing_support::TestWorld& world) {
  return world.In(0, [] {
    for (const mobs::LootPickup* pickup : engine::FindObjectsOfType<mobs::LootPickup>()) {
      const auto* taken = pickup->GetComponent<run::PickUp>();
      if (!taken || taken->isOpen()) return true;
    }
    return false;
  });
}

// A returning player with a mode besides adventure open takes the modes bar's tournament entry into
// its room, steps on the wave starter for each wave and clears it with the stick and fire button;
// in a later wave the hero falls and the player gives up. The end window shows the waves lasted and
// the score; the player types a name and opens the leaderboard, which lists its score among the
// server's, in the server's order, and the server's ranks hold it under that name; the board's exit
// takes the player back to the menu.
class TournamentRoad : public testing_support::LaunchedPlayer {
 protected:
  TournamentRoad() : LaunchedPlayer(1.0f / 30.0f) {}
};

TEST_F(TournamentRoad, TheWavesPlayedEndInAScoreThatTheLeaderboardShowsAsTheServersRanksHoldIt) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning([] { backend::NetworkPrefs::SetInt(modes::TimeModeController::kUnlockKey, 1); }));
  testing_support::RunPilot pilot(world, 0, hands);
  {
    // Another account's score under the name, on the server before the player's.
    server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
    ASSERT_TRUE(stored.SetRank(stored.CreateAccount(), kPlayerName, std::to_string(kRivalScore)));
  }
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kModesButton); }, kLimitSeconds)) << "the modes bar's button never showed";
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kTournamentButton); }, kLimitSeconds)) << "no tournament entry in the modes panel";
  ASSERT_TRUE(game.RunUntilScene("Tournament", kLimitSeconds)) << "stuck in " << game.ActiveScene();

  const auto waveNum = [&] {
    return world.In(0, [] {
      const modes::TournamentController* t = modes::TournamentController::Get();
      return t ? t->waveNum() : -1;
    });
  };
  const auto starterStands = [&] {
    return world.In(0, [] {
      const modes::TournamentController* t = modes::TournamentController::Get();
      return t && t->waveStarterGo() && run::GameManager::Get().GetCurrentPlayer();
    });
  };
  ASSERT_TRUE(world.RunUntil(starterStands, kLimitSeconds)) << "no wave starter in the room";
  for (int wave = 0; wave < kWavesPlayed; ++wave) {
    // Any hero on the starter starts a wave: the bot, standing where the next starter comes, may
    // have started this one already.
    ASSERT_GE(waveNum(), wave);
    if (waveNum() > wave) continue;
    // Onto the starter, through the wave's fight, until the next starter stands (or a hero has
    // stepped on it) and the loot is gathered. Loot that fell on the starter is taken by stepping
    // on it, which starts the next wave.
    bool cleared = false;
    bool gathered = false;
    for (double played = 0; !gathered && played < kWaveSeconds; played += testing_support::RunPilot::kThinkSeconds) {
      pilot.Think();
      world.RunFor(testing_support::RunPilot::kThinkSeconds);
      cleared = cleared || waveNum() > wave + 1 || (waveNum() == wave + 1 && starterStands());
      gathered = cleared && (!LootLies(world) || !starterStands());
    }
    pilot.LetGo();
    ASSERT_TRUE(gathered) << "wave " << wave + 1 << (cleared ? " left its loot lying: " : " was not cleared: ") << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  }
  // The next wave, walked into unarmed.
  ASSERT_TRUE(pilot.WalkInUnarmedUntilFallen(kWaveSeconds)) << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kReviveGiveUp); }, kLimitSeconds)) << "no revive window to give up in";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] {
    const auto* window = engine::FindObjectOfType<modes::TournamentEndWindowController>();
    return window && window->isShown();
  }); }, kLimitSeconds)) << "the end window did not show";
  // The run is over: the wave reached and the score stay as the window shows them.
  const int wave = waveNum();
  EXPECT_GE(wave, kWavesPlayed);
  const int score = world.In(0, [] { return modes::TournamentController::Score(); });
  world.In(0, [&] {
    const engine::Transform* frame = engine::GameObject::Find("HUD")->transform().Find("TournamentEndWindow/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Find("waveText")->gameObject().GetComponent<engine::Text>()->text(),
              engine::Format(engine::Localization::Translate("tkTournamentWavesLasted"), wave));
    EXPECT_EQ(frame->Find("scoreText")->gameObject().GetComponent<engine::Text>()->text(),
              engine::Format(engine::Localization::Translate("tkTournamentScore"), score));
  });
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kNameInput); }, kLimitSeconds));
  hands.Type(kPlayerName);
  world.RunFor(0.2);
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kLeaderboardButton); }, kLimitSeconds));
  std::vector<std::string> rows;
  ASSERT_TRUE(world.RunUntilServed([&] {
    rows = world.In(0, [] {
      std::vector<std::string> shown;
      const auto* board = engine::FindObjectOfType<modes::LeaderboardController>();
      if (!board || !board->isShown()) return shown;
      for (const modes::LeaderboardItem* row : board->rows()) {
        const engine::Transform& t = row->transform();
        shown.push_back(t.Find("nameText")->gameObject().GetComponent<engine::Text>()->text() + " " +
                        t.Find("scoreText")->gameObject().GetComponent<engine::Text>()->text());
      }
      return shown;
    });
    return rows.size() == 2;
  }, kLimitSeconds)) << "the leaderboard shows " << rows.size() << " rows";
  // The taken name gains " I"; the rows go by score, the server's first among equals.
  const std::string shownName = std::string(kPlayerName) + " I";
  std::vector<std::string> expected{"1. " + shownName + " " + std::to_string(score),
                                    std::string("2. ") + kPlayerName + " " + std::to_string(kRivalScore)};
  if (score <= kRivalScore) {
    expected = {std::string("1. ") + kPlayerName + " " + std::to_string(kRivalScore), "2. " + shownName + " " + std::to_string(score)};
  }
  EXPECT_EQ(rows, expected);
  // The board's exit leaves the room, back to the menu.
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kLeaderboardExit); }, kLimitSeconds));
  ASSERT_TRUE(game.RunUntilScene("MainMenu", kLimitSeconds)) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilSaved());
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  const std::vector<std::pair<std::string, std::string>> ranks = stored.GetRanks();
  EXPECT_NE(std::find(ranks.begin(), ranks.end(), std::make_pair(shownName, std::to_string(score))), ranks.end())
      << "the server's ranks do not hold the player's score under the name shown";
  EXPECT_NE(std::find(ranks.begin(), ranks.end(), std::make_pair(std::string(kPlayerName), std::to_string(kRivalScore))), ranks.end())
      << "the rival's score was overwritten";
}

}  // namespace
}  // namespace tournament_road
