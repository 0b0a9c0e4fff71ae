#include <gtest/gtest.h>

#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/DoorEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using player::MobHealth;

TEST_F(CombatFixture, MasterKillsAMobWhoseDeathCallNeverCameAfterTheGrace) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(1, 100);
  int kills = 0;
  In(0, [&] {
    int* count = &kills;
    core::GlobalEventManager::Get().GetEvent<player::OnMobKillEvent>().Subscribe(
        player::OnMobKillEvent::Handler::Bind(this, [count](const player::MobKillEventArgs&) { ++*count; }));
    // Only the master saw the hit: the killer's client left before it could announce the death.
    On<MobHealth>(0, mob)->Damage(10000, 2, &On<player::PlayerHealth>(0, hero)->gameObject(), engine::Vector3(0),
                                  false, true, nullptr);
  });
  Wait(1.5);
  EXPECT_EQ(On<MobHealth>(0, mob)->health(), 0);
  EXPECT_FALSE(On<MobHealth>(0, mob)->isDead());
  ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(0, mob)->isDead() && On<MobHealth>(1, mob)->isDead(); }, 2));
  // The master's kill credits nobody.
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(On<MobHealth>(0, mob)->GetLastDamager(), nullptr);
}

TEST_F(CombatFixture, ResurrectableMobGetsUpUnlessKilledInTheWindow) {
  struct Case {
    bool killedInWindow;
    bool alive;
    int health;
  };
  RegisterMarker("GetUpGlow");
  for (const Case& c : {Case{false, true, 51}, Case{true, false, 0}}) {
    const std::int32_t mob = SpawnSceneObject("Mob");
    int getUps = 0;
    OnEach<MobHealth>(mob, [&](int i, MobHealth& m) {
      m.SetDeathLooks({"", "GetUpGlow", false, 1.5f});
      auto& params = *m.GetComponent<player::PlayerParams>();
      params.maxHp.baseValue = 101;
      params.resist.baseValue = 0;
      m.SetResurectable(true);
      m.SetHealth(101);
      if (i == 0) m.onResurect.Subscribe([&] { ++getUps; });
      m.Damage(1000, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      EXPECT_TRUE(m.canResurect());
      EXPECT_FALSE(m.isDead());
    });
    In(0, [&] { On<MobHealth>(0, mob)->TryResurect(1, 0.5f, 0.1f); });
    ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(1, mob)->health() == 11; }));
    if (c.killedInWindow) {
      // While it rises a killing blow is a real death.
      In(0, [&] { On<MobHealth>(0, mob)->KillMob(engine::Vector3(0)); });
    }
    // Past the rise, before a dead mob's removal.
    Wait(1.2);
    ASSERT_NE(On<MobHealth>(0, mob), nullptr);
    EXPECT_EQ(!On<MobHealth>(0, mob)->isDead(), c.alive);
    EXPECT_EQ(On<MobHealth>(0, mob)->health(), c.health);
    EXPECT_EQ(getUps, c.alive ? 1 : 0);
    // The get-up glow stands on the mob for 3 s on every client; a mob killed in the window has none.
    for (int i = 0; i < 2; ++i) {
      const std::vector<engine::GameObject*> glows = ActiveNamed(i, "GetUpGlow");
      ASSERT_EQ(glows.size(), c.alive ? 1u : 0u) << i;
      if (c.alive) {
        EXPECT_EQ(glows[0]->transform().parent(), &On<MobHealth>(i, mob)->transform()) << i;
      }
    }
    if (!c.alive) continue;
    // It rose about 0.2 s ago.
    Wait(2.5);
    EXPECT_EQ(ActiveNamed(0, "GetUpGlow").size(), 1u);
    Wait(0.5);
    EXPECT_TRUE(ActiveNamed(0, "GetUpGlow").empty());
    EXPECT_TRUE(ActiveNamed(1, "GetUpGlow").empty());
  }
}

}  // namespace
}  // namespace player_tests

