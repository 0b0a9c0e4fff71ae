#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// One player's client, launched as the game starts, and the hands that play it. Each start of the
// client takes servers of its own, on the one store file beside the device's settings; they start
// nothing until a launch connects them.
class LaunchedPlayer : public ::testing::Test {
 protected:
  LaunchedPlayer() = default;
  explicit LaunchedPlayer(float frameDelta) : world{1, frameDelta} {}

  // A returning player (inTutorial sets up the account's past: see LaunchedClient::MakeReturning)
  // started again into the main menu; beforeLoad runs before each start's first scene.
  void LaunchReturning(const std::function<void()>& inTutorial = {}, const std::function<void()>& beforeLoad = {}) {
    ASSERT_TRUE(game.MakeReturning(firstServers, beforeLoad, inTutorial));
    game.Launch(secondServers, beforeLoad);
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  }
  // The same, with the day's progress pack closed.
  void ReturnIntoTheMenu(const std::function<void()>& inTutorial = {}, const std::function<void()>& beforeLoad = {}) {
    ASSERT_NO_FATAL_FAILURE(LaunchReturning(inTutorial, beforeLoad));
    ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  }

  // Declared before the world: the servers outlive every context of it.
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  scenes::LocalServers thirdServers;
  TestWorld world{1};
  LaunchedClient game{world};
  PlayerHands hands{world, 0};
};

}  // namespace testing_support
