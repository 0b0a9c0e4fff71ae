#include <gtest/gtest.h>

#include <optional>

#include <glm/geometric.hpp>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/player/health/HealthEvents.h"
#include "src/run/GameManager.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr double kWalkSeconds = 45.0;
constexpr double kStretchSeconds = 0.5;

// The generated level offline with its hero and one bot, whose tree runs: the hero walks the level
// without shooting, so whatever hits the mobs is the bot's.
struct BotCompany : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    bots::BotsController::SetBotsEnable(true);
    engine::FindObjectOfType<bots::BotsController>()->CreateBot(1);
    ASSERT_TRUE(world.RunUntil([] { return !bots::BotsController::GetAllBots().empty(); }, 5.0));
    bot = bots::BotsController::GetAllBots().front();
    subs.Add<dungeon::FightStartEvent>(this, &BotCompany::OnFightStart);
    subs.Add<player::OnMobBotDamageEvent>(this, &BotCompany::OnBotHit);
  }
  void OnFightStart(dungeon::FightStatusEventArgs* const& args) {
    if (fightRoom) return;
    fightRoom = args->room.id;
    const auto* rooms = engine::Singleton<dungeon::RoomsController>::Get();
    const dungeon::RoomPlacer* room = rooms ? rooms->GetRoom(args->room.id) : nullptr;
    heroesCountedIn = room ? room->playersCount() : 0;
  }
  void OnBotHit(const player::MobDamageEventArgs& args) {
    if (args.damager == &bot->gameObject() && fightRoom) ++botHits;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::RunPilot pilot{world, 0};
  core::Subscriptions subs;
  bots::Bot* bot = nullptr;
  std::optional<std::int32_t> fightRoom;
  int heroesCountedIn = 0;
  int botHits = 0;
};

TEST_F(BotCompany, TheBotFollowsTheHeroIntoAFightRoomSoTheFightStartsAndShootsTheRoomsMobs) {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  ASSERT_NE(hero, nullptr);
  for (double walked = 0; walked < kWalkSeconds && botHits < 3; walked += kStretchSeconds) {
    ASSERT_FALSE(pilot.WalkInUnarmedUntilFallen(kStretchSeconds)) << "the hero fell";
  }
  ASSERT_TRUE(fightRoom) << "no room fight started with the bot in the party";
  EXPECT_EQ(heroesCountedIn, 2) << "the hero and the bot stand in the room";
  EXPECT_GE(botHits, 3) << "the bot shoots the room's mobs";
  EXPECT_LT(glm::distance(bot->transform().position(), hero->transform().position()), 15.0f) << "the bot keeps near the hero";
}

}  // namespace
