#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "src/bots/Bot.h"
#include "src/bots/BotBehaviorConfig.h"
#include "src/bots/BotsController.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/Girl.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobs/LootEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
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
    subs.Add<mobs::OnMobBotsLootEvent>(this, &BotCompany::OnBotsLoot);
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
  // A kill whose experience goes to the bots that hit the mob.
  void OnBotsLoot(const mobs::MobBotsLoot& loot) {
    const std::vector<engine::GameObject*>* bots = std::get<0>(loot);
    if (bots && std::ranges::find(*bots, &bot->gameObject()) != bots->end()) ownKillsExperience += std::get<1>(loot);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::RunPilot pilot{world, 0};
  core::Subscriptions subs;
  bots::Bot* bot = nullptr;
  std::optional<std::int32_t> fightRoom;
  int heroesCountedIn = 0;
  int botHits = 0;
  int ownKillsExperience = 0;
};

TEST_F(BotCompany, TheBotFollowsTheHeroIntoAFightRoomSoTheFightStartsAndShootsTheRoomsMobs) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  ASSERT_NE(hero, nullptr);
  auto* health = hero->GetComponent<player::PlayerHealth>();
  // Met the girl already, so that it does not leave the fight for her, the bot only follows and fights.
  bot->SetPhotonProperty(bots::BotPhotonProperty::isGirlVisited, true);
  for (double walked = 0; walked < kWalkSeconds && botHits < 3; walked += kStretchSeconds) {
    // Unarmed among a room's mobs the hero would fall before the bot had shot; it cannot.
    if (!health->isImmortal()) health->SetImmortall(static_cast<float>(kWalkSeconds));
    ASSERT_FALSE(pilot.WalkInUnarmedUntilFallen(kStretchSeconds))
        << "the hero fell at " << walked << " s; " << testing_support::RunPilot::Whereabouts();
  }
  ASSERT_TRUE(fightRoom) << "no room fight started with the bot in the party";
  EXPECT_EQ(heroesCountedIn, 2) << "the hero and the bot stand in the room";
  EXPECT_GE(botHits, 3) << "the bot shoots the room's mobs";
  EXPECT_LT(glm::distance(bot->transform().position(), hero->transform().position()), 15.0f) << "the bot keeps near the hero";
}

