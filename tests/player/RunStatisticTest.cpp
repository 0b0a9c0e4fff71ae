/*
 * Checks that the counters kept for each hero during a run rise for the right hero, by the right
 * amount and on both clients, and that they reach the controller at the run's end. Facts come in
 * as events published inside a client or as damage, healing and gold on a hero; some are then sent
 * to the other client by RPC, so tests let the room run before they compare copies. Heroes belong
 * to client 0, to client 1 or to the room itself. Those of the room share one actor number, which
 * makes them the hard case for telling heroes apart.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/ObjectDestroyEvent.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/progression/endofrun/StatisticController.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"
#include "src/skills/SkillEvents.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/Allocations.h"

namespace player_tests {
namespace {

using player::PlayerStatistic;
using player::PlayerStatisticCounters;

// Heroes are named by their network view id, so the same id with another client number gives the
// other client's copy of that hero.
class RunStatisticFixture : public CombatFixture {
 protected:
  const PlayerStatisticCounters& Stat(int client, std::int32_t hero) { return On<PlayerStatistic>(client, hero)->counters(); }
  engine::GameObject& Go(int client, std::int32_t hero) { return On<PlayerStatistic>(client, hero)->gameObject(); }
  std::int32_t Actor(int client) { return room.client(client).localActorNumber(); }

  // Every client hears the end of a fight.
  void EndFight() {
    // Each client has its own event manager, so the event is published once inside each of them.
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        // Left at its defaults, the event describes a room that does not end the level:
        // roomsCleared rises and levelsCleared does not.
        dungeon::FightStatusEventArgs ended{};
        core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&ended);
      });
    }
  }
  // The master's hit on one of its room-owned heroes, as it tells everyone.
  void HitRoomHero(std::int32_t hero, int total, int blocked) {
    In(0, [&] {
      On<realtime::NetworkView>(0, hero)->RPC<&player::PlayerHealth::PlayerHit>(realtime::RpcTarget::All, total, blocked, 0, 0);
    });
  }
  // Records only what is raised after it is called, so it must run before the fights of interest.
  void RecordFinishedRooms() {
    for (int i = 0; i < 2; ++i) {
      In(i, [&, i] {
        core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Subscribe(
            backend::UpdateSteamAchievementsEvent::Handler::Bind(this, [list = &finished[i]](backend::UpdateSteamAchievementsEventArgs* const& a) {
              // The achievement is compared first because the cast throws when the data is not an
              // int, and other achievements may carry something else.
              if (a->achievement == backend::Achievement::finishRoom) list->push_back(std::any_cast<int>(a->data));
            }));
      });
    }
  }

  // One list per client, in the order the achievements were raised there. The handlers keep
  // pointers into it, so it has to live as long as the fixture.
  std::vector<int> finished[2];
};

TEST_F(RunStatisticFixture, DamageTakenCountsForTheHitHeroAloneOnBothClients) {
  const std::int32_t a = SpawnHero(0, 100);
  const std::int32_t b = SpawnHero(1, 100);
  // Two heroes of the room itself share actor 0, as bot heroes do.
  const std::int32_t bot1 = SpawnSceneObject("Hero");
  const std::int32_t bot2 = SpawnSceneObject("Hero");
  // A clean fight first gives each owner a streak of one. Without it the zero expected after the
  // hit would be there anyway.
  EndFight();
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, b).roomsCleared == 1 && Stat(1, a).roomsCleared == 1; }));
  ASSERT_EQ(Stat(1, b).noDamageRoomFinished, 1);

  In(1, [&] { On<player::PlayerHealth>(1, b)->Damage(30, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  // 5 of the 40 are blocked, yet damageGet takes the full 40, not 35; the blocked part is counted
  // separately in damageBlock.
  HitRoomHero(bot1, 40, 5);
  // Each condition looks at the client that did not deal with the hit itself, so both copies are
  // up to date when it holds.
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, b).damageGet == 30 && Stat(1, bot1).damageGet == 40; }));

  struct Row {
    std::int32_t hero;
    int damageGet;
    int damageBlock;
  };
  // The heroes that were not hit matter as much as the others: bot2 has the same actor number as
  // bot1, so counting by actor would give it 40 as well.
  for (const Row& row : {Row{a, 0, 0}, Row{b, 30, 0}, Row{bot1, 40, 5}, Row{bot2, 0, 0}}) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Stat(i, row.hero).damageGet, row.damageGet) << "client " << i << " hero " << row.hero;
      EXPECT_EQ(Stat(i, row.hero).damageBlock, row.damageBlock) << "client " << i << " hero " << row.hero;
    }
  }
  // The streak is broken on the hit hero's owner; the other owner's stands.
  EXPECT_EQ(Stat(1, b).noDamageRoomFinished, 0);
  EXPECT_EQ(Stat(0, a).noDamageRoomFinished, 1);
}

TEST_F(RunStatisticFixture, OneDestroyedCrateCountsOnceForEveryHero) {
  const std::int32_t a = SpawnHero(0, 100);
  const std::int32_t b = SpawnHero(1, 100);
  const std::int32_t bot = SpawnSceneObject("Hero");
  // The crate's break is heard on every client.
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      core::ObjectDestroyEventArgs destroyed;
      core::GlobalEventManager::Get().GetEvent<core::ObjectDestroyEvent>().Publish(&destroyed);
    });
  }
  // Read without letting the room run, so each client must have raised the counts from the event
  // it heard itself.
  for (int i = 0; i < 2; ++i) {
    for (std::int32_t hero : {a, b, bot}) EXPECT_EQ(Stat(i, hero).destroyObj, 1) << "client " << i << " hero " << hero;
  }
}

TEST_F(RunStatisticFixture, AFightEndIsSentOnceForEachHeroAndOnlyAnEndRoomClearsALevel) {
  const std::int32_t a = SpawnHero(0, 100);
  const std::int32_t b = SpawnHero(1, 100);
  // Both clients hear the end; a room that is not the level's end.
  EndFight();
  // A fixed wait instead of waiting for the first count: both clients hear the end, and if each of
  // them sent it for a hero, a late second call would make 2.
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    for (std::int32_t hero : {a, b}) {
      EXPECT_EQ(Stat(i, hero).roomsCleared, 1) << "client " << i << " hero " << hero;
      EXPECT_EQ(Stat(i, hero).levelsCleared, 0) << "client " << i << " hero " << hero;
    }
  }
  // The argument true marks the end of a level. Sent by b's owner, it takes b from 1 room to 2 and
  // from 0 levels to 1, while a keeps its counts.
  In(1, [&] { On<realtime::NetworkView>(1, b)->RPC<&PlayerStatistic::FightEndRPC>(realtime::RpcTarget::All, true); });
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, b).roomsCleared == 2; }));
  EXPECT_EQ(Stat(0, b).levelsCleared, 1);
  EXPECT_EQ(Stat(1, b).levelsCleared, 1);
  EXPECT_EQ(Stat(0, a).levelsCleared, 0);
}

TEST_F(RunStatisticFixture, CleanRoomsRaiseTheOwnersFinishedRoomAchievementUntilAHit) {
  const std::int32_t b = SpawnHero(1, 100);
  RecordFinishedRooms();
  EndFight();
  // Waits for each fight's achievement before the next fight ends, so the order in the list is
  // certain.
  ASSERT_TRUE(room.RunUntil([&] { return finished[1].size() == 1; }));
  EndFight();
  ASSERT_TRUE(room.RunUntil([&] { return finished[1].size() == 2; }));
  // The number sent is the length of the streak, so two clean rooms give 1 and then 2.
  EXPECT_EQ(finished[1], (std::vector<int>{1, 2}));

  In(1, [&] { On<player::PlayerHealth>(1, b)->Damage(10, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  // The hit has to be counted before the next fight ends. It sets the streak back to zero, so the
  // following room sends 1 and not 3.
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, b).damageGet == 10; }));
  EndFight();
  ASSERT_TRUE(room.RunUntil([&] { return finished[1].size() == 3; }));
  EXPECT_EQ(finished[1], (std::vector<int>{1, 2, 1}));
  // Client 0 heard the same fights and holds a copy of b, but only the owner raises the
  // achievement.
  EXPECT_TRUE(finished[0].empty()) << "another player's hero is no achievement here";
}

TEST_F(RunStatisticFixture, KillsGoldAndSkillsGoToTheHeroTheyAreAbout) {
  const std::int32_t a = SpawnHero(0, 100);
  const std::int32_t b = SpawnHero(1, 100);
  const std::int32_t bot1 = SpawnSceneObject("Hero");
  const std::int32_t bot2 = SpawnSceneObject("Hero");
  // Takes both an actor number and the killer's view id. The room's heroes share actor 0, so only
  // the view id can tell bot1 from bot2.
  const auto kill = [&](int client, int gold, std::int32_t actor, std::int32_t killer) {
    In(client, [&] {
      core::MobDieEventArgs died(gold, actor, false, nullptr, killer);
      core::GlobalEventManager::Get().GetEvent<core::MobDieEvent>().Publish(&died);
    });
  };
  // The killer's client announces its kills.
  kill(1, 7, Actor(1), b);
  kill(0, 3, 0, bot1);
  In(1, [&] {
    // Together with the 7 from the kill this brings b's goldGet to 12.
    On<shop::GoldController>(1, b)->SetGold(5, 5);
    // The event names a skill but no hero. Published on client 1, it belongs to b, the hero that
    // client owns.
    core::LearnSkillEventArgs learned("Fireball");
    core::GlobalEventManager::Get().GetEvent<core::LearnSkillEvent>().Publish(&learned);
  });
  // Gold and skills travel to the other client separately, so each is waited for on the client
  // that did not publish it.
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, b).goldGet == 12 && Stat(1, bot1).goldGet == 3 && !Stat(0, b).skillLearn.empty(); }));

  struct Row {
    std::int32_t hero;
    int mobKill;
    int goldGet;
    std::vector<std::string> skills;
  };
  for (const Row& row : {Row{a, 0, 0, {}}, Row{b, 1, 12, {"Fireball"}}, Row{bot1, 1, 3, {}}, Row{bot2, 0, 0, {}}}) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Stat(i, row.hero).mobKill, row.mobKill) << "client " << i << " hero " << row.hero;
      EXPECT_EQ(Stat(i, row.hero).goldGet, row.goldGet) << "client " << i << " hero " << row.hero;
      EXPECT_EQ(Stat(i, row.hero).skillLearn, row.skills) << "client " << i << " hero " << row.hero;
    }
  }
}

TEST_F(RunStatisticFixture, HealAndDamageDealtCountForTheirOwnHeroAndTheBattleFactsDoNotAllocate) {
  const std::int32_t a = SpawnHero(0, 100);
  const std::int32_t bot1 = SpawnSceneObject("Hero");
  const std::int32_t bot2 = SpawnSceneObject("Hero");
  In(0, [&] {
    On<player::PlayerHealth>(0, a)->Heal(20);
    On<player::PlayerHealth>(0, bot1)->Heal(15);
  });
  // Client 0 owns a and, as master, the room's heroes, so their healing can be read there at once.
  EXPECT_EQ(Stat(0, a).totalHeal, 20);
  EXPECT_EQ(Stat(0, bot1).totalHeal, 15);
  EXPECT_EQ(Stat(0, bot2).totalHeal, 0);

  // What a fight publishes, hit after hit.
  In(0, [&] {
    auto& bus = core::GlobalEventManager::Get();
    // Counting starts here, after the manager has been fetched, and covers both building the
    // arguments and publishing them. Any line added before the check that allocates memory will
    // fail the test.
    CountedAllocations allocations;
    // This fact and the two for damage taken and healing carry bot2's object beside actor 0, which
    // bot1 shares, so the object must decide who is counted.
    core::DamageDealEventArgs dealt(12, 0, &Go(0, bot2));
    bus.GetEvent<core::DamageDealEvent>().Publish(&dealt);
    core::PlayerGetDamageEventArgs taken(9, 1, 0, 0, &Go(0, bot2));
    bus.GetEvent<core::PlayerGetDamageEvent>().Publish(&taken);
    core::PlayerHealEventArgs healed(4, 0, &Go(0, bot2));
    bus.GetEvent<core::PlayerHealEvent>().Publish(&healed);
    core::ObjectDestroyEventArgs destroyed;
    bus.GetEvent<core::ObjectDestroyEvent>().Publish(&destroyed);
    EXPECT_EQ(allocations.count(), 0u);
  });
  EXPECT_EQ(Stat(0, bot2).damageDeal, 12);
  EXPECT_EQ(Stat(0, bot1).damageDeal, 0);
  EXPECT_EQ(Stat(0, bot2).damageGet, 9);
  EXPECT_EQ(Stat(0, bot1).damageGet, 0);
  EXPECT_EQ(Stat(0, bot2).totalHeal, 4);
  // Still the 15 healed at the start: the 4 published for bot2 did not reach its neighbour.
  EXPECT_EQ(Stat(0, bot1).totalHeal, 15);
}

TEST_F(RunStatisticFixture, TheRunsEndHandsEveryHerosCountersToTheController) {
  const std::int32_t a = SpawnHero(0, 100);
  const std::int32_t b = SpawnHero(1, 100);
  In(1, [&] { On<player::PlayerHealth>(1, b)->Damage(30, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  EndFight();
  // Waits on client 0's copies, because the controller created there collects from them.
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, b).damageGet == 30 && Stat(0, b).roomsCleared == 1 && Stat(0, a).roomsCleared == 1; }));

  progression::StatisticController* statistics = nullptr;
  In(0, [&] {
    // The controller is created before the run ends, so that it is there to receive the counters.
    statistics = &engine::GameObject::Create("StatisticController").AddComponent<progression::StatisticController>();
    run::GameManager::Get().GameOver();
  });
  const std::vector<PlayerStatisticCounters>& list = statistics->statList();
  ASSERT_EQ(list.size(), 2u);
  // Adding up over the list keeps the test free of its order: 30 + 0 damage taken and 1 + 1 rooms.
  int damageGet = 0;
  int roomsCleared = 0;
  for (const PlayerStatisticCounters& counters : list) {
    damageGet += counters.damageGet;
    roomsCleared += counters.roomsCleared;
  }
  EXPECT_EQ(damageGet, 30);
  EXPECT_EQ(roomsCleared, 2);
}

// Both calls get the same counters, so winning alone accounts for 210 - 150 = 60.
TEST(RunGuildExp, AWonRunEarnsSixtyMoreThanALostOne) {
  PlayerStatisticCounters counters;
  counters.roomsCleared = 7;
  counters.levelsCleared = 2;
  EXPECT_EQ(progression::StatisticController::GuildExpOf(counters, true), 210);
  EXPECT_EQ(progression::StatisticController::GuildExpOf(counters, false), 150);
}

// The run ends once on each client: each adds its own hero's experience once, onto what is stored.
TEST_F(RunStatisticFixture, TheRunsEndAddsTheLocalHerosGuildExperienceOnce) {
  const std::int32_t a = SpawnHero(0, 100);
  const std::int32_t b = SpawnHero(1, 100);
  EndFight();
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, a).roomsCleared == 1 && Stat(1, b).roomsCleared == 1; }));
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      // A stored amount that is not zero shows whether the new experience is added or replaces it.
      backend::NetworkPrefs::SetInt("GuildExp", 5);
      engine::GameObject::Create("StatisticController").AddComponent<progression::StatisticController>();
    });
  }
  In(0, [] { run::GameManager::Get().Win(); });
  In(1, [] { run::GameManager::Get().GameOver(); });
  // Gives a wrong second addition time to happen before the sums are read.
  Wait(0.5);
  // Client 0 won with one cleared room, so 5 + 60 + 10 = 75; client 1 lost with one, so 5 + 10 =
  // 15. Adding twice would give 145 and 25.
  EXPECT_EQ(In(0, [] { return backend::NetworkPrefs::GetInt("GuildExp"); }), 5 + 60 + 10);
  EXPECT_EQ(In(1, [] { return backend::NetworkPrefs::GetInt("GuildExp"); }), 5 + 10);
}

TEST_F(RunStatisticFixture, ACounterCallFromAClientThatDoesNotOwnTheHeroIsRefused) {
  const std::int32_t a = SpawnHero(0, 100);
  SpawnHero(1, 100);
  // Client 1 calls on its copy of a, a hero that client 0 owns.
  In(1, [&] {
    auto* view = On<realtime::NetworkView>(1, a);
    view->RPC<&PlayerStatistic::SetKilledMobRPC>(realtime::RpcTarget::All);
    view->RPC<&PlayerStatistic::FightEndRPC>(realtime::RpcTarget::All, true);
  });
  Wait(1.0);
  // The owner's client refuses both; only the sender's own copy ran them.
  EXPECT_EQ(Stat(0, a).mobKill, 0);
  EXPECT_EQ(Stat(0, a).roomsCleared, 0);
  // The owner's own call counts everywhere.
  In(0, [&] { On<realtime::NetworkView>(0, a)->RPC<&PlayerStatistic::SetKilledMobRPC>(realtime::RpcTarget::All); });
  // Client 1's copy reaches 2 because it already ran its own refused call; the owner's copy has
  // only the one that counts.
  ASSERT_TRUE(room.RunUntil([&] { return Stat(0, a).mobKill == 1 && Stat(1, a).mobKill == 2; }));
}

}  // namespace
}  // namespace player_tests