namespace player_tests {
namespace {

TEST_F(CombatFixture, ImprovedPoisonKillRunsTheWholeDamageOnEveryClient) {
  RegisterMarker(std::string(player::MobHealth::POISON_EXPLODE_NAME));
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(1, 100);
  // Without armour the hit takes every hit point.
  OnEach<player::MobHealth>(mob, [](int, player::MobHealth& m) { m.GetComponent<player::PlayerParams>()->resist.baseValue = 0; });
  In(1, [&] { On<player::MobHealth>(1, mob)->KillByImprovedPoison(hero); });
  // The poisoner owns the hero, so its client announces the death.
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(0, mob)->isDead() && On<player::MobHealth>(1, mob)->isDead(); }));
  EXPECT_EQ(On<player::MobHealth>(0, mob)->lastHitPlayerId(), room.client(1).localPlayer()->actorNumber);
  // The burst shows on every client and goes after 3 s.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ActiveNamed(i, "improvePoisonFx").size(), 1u) << i;
  Wait(3.1);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(ActiveNamed(i, "improvePoisonFx").empty()) << i;
}

}  // namespace
}  // namespace player_tests

namespace player_tests {
namespace {

TEST_F(CombatFixture, BossBackFromTheBackgroundTakesTheMastersHitPoints) {
  struct Case {
    bool boss;
    int healthAfter;
  };
  for (const Case& c : {Case{true, 300}, Case{false, 420}}) {
    const std::int32_t mob = SpawnSceneObject("Mob");
    OnEach<player::MobHealth>(mob, [&](int i, player::MobHealth& m) {
      m.SetBoss(c.boss);
      m.SetHealth(i == 0 ? 300 : 420);
    });
    room.ctx(1).SetPaused(true);
    room.ctx(1).SetPaused(false);
    Wait(1.5);
    EXPECT_EQ(On<player::MobHealth>(1, mob)->health(), c.healthAfter) << (c.boss ? "boss" : "common mob");
    EXPECT_EQ(On<player::MobHealth>(0, mob)->health(), 300);
  }
}

TEST_F(CombatFixture, DoorEntryRemovesTheMobsOnlyWhenTheMasterHearsIt) {
  struct Case {
    int client;
    bool removed;
  };
  for (const Case& c : {Case{1, false}, Case{0, true}}) {
    const std::int32_t mob = SpawnSceneObject("Mob");
    In(c.client, [] { core::GlobalEventManager::Get().GetEvent<dungeon::OnDoorEnterEvent>().Publish(); });
    Wait(0.5);
    EXPECT_EQ(room.client(0).FindView(mob) == nullptr, c.removed) << "heard on client " << c.client;
    EXPECT_EQ(room.client(1).FindView(mob) == nullptr, c.removed) << "heard on client " << c.client;
  }
}

}  // namespace
}  // namespace player_tests

namespace player_tests {
namespace {

TEST_F(CombatFixture, LocalRemovalTakesTheMobOffThisClientOnlyWithoutADeath) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  int kills = 0;
  int despawns = 0;
  In(1, [&] {
    int* count = &kills;
    core::GlobalEventManager::Get().GetEvent<player::OnMobKillEvent>().Subscribe(
        player::OnMobKillEvent::Handler::Bind(this, [count](const player::MobKillEventArgs&) { ++*count; }));
    MobHealth& m = *On<MobHealth>(1, mob);
    m.onDespawn.Subscribe([&](MobHealth*) { ++despawns; });
    m.DisableAndDestroyLocaly();
  });
  EXPECT_EQ(room.client(1).FindView(mob), nullptr);
  EXPECT_EQ(despawns, 1);
  Wait(1.0);
  EXPECT_EQ(kills, 0);
  ASSERT_NE(On<MobHealth>(0, mob), nullptr);
  EXPECT_FALSE(On<MobHealth>(0, mob)->isDead());
  EXPECT_EQ(On<MobHealth>(0, mob)->health(), 500);
}

}  // namespace
}  // namespace player_tests

namespace player_tests {
namespace {

// Negative armour adds to a hit, at most doubling it; it never heals and never divides by zero.
TEST_F(CombatFixture, NegativeArmourAtMostDoublesAHitOnEveryClient) {
  struct Case {
    float resist;
    int healthAfter;
  };
  for (const Case& c : {Case{0, 400}, Case{-25, 367}, Case{-50, 300}, Case{-100, 300}, Case{-150, 300}}) {
    const std::int32_t mob = SpawnSceneObject("Mob");
    // Every client applies a hit to its copy of the mob.
    OnEach<MobHealth>(mob, [&](int i, MobHealth& m) {
      m.GetComponent<player::PlayerParams>()->resist.baseValue = c.resist;
      m.SetHealth(500);
      m.Damage(100, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      EXPECT_EQ(m.health(), c.healthAfter) << c.resist << " on " << i;
    });
  }
}

}  // namespace
}  // namespace player_tests
