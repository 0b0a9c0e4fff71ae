#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/events/GameEventsManager.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using eventmodes::miner::EventController;
using eventmodes::miner::EventData;

// The stored week, or null before one is written.
engine::Json StoredWeek() {
  const std::string text = NetworkPrefs::GetString(EventData::kEventDataKey);
  return text.empty() ? engine::Json() : engine::Json::parse(text, nullptr, false);
}

bool WeekRunning(testing_support::TestWorld& world) {
  return world.In(0, [] {
    const EventController* controller = EventController::Get();
    return controller && controller->eventData() && controller->isUnlocked() && StoredWeek().is_object();
  });
}

// A returning player with the game's events unlocked, against the local server serving the shipped
// events configuration: the miner week starts at launch, its start window is offered once, and
// after a restart the same week is read back and the window is not offered again.
TEST(MinerWeekStart, ThePlayersWeekStartsAtLaunchAndIsReadBackAfterARestart) {
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  scenes::LocalServers thirdServers;
  testing_support::TestWorld world{1};
  testing_support::LaunchedClient game{world};
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] { NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1); }));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(world.RunUntil([&] { return WeekRunning(world); }, 30.0)) << "the week starts once the trials are loaded";
  world.RunFor(2.0);
  const engine::Json first = world.In(0, [] { return StoredWeek(); });
  EXPECT_FALSE(first["levelData"]["gemsData"].empty()) << "level 0 is laid out";
  EXPECT_EQ(first["startShowed"], 1) << "the start window is offered in the menu";
  ASSERT_TRUE(game.RunUntilSaved());

  world.Restart(0);
  game.Launch(thirdServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(world.RunUntil([&] { return WeekRunning(world); }, 30.0));
  world.RunFor(2.0);
  world.In(0, [&] {
    const EventData& week = *EventController::Get()->eventData();
    EXPECT_EQ(week.eventNumber, first["eventNumber"].get<int>());
    EXPECT_EQ(week.GetCurrentData()->GetSaveData(), first["levelData"]) << "the same board is read back";
    EXPECT_EQ(StoredWeek(), first) << "nothing new is written: the window is not offered again";
  });
}

}  // namespace
