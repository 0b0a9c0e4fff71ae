#include <gtest/gtest.h>

#include <string>

#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Room.h"
#include "src/mobskills/BossEvents.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PartyInvite.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kNameField = "NameEnteringPanel/window/inputField";
constexpr const char* kNameConfirm = "NameEnteringPanel/window/confirmButton";
constexpr const char* kHeroButton = "LeftMenu/characterButton";
constexpr const char* kHeroWindowClose = "CharacterWindow/Frame/closeButton";
constexpr double kWindowLimitSeconds = 30.0;

int Stored(const char* key) { return backend::NetworkPrefs::GetInt(key); }

// The run's master made its draw of elites for the party's room; a run of a player still in the
// tutorial makes none.
bool RunDrewElites() {
  for (const auto& [key, value] : realtime::RealtimeClient::Get().roomProperties()) {
    const std::string* name = key.as<std::string>();
    if (name && *name == dungeon::Room::isEliteKey) return value.as<bool>() && *value.as<bool>();
  }
  return false;
}

class NewAccountTutorial : public ::testing::Test {
 protected:
  // Presses the widget once it is drawn on top.
  bool ClickWhenShown(const char* path) {
    return world.RunUntil([&] { return hands.Click(path); }, kWindowLimitSeconds);
  }

  // Declared before the world: the servers outlive every context of it.
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  testing_support::PlayerHands hands{world, 0};
};

// From the first launch through the tutorial level and the menu's tutorial, which ends when the
// player closes the hero window; the run after it is a full one, whose master draws its elites.
TEST_F(NewAccountTutorial, ClosingTheHeroWindowPassesTheTutorialAndTheNextRunDrawsElites) {
  game.Launch(firstServers);
  ASSERT_TRUE(game.RunUntilScene("Tutorial")) << "stuck in " << game.ActiveScene();
  // The level's boss and its way out are not built yet: the boss's fall passes the level, and the
  // player starts the game again.
  world.In(0, [] { core::GlobalEventManager::Get().GetEvent<mobskills::OnKillBossEvent>().Publish(0); });
  ASSERT_TRUE(game.RunUntilSaved());
  world.In(0, [] {
    EXPECT_EQ(Stored("LevelTutorialPassed"), 1);
    EXPECT_EQ(Stored("TutorialPassed"), 0);
  });
  world.Restart(0);
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();

  // The menu's tutorial opens with the name.
  ASSERT_TRUE(ClickWhenShown(kNameField)) << "the tutorial asks for a name";
  hands.Type("Mira");
  ASSERT_TRUE(hands.Click(kNameConfirm));
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(ClickWhenShown(kHeroButton)) << "the hero button is drawn on top";
  ASSERT_TRUE(ClickWhenShown(kHeroWindowClose)) << "the hero window opens";
  ASSERT_TRUE(game.RunUntilSaved());
  world.In(0, [] {
    EXPECT_EQ(Stored("TutorCharacterPanelOpened"), 1);
    EXPECT_EQ(Stored("TutorCharacterPanelClosed"), 1);
    EXPECT_EQ(Stored("TutorialPassed"), 1);
  });

  ASSERT_TRUE(ClickWhenShown(testing_support::PartyInvite::kPlayButton)) << "the play button is drawn on top";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  EXPECT_TRUE(world.RunUntil([&] { return world.In(0, RunDrewElites); }, kWindowLimitSeconds))
      << "the run draws no elites";
  world.In(0, [] { EXPECT_EQ(Stored("GameRunsCount"), 1); });
}

}  // namespace
