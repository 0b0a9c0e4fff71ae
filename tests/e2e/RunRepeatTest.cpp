#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kRepeatPlayButton = "PlayControls/playButtonCanvas/PlayButton";
// Two rooms' fights with the bot, their loot and the walk between.
constexpr double kRepeatStretchSeconds = 40.0;
constexpr int kRepeatFramesPerSample = 30;

// Where the hero, its bot and every live mob stand, in that order, at one moment.
struct RepeatSample {
  std::vector<engine::Vector3> places;
  bool operator==(const RepeatSample&) const = default;
};

void PrintTo(const RepeatSample& sample, std::ostream* out) {
  for (const engine::Vector3& at : sample.places) *out << "(" << at.x << ", " << at.z << ") ";
}

RepeatSample RepeatSampleOfTheLevel() {
  RepeatSample sample;
  if (const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) {
    sample.places.push_back(hero->transform().position());
  }
  for (const bots::Bot* bot : bots::BotsController::GetAllBots()) sample.places.push_back(bot->transform().position());
  for (const player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobHealths()) {
    if (!mob->isDead() && mob->gameObject().activeInHierarchy()) sample.places.push_back(mob->transform().position());
  }
  return sample;
}

// A returning player's solo run with a bot from launch, and the first stretch of its level played
// by the pilot; every half second of it is sampled.
void PlayTheFirstStretch(std::vector<RepeatSample>& trail) {
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  testing_support::TestWorld world;
  testing_support::LaunchedClient game(world);
  testing_support::RunPilot pilot(world, 0);
  ASSERT_TRUE(game.MakeReturning(firstServers));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(pilot.hands().CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
  ASSERT_TRUE(pilot.hands().Click(kRepeatPlayButton)) << "the play button is drawn on top";
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  long long frames = 0;
  world.AddStepper([&](float) {
    if (frames++ % kRepeatFramesPerSample == 0) trail.push_back(world.In(0, [] { return RepeatSampleOfTheLevel(); }));
  });
  EXPECT_FALSE(pilot.PlayToTheExit(kRepeatStretchSeconds)) << "the level is not over so soon";
}

// A run decides by what it sees, never by where its objects happen to lie in memory: a map keyed by
// address and walked in order, or a list sorted by address, makes a run that one build finishes and
// another, with another heap, does not.
TEST(RunRepeat, TheSameRunPlayedTwiceInOneProcessTakesTheSameWayThoughItsObjectsLieElsewhere) {
  std::vector<RepeatSample> first;
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstStretch(first));
  // The second run starts on the heap the first left, with blocks of many sizes held and every
  // third let go again: its objects fill the holes in another order than the first's took memory.
  std::vector<std::unique_ptr<char[]>> held;
  for (std::size_t i = 0; i < 20000; ++i) held.push_back(std::make_unique<char[]>(16 + (i * 7919) % 2048));
  for (std::size_t i = 0; i < held.size(); i += 3) held[i].reset();
  std::vector<RepeatSample> second;
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstStretch(second));

  ASSERT_GT(first.size(), 40u);
  std::size_t mostPlaces = 0;
  for (const RepeatSample& sample : first) mostPlaces = std::max(mostPlaces, sample.places.size());
  EXPECT_GE(mostPlaces, 4u) << "hero and bot never fought two mobs at once";
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i], second[i]) << "the runs part at sample " << i << " (" << i * 0.5 << " s into the level)";
  }
}

}  // namespace
