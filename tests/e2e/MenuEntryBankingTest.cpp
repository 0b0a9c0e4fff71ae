/*
 * Follows one client through two entries to the main menu with a lost run between them, and checks
 * that each entry banks the device's pending tokens and runs the daily check once. A first launch
 * seeds the account and a second plays on it, both connected to the same game server. Handlers
 * subscribed at the second launch count daily checks and ended token flights in the fixture. The
 * counters are never reset, so the first entry expects 1 and the second 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/progression/BattlePass.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ShopEvents.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/RunButtons.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {
using namespace testing_support::run_buttons;

using backend::NetworkPrefs;
using progression::BattlePass;

// The server's documents with the first authored season current whatever the date, so the pass
// has a season to bank into.
server::GameServerOptions DocumentsWithACurrentSeason(const std::filesystem::path& folder) {
  // The edit below touches only this copy; the shipped documents stay as they are.
  std::filesystem::copy(engine::DataAssets::Root() / "server", folder, std::filesystem::copy_options::recursive);
  engine::Json seasons = engine::Json::parse(std::ifstream(folder / "battlePassConfig.json"));
  engine::Json season = seasons.at(0);
  season["startDate"] = "01.01.2000";
  season["endDate"] = "01.01.2100";
  // Writing an array of one leaves no other season to compete for the current date. The temporary
  // stream closes at the end of the statement, so the file is complete before a server reads it.
  std::ofstream(folder / "battlePassConfig.json") << engine::Json::array({season}).dump();
  server::GameServerOptions options;
  options.documentsFolder = folder;
  return options;
}

// A returning player on the explorer pass's tier 1 with 120 tokens banked comes back with 50
// tokens of an unbanked run on the device (explorer tiers cost 100, then 150).
class MenuEntryBanking : public ::testing::Test {
 protected:
  static constexpr double kChainLimitSeconds = 20.0;
  static constexpr double kLevelLimitSeconds = 300.0;
  static constexpr double kPanelLimitSeconds = 30.0;

  void LaunchReturning() {
    // Both launches use this connection, so the second finds the account the first one stored.
    const auto toServer = [this] { server.Connect(world.client(0)); };
    ASSERT_TRUE(game.MakeReturning(firstServers, toServer, [] {
      NetworkPrefs::SetInt("SimpleTokens", 120);
      NetworkPrefs::SetInt(BattlePass::prefsKeyExplorerNextTir, 1);
      // Already shown round the pass and the hero window, so play starts a run.
      NetworkPrefs::SetInt("ApplyItemsTutorial", 1);
    }));
    game.Launch(secondServers, [this, toServer] {
      toServer();
      // Left out of the seeding launch, so the account starts from 120 banked tokens and the 50
      // are still pending when the played session begins.
      engine::DeviceSettings::SetInt("SimpleTokensGetted", 50);
      // Subscribed with the launch rather than after the menu appears, when the first check could
      // already have passed uncounted.
      core::GlobalEventManager::Get().GetEvent<shop::OnDailyRewardsCheckEvent>().Subscribe(
          shop::OnDailyRewardsCheckEvent::Handler::Bind(this, [this] { ++dailyChecks; }));
      core::GlobalEventManager::Get().GetEvent<shop::TokenAnimationEndEvent>().Subscribe(
          shop::TokenAnimationEndEvent::Handler::Bind(this, [this] { ++tokenFlightsEnded; }));
    });
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  }
  // The left bar's pass button, once the run's tokens have flown into it, shows the pass's tier.
  void ExpectTheButtonMetThePass(int flights) {
    // The count is cumulative: pass 1 after the first entry and 2 after the second, or an old
    // flight would satisfy the wait.
    ASSERT_TRUE(world.RunUntil([&] { return tokenFlightsEnded >= flights; }, kChainLimitSeconds))
        << "the tokens' flight into the pass button never ended";
    world.In(0, [] {
      const progression::BattlePassButton* button = progression::BattlePassButton::Get();
      ASSERT_NE(button, nullptr);
      // Compared with the pass and the store instead of fixed numbers, so the same check serves
      // after a run whose earnings aren't known beforehand.
      EXPECT_EQ(button->curTirNumber(), BattlePass::Get()->GetTirNumber());
      EXPECT_EQ(button->curTokens(), NetworkPrefs::GetInt("SimpleTokens"));
      EXPECT_EQ(button->rewardsCount(), BattlePass::Get()->GetRewardsCount());
    });
  }
  bool RunUntilDailyChecks(int count) {
    // Stops at the count or beyond it; the exact comparison is left to the caller, after some
    // extra time for a surplus check to show.
    return world.RunUntil([&] { return dailyChecks >= count; }, kChainLimitSeconds);
  }
  static bool HeroStanding() {
    // No hero yet, a hero without health and a dead hero all read as not standing. Call it inside
    // the client's context, as the wait in the test does.
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    const auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
    return health && !health->isDead();
  }
  bool ClickWhenShown(const char* path) {
    return world.RunUntil([&] { return pilot.hands().Click(path); }, kPanelLimitSeconds);
  }

  // Declared before the world: the servers outlive every context of it.
  testing_support::TempFolder documents;
  // Members are built in declaration order, so the folder must stay above the server that is
  // filled from it, and the world above the client and pilot that take it.
  testing_support::LocalGameServer server{DocumentsWithACurrentSeason(documents.path())};
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  int dailyChecks = 0;
  int tokenFlightsEnded = 0;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  testing_support::RunPilot pilot{world, 0};
};

TEST_F(MenuEntryBanking, EachEntryToTheMenuRunsItsChainToTheEndOnceAndThePassBanksTheRunsTokens) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  ASSERT_TRUE(pilot.hands().CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(RunUntilDailyChecks(1)) << "the entry sequence never reached the daily rewards' check";
  // Five more seconds give a repeated check time to arrive; without them the count of 1 would hold
  // trivially.
  world.RunFor(5.0);
  EXPECT_EQ(dailyChecks, 1);
  world.In(0, [] {
    // 120 banked and 50 pending make 170; the step from tier 1 costs 150, which leaves 20 and
    // moves the pass to tier 2.
    EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 20);
    EXPECT_EQ(NetworkPrefs::GetInt(BattlePass::prefsKeyExplorerNextTir), 2);
    EXPECT_EQ(BattlePass::Get()->GetTirNumber(), 2);
    // The pending amount is cleared once banked, so the next entry can't add the same 50 again.
    EXPECT_EQ(engine::DeviceSettings::GetInt("SimpleTokensGetted"), 0);
  });
  ASSERT_NO_FATAL_FAILURE(ExpectTheButtonMetThePass(1));
  world.In(0, [] { EXPECT_EQ(progression::BattlePassButton::Get()->curTirNumber(), 2) << "moved by the run's 50 tokens"; });
  ASSERT_TRUE(game.RunUntilSaved());

  // A lone run lost, and back through the end panel: the menu's next entry checks once more.
  world.In(0, [] { bots::BotsController::SetBotsEnable(false); });
  ASSERT_TRUE(pilot.hands().Click(kPlayButton)) << "the play button is drawn on top";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  // The own hero reads as fallen until its spawn goes round.
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return HeroStanding(); }); }, kPanelLimitSeconds));
  ASSERT_TRUE(pilot.WalkInUnarmedUntilFallen(kLevelLimitSeconds)) << "the hero never fell";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().IsEndGame(); }); },
                             kPanelLimitSeconds));
  // The end screens come one after another, so each click waits for its own button and the order
  // matters.
  ASSERT_TRUE(ClickWhenShown(kStatisticsButton));
  ASSERT_TRUE(ClickWhenShown(kGuildOkButton));
  ASSERT_TRUE(ClickWhenShown(kProceedButton));
  ASSERT_TRUE(pilot.hands().ExitTheEndPanel(kPanelLimitSeconds));
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(RunUntilDailyChecks(2)) << "the second entry never reached the daily rewards' check";
  world.RunFor(5.0);
  EXPECT_EQ(dailyChecks, 2);
  world.In(0, [] {
    // What the lost run earned isn't fixed, so only the 20 left from the first entry serve as a
    // lower bound.
    EXPECT_GE(NetworkPrefs::GetInt("SimpleTokens"), 20);
    EXPECT_EQ(engine::DeviceSettings::GetInt("SimpleTokensGetted"), 0);
  });
  ASSERT_NO_FATAL_FAILURE(ExpectTheButtonMetThePass(2));
}

}  // namespace
