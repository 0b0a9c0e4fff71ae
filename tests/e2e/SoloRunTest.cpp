#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kHubScene = "\xD0\xA1itadel";
constexpr const char* kPlayButton = "PlayControls/playButtonCanvas/PlayButton";
constexpr const char* kStatisticsButton = "HUD/Statistic/StatisticPanel/frame/proceedButton";
constexpr const char* kProceedButton = "HUD/Statistic/EndGamePanel/content/proceedButton";
constexpr double kLevelLimitSeconds = 300.0;
constexpr double kPanelLimitSeconds = 30.0;
constexpr double kFirstStretchSeconds = 40.0;

// A returning player alone, launched and played through the window's inputs only.
class SoloRun : public ::testing::Test {
 protected:
  // The game server answers on its own threads in real time: each frame gives it a moment.
  void SetUp() override {
    world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  }

  // From launch through the menu's play button into the first level.
  // With bots off (as the bots test's other variant has it) the hero plays alone.
  void PlayIntoTheLevel(bool withBots = true) {
    ASSERT_TRUE(game.MakeReturning(firstServers));
    game.Launch(secondServers);
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
    if (!withBots) world.In(0, [] { bots::BotsController::SetBotsEnable(false); });
    ASSERT_TRUE(pilot.hands().CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
    ASSERT_TRUE(pilot.hands().Click(kPlayButton)) << "the play button is drawn on top";
    ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  }
  bool HasBot() { return world.In(0, [] { return !bots::BotsController::GetAllBots().empty(); }); }
  // Presses the button once it shows.
  bool ClickWhenShown(const char* path) {
    return world.RunUntil([&] { return pilot.hands().Click(path); }, kPanelLimitSeconds);
  }

  // Declared before the world: the servers outlive every context of it.
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  testing_support::RunPilot pilot{world, 0};
};

// Bots off: the lone hero opens the fights.
class LoneSoloRun : public SoloRun {
 protected:
  void PlayIntoTheLevel() { SoloRun::PlayIntoTheLevel(false); }
};

TEST_F(SoloRun, FromLaunchThroughTheMenuABotJoinsAndTheHeroWalksOutThroughTheFirstLevelsExitPortal) {
  PlayIntoTheLevel();
  ASSERT_TRUE(world.RunUntil([&] { return HasBot(); }, 15.0)) << "a lone player gets a bot hero";
  world.In(0, [] {
    const bots::Bot& bot = *bots::BotsController::GetAllBots().front();
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(run::GameManager::Get().GetAllPlayersCloneList().size(), 2u);
    EXPECT_LT(glm::distance(bot.transform().position(), hero->transform().position()), 4.0f) << "the bot starts beside the hero";
  });

  // With the bot in the party the rooms' fights start: their packs fall.
  int kills = 0;
  const std::uint64_t heard = world.In(0, [&] {
    return mobs::RoomMobsManager::onMobDie().Subscribe([&](player::MobHealth*, std::int32_t) { ++kills; });
  });
  ASSERT_TRUE(pilot.PlayToTheExit(kLevelLimitSeconds))
      << "still in " << game.ActiveScene() << ", " << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  EXPECT_GE(kills, 2) << "no room fight started with the bot";
  world.In(0, [&] { mobs::RoomMobsManager::onMobDie().Unsubscribe(heard); });
  EXPECT_FALSE(pilot.fireButtonMissing());
  ASSERT_TRUE(game.RunUntilScene(kHubScene)) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [] { return net::CitadelPortals::GetPortalsDoneList(); }), std::vector<std::string>{"level_0_1"});
}

TEST_F(LoneSoloRun, AHeroWhoFallsInAFightEndsTheRunInTheDefeatPanelWhoseButtonsLeadBackToTheMenu) {
  PlayIntoTheLevel();
  world.RunFor(2.0);
  ASSERT_FALSE(HasBot());
  ASSERT_TRUE(pilot.WalkInUnarmedUntilFallen(kLevelLimitSeconds)) << "the hero never fell";
  // The revive window counts down and gives up the run.
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().IsEndGame(); }); }, kPanelLimitSeconds));
  EXPECT_FALSE(world.In(0, [] { return run::GameManager::Get().IsWin(); }));
  // The run's statistics, then the defeat panel with its tokens and experience.
  ASSERT_TRUE(ClickWhenShown(kStatisticsButton));
  ASSERT_TRUE(ClickWhenShown(kProceedButton));
  ASSERT_TRUE(pilot.hands().ExitTheEndPanel(kPanelLimitSeconds));
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
}

// The whole level takes longer than a test should: a first stretch of it is played.
TEST_F(LoneSoloRun, TheLoneHeroShootsTheMobsOfTheRoomsItEntersWithTheFireButton) {
  PlayIntoTheLevel();
  int kills = 0;
  const std::uint64_t heard = world.In(0, [&] {
    return mobs::RoomMobsManager::onMobDie().Subscribe([&](player::MobHealth*, std::int32_t) { ++kills; });
  });
  EXPECT_FALSE(pilot.PlayToTheExit(kFirstStretchSeconds)) << "the level is not over so soon";
  EXPECT_FALSE(pilot.fireButtonMissing());
  EXPECT_FALSE(world.In(0, [] { return run::GameManager::Get().IsEndGame(); })) << "the hero is not felled";
  EXPECT_GE(kills, 2) << "the first room's pack is shot";
  world.In(0, [&] { mobs::RoomMobsManager::onMobDie().Unsubscribe(heard); });
}

}  // namespace
