/*
 * Runs one event through the whole start, once per event type: the test makes it current,
 * publishes the success event, then reads the outcome from the run's scene. The same shared object
 * is kept across both client blocks, so what the game writes into it during the start can be
 * compared afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Context.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroesController.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameModeController.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/LentHero.h"

namespace {

// One case: the type put into the event, and the name the survival controller must then give for
// its scene.
struct LastStandStart {
  events::GameEventType type;
  const char* arena;
};

class LastStandRunStart : public testing_support::LaunchedPlayer, public ::testing::WithParamInterface<LastStandStart> {};

// An accepted last-stand start in the launched game's menu, heard by the persistent survival
// controller, loads the scene "LastStand" offline in the room "LastStand" with a lent hero of the
// player's own, and names the event type's arena.
TEST_P(LastStandRunStart, TheAcceptedStartLoadsTheLastStandSceneOfflineWithALentHero) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  // The event is made current only once the manager has loaded, so the start never runs against a
  // half-loaded manager.
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return events::GameEventsManager::Get().isLoaded(); }); }, 30.0));

  auto event = std::make_shared<eventmodes::LastStandGameEventData>();
  world.In(0, [&] {
    event->eventType = GetParam().type;
    event->eventName = "tkLastStand";
    event->difficult = 1.5f;
    event->levelTime = 300;
    event->heroLevel = 3;
    // One wave with a single entry, so the size read back at the end is 1, whatever the 3 beside
    // the mob's name.
    event->mobsWaves = {{{{"SkeletonMob", 3}}}};
    // A fatal assertion in this block leaves the lambda only: nothing is published, and the wait
    // for the scene below then fails too.
    ASSERT_NE(modes::SurvivalModeController::Get(), nullptr) << "kept from the start-up scene";
    ASSERT_FALSE(heroes::HeroesController::Get()->GetOwnedHeroesConfigs().empty());
    // Set before the publish, so the manager already holds the event when a handler runs.
    events::GameEventsManager::Get().SetCurrentEvent(event);
    core::GlobalEventManager::Get().GetEvent<events::OnStartPlayEventSuccesEvent>().Publish(event);
  });
  ASSERT_TRUE(game.RunUntilScene(modes::SurvivalModeController::kSceneName)) << "stuck in " << game.ActiveScene();

  world.In(0, [&] {
    const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    EXPECT_TRUE(client.offlineMode());
    EXPECT_TRUE(client.inRoom());
    EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::survival) << "the run's scene kept the mode";
    EXPECT_EQ(ui::MainMenuUIStateLoader::savedScreen(), ui::MainMenuUIStateLoader::HEROIC_PASS_WINDOW);
    const player::HeroData* lent = testing_support::ExpectTheLentHero();
    ASSERT_NE(lent, nullptr);
    // The test never fills lastHeroName, so a match means the start wrote the lent hero's name
    // into this very object.
    EXPECT_EQ(event->lastHeroName, lent->config->heroName);
    const modes::SurvivalModeController& controller = *modes::SurvivalModeController::Get();
    EXPECT_EQ(controller.GetSceneName(), GetParam().arena);
    EXPECT_EQ(controller.GetLevelTime(), 300);
    EXPECT_FLOAT_EQ(controller.GetMobsHealthCoef(), 1.5f) << "offline counts one player";
    ASSERT_EQ(controller.mobsWaves().size(), 1u);
  });
}

INSTANTIATE_TEST_SUITE_P(Types, LastStandRunStart,
                         ::testing::Values(LastStandStart{events::GameEventType::last_stand, "Level Survival Event"},
                                           LastStandStart{events::GameEventType::last_stand_win_streak,
                                                          "Level Survival Event 2"}),
                         [](const auto& info) {
                           // Suffixes must be unique and free of spaces, which rules out the arena
                           // names. Every type but last_stand becomes "WinStreak", so a third case
                           // needs a branch of its own.
                           return info.param.type == events::GameEventType::last_stand ? std::string("LastStand")
                                                                                       : std::string("WinStreak");
                         });

}  // namespace
