/*
 * Starts the heroic challenge's run by publishing the accepted start event itself, without going
 * through the menu's buttons. The first step finds the served challenge and publishes it; the
 * time-mode scene then has to load, and the last step reads the mode, the connection, the lent
 * hero and the controller there. The events must be loaded and the controller must exist before
 * the publish, or there would be nothing to send or no one to hear it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Context.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroesController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameModeController.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/LentHero.h"

namespace {

// The served heroic challenge's accepted start, heard by the menu's time-mode controller, loads the
// time-mode run offline in the room "HeroicChallenge" with a lent hero of the player's own.
using HeroicChallengeRunStart = testing_support::LaunchedPlayer;

TEST_F(HeroicChallengeRunStart, TheAcceptedStartLoadsTheTimeModeSceneOfflineWithALentHero) {
  ASSERT_NO_FATAL_FAILURE(LaunchReturning());
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return events::GameEventsManager::Get().isLoaded(); }); }, 30.0));

  std::string ownedHero;
  // The lambda returns void, as gtest's fatal assertions require; a failed one leaves the lambda
  // at once, before the event is published.
  world.In(0, [&] {
    std::shared_ptr<events::GameEventChallengeData> served;
    for (const auto& event : events::GameEventsManager::Get().activeEvents()) {
      // The cast gives null if the event is not of the challenge type, and the check after the
      // loop catches that along with an absent challenge.
      if (event->eventType == events::GameEventType::heroic_challenge) served = std::dynamic_pointer_cast<events::GameEventChallengeData>(event);
    }
    ASSERT_NE(served, nullptr) << "the local server serves a running heroic challenge";
    ASSERT_NE(modes::TimeModeController::Get(), nullptr);
    ASSERT_FALSE(heroes::HeroesController::Get()->GetOwnedHeroesConfigs().empty());
    ownedHero = heroes::HeroesController::Get()->GetOwnedHeroesConfigs().front()->heroName;
    core::GlobalEventManager::Get().GetEvent<events::OnStartPlayEventSuccesEvent>().Publish(served);
  });
  ASSERT_TRUE(game.RunUntilScene(modes::TimeModeController::kSceneName)) << "stuck in " << game.ActiveScene();

  world.In(0, [&] {
    const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    EXPECT_TRUE(client.offlineMode());
    EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::time) << "the run's scene kept the mode";
    EXPECT_EQ(ui::MainMenuUIStateLoader::savedScreen(), ui::MainMenuUIStateLoader::HEROIC_PASS_WINDOW);
    // The helper's result may be null, so it is checked before the skin is read.
    const player::HeroData* lent = testing_support::ExpectTheLentHero();
    ASSERT_NE(lent, nullptr);
    EXPECT_FALSE(lent->currentSkin.empty());
    const modes::TimeModeController& controller = *modes::TimeModeController::Get();
    ASSERT_NE(controller.currentEvent(), nullptr);
    EXPECT_FALSE(controller.GetTimeModeLevelName().empty());
    // The map name kept by the event data must match the one the controller gives for the level
    // being played.
    EXPECT_EQ(eventmodes::HeroicChallengeGameEventData::GetLastMapName(), controller.GetMapLocKey());
  });
  EXPECT_FALSE(ownedHero.empty());
}

}  // namespace
