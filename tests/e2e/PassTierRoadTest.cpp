#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/bots/BotsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/progression/BattlePass.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {
using backend::NetworkPrefs;
using progression::BattlePass;

// A returning account one token short of the explorer pass's first tier (100), whose last run was
// left mid-level with two tokens picked up: its save and its count stay on the device.
class PassTierRoad : public ::testing::Test {
 protected:
  static constexpr double kPanelLimitSeconds = 30.0;
  static constexpr double kLevelLimitSeconds = 300.0;
  // Mid-December 2026, within the pass's first authored season.
  static constexpr long long kSeasonDay = 1797336000;
  static constexpr int kBanked = 99;
  static constexpr int kLeftRunTokens = 2;

  void LaunchWithALeftRun() {
    game.PinClock(kSeasonDay);
    ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] {
      // Already shown round the pass and the hero window.
      NetworkPrefs::SetInt("ApplyItemsTutorial", 1);
      NetworkPrefs::SetInt("SimpleTokens", kBanked);
    }));
    game.Launch(secondServers, [] {
      engine::DeviceSettings::SetInt("SaveExistsState", 1);
      engine::DeviceSettings::SetInt("SimpleTokensGetted", kLeftRunTokens);
    });
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  }
  static bool HeroStanding() {
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    const auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
    return health && !health->isDead();
  }
  int Tier() { return world.In(0, [] { return BattlePass::Get()->GetTirNumber(); }); }

  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  testing_support::PlayerHands hands{world, 0};
  testing_support::RunPilot pilot{world, 0, hands};
};

// The menu offers the left run, which the player resumes; its count goes on from the two tokens, and
// when the hero falls the end panel keeps them as the run's tokens. Back on the menu the entry's first
// step, the shop's tokens tile, banks them: the bank of 101 is not yet a tier while the progress pack's
// first pop-up holds the entry, whose last step, once the pack is closed, turns it into the first tier
// with 1 token left. The pass button shows both, and the server holds them.
TEST_F(PassTierRoad, TheResumedRunsTokensBankedAtTheMenusEntryReachTheFirstTierAtItsLastStep) {
  ASSERT_NO_FATAL_FAILURE(LaunchWithALeftRun());
  world.In(0, [] { bots::BotsController::SetBotsEnable(false); });
  ASSERT_TRUE(hands.ClickWhenShown("ContinuePlayPanel/Frame/applyButton", kPanelLimitSeconds)) << "the left run is offered";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  // The own hero reads as fallen until its spawn goes round.
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, HeroStanding); }, kPanelLimitSeconds));
  ASSERT_TRUE(pilot.WalkInUnarmedUntilFallen(kLevelLimitSeconds)) << "the hero never fell";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().IsEndGame(); }); }, kPanelLimitSeconds));
  ASSERT_TRUE(hands.LeaveTheRunsEnd(kPanelLimitSeconds)) << "the run's end panels; the exit is under "
                                                         << hands.OnTopOf("HUD/Statistic/EndGamePanel/content/exitButton");
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();

  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return engine::DeviceSettings::GetInt("SimpleTokensGetted") == 0; }); },
                             kPanelLimitSeconds))
      << "the run's tokens were never banked";
  world.In(0, [] { EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), kBanked + kLeftRunTokens) << "the run kept its two tokens"; });
  constexpr const char* kPackClose = "ProgressPackOfferWindow/Window/Frame/closeButton";
  ASSERT_TRUE(world.RunUntil([&] { return hands.Obstacle(kPackClose).empty(); }, kPanelLimitSeconds))
      << "the progress pack never popped up: " << hands.Obstacle(kPackClose);
  EXPECT_LT(Tier(), 1) << "the pass updated before the entry reached it";
  ASSERT_TRUE(hands.CloseProgressPackPopUp(kPanelLimitSeconds));

  ASSERT_TRUE(world.RunUntil([&] { return Tier() == 1; }, kPanelLimitSeconds))
      << "the bank of 101 reached tier " << Tier() << "; the menu shows " << hands.OnTopOf("LeftMenu/BattlePassButton/content");
  world.In(0, [] {
    EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), kBanked + kLeftRunTokens - 100);
    const progression::BattlePassButton* button = progression::BattlePassButton::Get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->curTirNumber(), 1);
    EXPECT_EQ(button->curTokens(), NetworkPrefs::GetInt("SimpleTokens"));
    EXPECT_EQ(button->rewardsCount(), BattlePass::Get()->GetRewardsCount());
    EXPECT_EQ(BattlePass::Get()->GetRewardsCount(), 1) << "the first tier's free reward waits";
  });
  ASSERT_TRUE(game.RunUntilSaved()) << "writes stay unconfirmed";
  EXPECT_EQ(game.StoredOnServer("SimpleTokens"), std::optional<engine::Json>(kBanked + kLeftRunTokens - 100));
  EXPECT_EQ(game.StoredOnServer(BattlePass::prefsKeyExplorerNextTir), std::optional<engine::Json>(1));
}

}  // namespace
