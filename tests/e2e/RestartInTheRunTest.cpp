#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kMenuPlayButton = "PlayControls/playButtonCanvas/PlayButton";
// What the run's start writes: the energy it costs and the run counts.
const std::vector<std::string> kRunKeys = {"Energy", "GameRunsCount", "AdventureModeRunsCount"};

// A returning player's game killed in the middle of a level and started again.
using RestartInTheRun = testing_support::LaunchedPlayer;

TEST_F(RestartInTheRun, EveryWriteReportedSavedAndTheOneStillQueuedAreThereAfterTheRestart) {
  ReturnIntoTheMenu();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(hands.Click(kMenuPlayButton)) << "the play button is drawn on top";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  world.RunFor(5.0);
  ASSERT_TRUE(game.RunUntilSaved());
  engine::Json saved = game.StoredValues(kRunKeys);
  EXPECT_GE(saved["GameRunsCount"].get<int>(), 2) << "the run's start counted no run";
  // One more write the game is killed before the server confirms.
  const int runs = saved["GameRunsCount"].get<int>() + 1;
  world.In(0, [&] { backend::NetworkPrefs::SetInt("GameRunsCount", runs); });
  saved["GameRunsCount"] = runs;

  world.Restart(0);
  game.Launch(thirdServers);
  ASSERT_TRUE(world.RunUntil([&] { return game.ActiveScene() == "MainMenu" || game.ActiveScene() == "Generated"; },
                             testing_support::LaunchedClient::kStartLimitSeconds))
      << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilSaved());
  EXPECT_EQ(game.StoredValues(kRunKeys), saved);
}

}  // namespace
