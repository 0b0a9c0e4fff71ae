#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Json.h"
#include "realtime/RealtimeClient.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionEnergy.h"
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

constexpr double kStageLimitSeconds = 400.0;
// The first stage's reward slot in the expedition panel's progress line.
constexpr const char* kFirstStageReward = "ExpeditionModePanel/content/Frame/ExpeditionProgress/content/ExpeditionRewardSlot/button";

// A returning player whose expedition mode its progress reward unlocked.
class ExpeditionRoad : public testing_support::LaunchedPlayer {
 protected:
  void IntoTheMenu() {
    // The menu's tutorial passed long ago, and the expedition's unlock reward taken.
    ReturnIntoTheMenu([] {
      backend::NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 1);
      backend::NetworkPrefs::SetInt(modes::ExpeditionController::unlockKey, 1);
    });
  }
  bool ClickWhenShown(const char* path) { return hands.ClickWhenShown(path, kPanelLimitSeconds); }
  // From the modes bar's expedition panel into the stage, the hero standing in it.
  void IntoTheStage() {
    ASSERT_TRUE(ClickWhenShown(kModesBar)) << hands.Obstacle(kModesBar);
    ASSERT_TRUE(ClickWhenShown(kExpeditionEntry)) << hands.Obstacle(kExpeditionEntry);
    ASSERT_TRUE(ClickWhenShown(kExpeditionPlay)) << hands.Obstacle(kExpeditionPlay);
    ASSERT_TRUE(game.RunUntilScene("Expedition")) << "stuck in " << game.ActiveScene();
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                               kPanelLimitSeconds));
  }
};

// The stage's start spends the expedition's own energy, which the server keeps; the stage is the
// campaign's first, built as the expedition's dungeon.
TEST_F(ExpeditionRoad, TheModesBarsExpeditionPanelStartsTheFirstStageOnItsOwnEnergyAndItsDungeonIsBuilt) {
  IntoTheMenu();
  const int energyBefore = world.In(0, [] { return modes::ExpeditionEnergy::curEnergy(); });
  ASSERT_TRUE(ClickWhenShown(kModesBar)) << hands.Obstacle(kModesBar);
  ASSERT_TRUE(ClickWhenShown(kExpeditionEntry)) << hands.Obstacle(kExpeditionEntry);
  const int cost = world.In(0, [] { return modes::ExpeditionEnergy::Get()->GetCost(); });
  ASSERT_GT(cost, 0);
  ASSERT_GE(energyBefore, cost) << "a returning player has the energy for a stage";
  ASSERT_TRUE(ClickWhenShown(kExpeditionPlay)) << hands.Obstacle(kExpeditionPlay);
  ASSERT_TRUE(game.RunUntilScene("Expedition")) << "stuck in " << game.ActiveScene();
  world.In(0, [&] {
    EXPECT_EQ(modes::ExpeditionEnergy::curEnergy(), energyBefore - cost);
    EXPECT_EQ(run::GameModeController::GetMode(), run::GameModeType::expedition) << "the stage's scene kept the mode";
    EXPECT_TRUE(realtime::RealtimeClient::Get().offlineMode());
  });
  ASSERT_TRUE(game.RunUntilSaved());
  EXPECT_EQ(game.StoredOnServer(modes::ExpeditionEnergy::energyKey), std::optional<engine::Json>(energyBefore - cost));

  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }); },
                             kPanelLimitSeconds))
      << "the stage's dungeon is built and the hero stands in it";
  // Only the boss's kill clears the stage: the next test plays it.
  EXPECT_FALSE(world.In(0, [] { return run::GameManager::Get().IsEndGame(); }));
  EXPECT_EQ(world.In(0, [] { return modes::ExpeditionController::GetDungeonNumber(); }), 0) << "no stage cleared yet";
}

// The pilot walks the stage's chunks to the exit chunk's boss and kills it: the stage counts as
// cleared and is reported, the run is won and its end panels lead back to the menu, where the
// expedition panel hands out the stage's reward; the server keeps the stage and the claim.
TEST_F(ExpeditionRoad, TheStagesBossKilledClearsTheStageWhoseRewardThePanelHandsOutBackInTheMenu) {
  IntoTheMenu();
  IntoTheStage();
  testing_support::RunPilot pilot(world, 0, hands);
  pilot.RevivesForAnAd();
  ASSERT_TRUE(pilot.PlayToTheEnd(kStageLimitSeconds)) << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  world.In(0, [] {
    EXPECT_TRUE(run::GameManager::Get().IsWin());
    EXPECT_EQ(modes::ExpeditionController::GetDungeonNumber(), 1);
    const auto finished = services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "ExpeditionLevelFinish");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].params, (engine::Json{{"expedition_number", 0}, {"expedition_stage", 1}}));
  });
  ASSERT_TRUE(hands.LeaveTheRunsEnd(kPanelLimitSeconds)) << "the run's end panels";
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilSaved());
  EXPECT_EQ(game.StoredOnServer(modes::ExpeditionController::dungeonNumberKey), std::optional<engine::Json>(1));

  // The first stage's reward is the first expedition's 300 gold.
  ASSERT_TRUE(ClickWhenShown(kModesBar)) << hands.Obstacle(kModesBar);
  ASSERT_TRUE(ClickWhenShown(kExpeditionEntry)) << hands.Obstacle(kExpeditionEntry);
  const std::int64_t goldBefore = world.In(0, [] { return shop::Gold::GetCurrentGold(); });
  ASSERT_TRUE(ClickWhenShown(kFirstStageReward)) << hands.Obstacle(kFirstStageReward);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return shop::Gold::GetCurrentGold(); }) > goldBefore; },
                             kPanelLimitSeconds));
  const std::int64_t goldAfter = world.In(0, [] { return shop::Gold::GetCurrentGold(); });
  EXPECT_EQ(goldAfter, goldBefore + 300);
  EXPECT_EQ(world.In(0, [] { return modes::ExpeditionController::GetRewardNumber(); }), 1);
  ASSERT_TRUE(game.RunUntilSaved());
  EXPECT_EQ(game.StoredOnServer(modes::ExpeditionController::rewardNumberKey), std::optional<engine::Json>(1));
  EXPECT_EQ(game.StoredOnServer("Gold"), std::optional<engine::Json>(goldAfter));
}

}  // namespace
