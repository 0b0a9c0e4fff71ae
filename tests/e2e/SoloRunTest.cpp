#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kHubScene = "\xD0\xA1itadel";
constexpr const char* kPlayButton = "PlayControls/playButtonCanvas/PlayButton";
constexpr double kLevelLimitSeconds = 120.0;

// A returning player alone, launched and played through the window's inputs only.
class SoloRun : public ::testing::Test {
 protected:
  // The game server answers on its own threads in real time: each frame gives it a moment.
  void SetUp() override {
    world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  }

  // Declared before the world: the servers outlive every context of it.
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  testing_support::RunPilot pilot{world, 0};
};

TEST_F(SoloRun, FromLaunchThroughTheMenuABotJoinsAndTheHeroWalksOutThroughTheFirstLevelsExitPortal) {
  ASSERT_TRUE(game.MakeReturning(firstServers));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  world.RunFor(0.5);
  ASSERT_TRUE(pilot.hands().Click(kPlayButton)) << "the play button is drawn on top";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return !bots::BotsController::GetAllBots().empty(); }); }, 15.0))
      << "a lone player gets a bot hero";
  world.In(0, [] {
    const bots::Bot& bot = *bots::BotsController::GetAllBots().front();
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(run::GameManager::Get().GetAllPlayersCloneList().size(), 2u);
    EXPECT_LT(glm::distance(bot.transform().position(), hero->transform().position()), 4.0f) << "the bot starts beside the hero";
  });

  ASSERT_TRUE(pilot.PlayToTheExit(kLevelLimitSeconds)) << "still in " << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilScene(kHubScene)) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [] { return net::CitadelPortals::GetPortalsDoneList(); }), std::vector<std::string>{"level_0_1"});
}

}  // namespace
