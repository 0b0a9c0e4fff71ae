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
  // A returning player (inTutorial sets up the account's past: see LaunchedClient::MakeReturning)
  // started again into the main menu, with the day's progress pack closed.
  void ReturnIntoTheMenu(const std::function<void()>& inTutorial = {}) {
    ASSERT_TRUE(game.MakeReturning(firstServers, {}, inTutorial));
    game.Launch(secondServers);
    ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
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