// A level-1 bot stands by the hero, where the level's girl waits: it goes to her once and takes two
// perks. Raised to the top level it then visits each jinn its behaviour names, in order, once, and
// stands still only while it is with one.
TEST_F(BotCompany, TheBotVisitsTheGirlOnceAndThenEachJinnOfItsBehaviourOnce) {
  world.RunFor(1.0);
  // Where the level's own girl stands; in a level without one, a girl at a walkable point a few
  // steps from the hero and the bot beside it.
  engine::GameObject* levelGirl = dungeon::Girl::GetGirl();
  const engine::Vector3 hero = run::GameManager::Get().GetCurrentPlayer()->transform().position();
  const engine::Vector3 stand =
      levelGirl ? levelGirl->transform().position() : engine::NavMesh::NearestWalkablePoint(hero + engine::Vector3(5, 0, 3));
  ASSERT_GT(glm::distance(bot->transform().position(), stand), 4.0f);
  ASSERT_FALSE(bot->IsGirlVisited());
  if (!levelGirl) {
    auto& girl = engine::GameObject::Create("Girl");
    girl.transform().set_position(stand);
    girl.AddComponent<dungeon::Girl>();
  }
  const std::size_t perks = bot->botPerks().perksNumbers().size();
  const std::size_t given = std::min<std::size_t>(2, bot->botPerks().poolSize());
  ASSERT_GT(given, 0u);
  // Her delay is at most 10 s, after a walk of up to twice the straight way at 4 m/s.
  const double limit = 10.0 + glm::distance(bot->transform().position(), stand) / 2.0;
  ASSERT_TRUE(world.RunUntil([&] { return bot->IsGirlVisited(); }, limit)) << "within " << limit << " s";
  EXPECT_EQ(bot->botPerks().perksNumbers().size(), perks + given);
  EXPECT_LT(glm::distance(bot->transform().position(), stand), 2.0f) << "it walked to her";
  world.RunFor(12.0);
  EXPECT_EQ(bot->botPerks().perksNumbers().size(), perks + given) << "never twice";

  const bots::BotBehaviorConfig* behavior =
      bots::BotsController::GetBotBehaviorConfig(bot->GetPhotonProperty<std::uint8_t>(bots::BotPhotonProperty::behaviorID));
  ASSERT_NE(behavior, nullptr);
  std::vector<std::uint8_t> expected;
  // The level's own jinns stand in its rooms; these stand by the bot instead.
  for (dungeon::Angel* own : engine::FindObjectsOfType<dungeon::Angel>()) engine::Destroy(own->gameObject());
  world.Step();
  for (int n = 0; n < 5; ++n) {
    auto& jinn = engine::GameObject::Create("Jinn");
    jinn.transform().set_position(stand);
    jinn.AddComponent<dungeon::Angel>().SetID(n);
  }
  for (const bots::BotJinnsConfig& jinn : behavior->botJinns) expected.push_back(static_cast<std::uint8_t>(jinn.jinnNumber));
  ASSERT_FALSE(expected.empty());
  EXPECT_FALSE(bot->TryGetJinn()) << "at level 1 no jinn is below the bot";
  bot->SetPhotonProperty(bots::BotPhotonProperty::level, static_cast<std::uint8_t>(bots::Bot::kMaxLevel));
  bool stoodAtJinn = false;
  const auto passed = [&] { return bot->GetPhotonProperty<std::vector<std::uint8_t>>(bots::BotPhotonProperty::passedJinns); };
  ASSERT_TRUE(world.RunUntil([&] {
    stoodAtJinn = stoodAtJinn || bot->isOnJinn();
    return passed().size() == expected.size();
  }, 15.0 * static_cast<double>(expected.size())));
  EXPECT_EQ(passed(), expected);
  EXPECT_TRUE(stoodAtJinn);
  world.RunFor(12.0);
  EXPECT_EQ(passed(), expected) << "each once";
  EXPECT_FALSE(bot->isOnJinn());
}

// Up to two and a half minutes of the level, until its way out stands, with the hero, who cannot
// fall, playing it: every kill the bot took part in raises its experience by the kill's share,
// bonuses aside, and nothing else does.
TEST_F(BotCompany, TheBotsExperienceIsWhatTheKillsItTookPartInGave) {
  constexpr double kPlaySeconds = 150.0;
  auto* hero = run::GameManager::Get().GetCurrentPlayer()->GetComponent<player::PlayerHealth>();
  const player::Experience* experience = bot->GetComponent<player::Experience>();
  ASSERT_NE(experience, nullptr);
  const auto earned = [&] { return experience->GetCurrentExperience() - static_cast<int>(experience->AdditionalExp()); };
  const int start = earned();
  for (double played = 0; played < kPlaySeconds; played += testing_support::RunPilot::kThinkSeconds) {
    // A fallen hero would end the run, and with it the bots' experience.
    if (!hero->isImmortal()) hero->SetImmortall(static_cast<float>(kPlaySeconds));
    // The level's fights are over once its way out stands.
    if (testing_support::RunPilot::WayOut()) break;
    pilot.Think();
    world.RunFor(testing_support::RunPilot::kThinkSeconds);
    ASSERT_EQ(engine::SceneManager::Get().GetActiveScene().name, "Generated") << "the hero left the level at " << played << " s";
  }
  EXPECT_GT(ownKillsExperience, 0) << "the bot took part in kills";
  EXPECT_EQ(earned() - start + bot->pendingExperience(), ownKillsExperience);
}

}  // namespace
