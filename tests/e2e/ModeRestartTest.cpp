/*
 * Plays a returning account into an expedition stage, notes the mode's stored values once they are
 * saved, restarts the client without leaving the stage, and compares them after the next launch.
 * The values are checked twice, as the client reads them and as the server holds them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionEnergy.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/ModeButtons.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace testing_support::mode_buttons;

// What the expedition's start writes: its energy spent, the time its refill counts from, and where
// the campaign stands.
const std::vector<std::string> kModeKeys = {modes::ExpeditionEnergy::energyKey, modes::ExpeditionEnergy::energyTimeKey,
                                            modes::ExpeditionController::unlockKey,
                                            modes::ExpeditionController::expeditionNumberKey,
                                            modes::ExpeditionController::dungeonNumberKey};

// A returning player's game killed in the middle of an expedition stage and started again.
using ModeRestart = testing_support::LaunchedPlayer;

TEST_F(ModeRestart, EveryWriteTheExpeditionsStartReportedSavedIsThereAfterTheGameIsKilledInItsStage) {
  // The menu's tutorial passed long ago, and the expedition's unlock reward taken.
  ReturnIntoTheMenu([] {
    backend::NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 1);
    backend::NetworkPrefs::SetInt(modes::ExpeditionController::unlockKey, 1);
  });
  // A fatal failure inside the helper ends only the helper, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  // Read before the play button, since the stage's start is what spends the energy.
  const int energyBefore = world.In(0, [] { return modes::ExpeditionEnergy::curEnergy(); });
  ASSERT_TRUE(hands.ClickWhenShown(kModesBar, kPanelLimitSeconds)) << hands.Obstacle(kModesBar);
  ASSERT_TRUE(hands.ClickWhenShown(kExpeditionEntry, kPanelLimitSeconds)) << hands.Obstacle(kExpeditionEntry);
  ASSERT_TRUE(hands.ClickWhenShown(kExpeditionPlay, kPanelLimitSeconds)) << hands.Obstacle(kExpeditionPlay);
  ASSERT_TRUE(game.RunUntilScene("Expedition")) << "stuck in " << game.ActiveScene();
  world.RunFor(3.0);
  // The snapshot waits for the save, so it holds only writes the restart has no right to lose.
  ASSERT_TRUE(game.RunUntilSaved());
  const engine::Json saved = game.StoredValues(kModeKeys);
  // Guards the comparison below: had the start written nothing, unchanged values would match and
  // prove nothing.
  ASSERT_LT(saved[modes::ExpeditionEnergy::energyKey].get<int>(), energyBefore) << "the stage's start spent no energy";

  world.Restart(0);
  game.Launch(thirdServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  // Writes made while starting up are let through first, so one that overwrote a mode value would
  // show in the comparison.
  ASSERT_TRUE(game.RunUntilSaved());
  EXPECT_EQ(game.StoredValues(kModeKeys), saved);
  // Checked key by key so a failure names its key; one absent from the server gives an empty
  // optional, which equals no saved value.
  for (const std::string& key : kModeKeys) {
    EXPECT_EQ(game.StoredOnServer(key), std::optional<engine::Json>(saved[key])) << key << " on the server";
  }
}

}  // namespace
