/*
 * Takes heroes of the two-client room through damage, death, resurrection, respawn, shields and
 * perks. A test usually changes a hero on the client that owns it, then runs the room until the
 * other client's copy agrees, and compares both. Saved hit points are written before the hero is
 * created, since the spawn takes them up. The last test sends the remote calls directly, to show
 * which client each one is accepted from.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/core/events/GlobalEventManager.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "realtime/NetworkView.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using player::PlayerHealth;

// The tests' hits differ only in their value. They are dealt inside the context of the hero's
// owner, from where the result spreads.
void Hit(PlayerHealth& h, int value) { h.Damage(value, -1, nullptr, engine::Vector3(0), false, false, nullptr); }

TEST_F(CombatFixture, AllyResurrectionRaisesTheFallenWithTheAlliesShare) {
  const std::int32_t ally = SpawnHero(0, 100);
  const std::int32_t fallen = SpawnHero(1, 200);
  In(0, [&] { Hit(*On<PlayerHealth>(0, ally), 20); });
  In(1, [&] { Hit(*On<PlayerHealth>(1, fallen), 1000); });
  // The resurrection is started on client 0, so that client must know of the death first. The
  // ally's 80 of 100 is the 0.8 in the sum below.
  ASSERT_TRUE(room.RunUntil([&] {
    return On<PlayerHealth>(1, ally)->health() == 80 && On<PlayerHealth>(0, fallen)->isDead();
  }));

  int resurrected = 0;
  In(1, [&] {
    int* count = &resurrected;
    // Subscribed on client 1 only, the fallen hero's owner, so the count of 1 is that client's
    // alone. The handler keeps a pointer to the local counter, which is valid as long as the test
    // body runs.
    core::GlobalEventManager::Get().GetEvent<core::PlayerResurectEvent>().Subscribe(
        core::PlayerResurectEvent::Handler::Bind(this, [count] { ++*count; }));
  });
  In(0, [&] { On<PlayerHealth>(0, fallen)->ResurectPlayer(); });
  // 200 × (0.8 - 0.5 × 0.8) = 80 for the fallen; the ally gives 0.5 × 80.
  ASSERT_TRUE(room.RunUntil([&] {
    // Both copies of the fallen hero and the ally's new value on client 1 are waited for, as they
    // may arrive in different steps.
    return !On<PlayerHealth>(0, fallen)->isDead() && !On<PlayerHealth>(1, fallen)->isDead() &&
           On<PlayerHealth>(1, ally)->health() == 40;
  }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(On<PlayerHealth>(i, fallen)->health(), 80) << "client " << i;
    EXPECT_EQ(On<PlayerHealth>(i, ally)->health(), 40) << "client " << i;
  }
  EXPECT_EQ(resurrected, 1);
}

TEST_F(CombatFixture, ResurrectionWithNoLivingAllyGivesOneHitPoint) {
  // The only hero this test spawns, so nobody can give a share when it is raised.
  const std::int32_t fallen = SpawnHero(1, 200);
  In(1, [&] { Hit(*On<PlayerHealth>(1, fallen), 1000); });
  ASSERT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, fallen)->isDead() && On<PlayerHealth>(1, fallen)->isDead(); }));
  // Gives late updates time to arrive; none of them may bring the hero back before it is
  // resurrected.
  Wait(1.5);
  EXPECT_TRUE(On<PlayerHealth>(0, fallen)->isDead()) << "the death holds on the other client";

  In(0, [&] { On<PlayerHealth>(0, fallen)->ResurectPlayer(); });
  ASSERT_TRUE(room.RunUntil([&] { return !On<PlayerHealth>(0, fallen)->isDead() && !On<PlayerHealth>(1, fallen)->isDead(); }));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<PlayerHealth>(i, fallen)->health(), 1) << "client " << i;
}

struct SavedHpCase {
  int saved;
  int expected;
};

// Each pair of saved and expected hit points runs as a test of its own, with a fresh room.
class SavedHeroHp : public CombatFixture, public ::testing::WithParamInterface<SavedHpCase> {};

// The run's saved hit points reach every client once the spawn has finished, within 1 and today's
// maximum: a value saved under a greater maximum (a perk or item since lost) spawns at the maximum.
TEST_P(SavedHeroHp, SpawnsWithinOneAndTheCurrentMaximum) {
  // Written on the client that will own the hero, and before the hero is created.
  In(1, [&] {
    run::LevelProgressSave::StartSaving();
    run::LevelProgressSave::SaveHealth(GetParam().saved, 150);
  });
  std::int32_t hero = 0;
  In(1, [&] {
    hero = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "hero")->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] {
    const auto* other = On<PlayerHealth>(0, hero);
    // Client 0 has no copy at first, hence the null check. Client 1 created the hero, so its own
    // is there.
    return other && !other->isDead() && !On<PlayerHealth>(1, hero)->isDead();
  }));
  // Past the owner's activation, which sends the saved value.
  Wait(1.5);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<PlayerHealth>(i, hero)->health(), GetParam().expected) << "client " << i;
}

// With a maximum of 100, a saved 150 comes down to 100, 60 stays and 0 is raised to 1. The saved
// value becomes part of the test's name, so the values must be distinct, and a negative one would
// not do, because its minus sign is not allowed in a name.
INSTANTIATE_TEST_SUITE_P(Saves, SavedHeroHp, ::testing::Values(SavedHpCase{150, 100}, SavedHpCase{60, 60}, SavedHpCase{0, 1}),
                         [](const ::testing::TestParamInfo<SavedHpCase>& info) { return "Saved" + std::to_string(info.param.saved); });

TEST_F(CombatFixture, RespawnRestoresFullHealthWithFourSecondsOfImmortality) {
  const std::int32_t hero = SpawnHero(1, 100);
  In(1, [&] { Hit(*On<PlayerHealth>(1, hero), 500); });
  ASSERT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, hero)->isDead() && On<PlayerHealth>(1, hero)->isDead(); }));

  In(1, [&] { On<PlayerHealth>(1, hero)->RespawnHero(); });
  ASSERT_TRUE(room.RunUntil([&] { return !On<PlayerHealth>(0, hero)->isDead() && !On<PlayerHealth>(1, hero)->isDead(); }));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<PlayerHealth>(i, hero)->health(), 100) << "client " << i;
  EXPECT_TRUE(On<PlayerHealth>(1, hero)->isImmortal());
  // The same hit of 30 is dealt again once the immortality is over; 100 now and 70 then show that
  // only the immortality kept it off.
  In(1, [&] { Hit(*On<PlayerHealth>(1, hero), 30); });
  EXPECT_EQ(On<PlayerHealth>(1, hero)->health(), 100);

  // Still immortal after 3.5 s, and no longer within 1 s more: together these frame the four
  // seconds without asking for an exact frame.
  Wait(3.5);
  EXPECT_TRUE(On<PlayerHealth>(1, hero)->isImmortal());
  ASSERT_TRUE(room.RunUntil([&] { return !On<PlayerHealth>(1, hero)->isImmortal(); }, 1));
  In(1, [&] { Hit(*On<PlayerHealth>(1, hero), 30); });
  ASSERT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, hero)->health() == 70; }));
}

TEST_F(CombatFixture, LethalHealSavesOncePerRun) {
  const std::int32_t hero = SpawnHero(1, 100);
  int deaths = 0;
  In(1, [&] {
    PlayerHealth& h = *On<PlayerHealth>(1, hero);
    // Subscribed on the owner's copy, so a death there is counted in the same call that causes it.
    h.onDie.Subscribe([&](player::Health*, engine::Vector3) { ++deaths; });
    h.GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::heal_letal_damage, 0.3f, true);
    h.SetHealth(10);
    Hit(h, 50);
    // 0.3 of the maximum of 100 gives 30. The heal sets the health to that share; added to 10 - 50
    // it would have come out below 0.
    EXPECT_EQ(h.health(), 30);
    EXPECT_TRUE(h.isImmortal());
    EXPECT_FALSE(h.GetComponent<player::PlayerPerks>()->HavePerk(player::PerkType::heal_letal_damage));
  });
  // The immortality that comes with the heal has to run out first, or it would swallow the second
  // lethal hit.
  ASSERT_TRUE(room.RunUntil([&] { return !On<PlayerHealth>(1, hero)->isImmortal(); }, 3));
  EXPECT_EQ(deaths, 0);
  // The perk is gone and the save remembers the heal: the next lethal hit kills.
  In(1, [&] {
    On<PlayerHealth>(1, hero)->GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::heal_letal_damage, 0.3f,
                                                                             true);
    Hit(*On<PlayerHealth>(1, hero), 50);
  });
  ASSERT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, hero)->isDead(); }));
  EXPECT_EQ(deaths, 1);
}

TEST_F(CombatFixture, ShieldTakesTheHitFirst) {
  struct Case {
    int shield;
    int hit;
    int healthAfter;
    int shieldAfter;
  };
  // A shield of 30 takes 30 of the 50 and lets 20 through, so 80 health are left. One of 80 takes
  // the whole hit and keeps 30. With none, the health drops to 50.
  const Case cases[] = {{30, 50, 80, 0}, {80, 50, 100, 30}, {0, 50, 50, 0}};
  const std::int32_t hero = SpawnHero(1, 100);
  for (const Case& c : cases) {
    In(1, [&] {
      PlayerHealth& h = *On<PlayerHealth>(1, hero);
      // The hero is shared by all rows, so health and shield are both set anew for each.
      h.SetHealth(100);
      h.GetComponent<player::Shield>()->SetHealth(c.shield);
      Hit(h, c.hit);
      EXPECT_EQ(h.health(), c.healthAfter) << "shield " << c.shield;
      EXPECT_EQ(h.GetComponent<player::Shield>()->GetHealth(), c.shieldAfter) << "shield " << c.shield;
    });
  }
}

TEST_F(CombatFixture, ShieldAbsorbAndFill) {
  const std::int32_t hero = SpawnHero(1, 300);
  In(1, [&] {
    player::Shield& shield = *On<player::Shield>(1, hero);
    shield.AddHealth(500);
    // The shield fills no further than the hero's own 300 hit points.
    EXPECT_EQ(shield.GetHealth(), 300);
    struct Case {
      int shield;
      int damage;
      int left;
      int through;
    };
    // Absorb returns the damage that is left for the health: 50 against 30 lets 20 through and
    // empties the shield, while 20 against 30 lets nothing through and leaves 10.
    for (const Case& c : {Case{30, 50, 0, 20}, Case{30, 20, 10, 0}}) {
      shield.SetHealth(c.shield);
      EXPECT_EQ(shield.Absorb(c.damage), c.through);
      EXPECT_EQ(shield.GetHealth(), c.left);
    }
    // A negative value is stored as 0, so the shield cannot owe anything.
    shield.SetHealth(-5);
    EXPECT_EQ(shield.GetHealth(), 0);
  });
}

TEST_F(CombatFixture, PerksPublishedByTheOwnerAreReadOnOtherClients) {
  const std::int32_t hero = SpawnHero(1, 100);
  In(1, [&] { On<player::PlayerPerks>(1, hero)->AddPerk(player::PerkType::stoneskin, 0.25f, true); });
  // The condition runs outside In, so it enters client 0's context itself before reading the perk.
  ASSERT_TRUE(room.RunUntil([&] { engine::ContextScope scope(room.ctx(0)); return On<player::PlayerPerks>(0, hero)->HavePerk(player::PerkType::stoneskin); }));
  In(0, [&] { EXPECT_FLOAT_EQ(On<player::PlayerPerks>(0, hero)->GetPerkValue(player::PerkType::stoneskin), 0.25f); });
  // The removal has to travel as well, or the other client would go on reading the old perk.
  In(1, [&] { On<player::PlayerPerks>(1, hero)->RemovePerk(player::PerkType::stoneskin); });
  ASSERT_TRUE(room.RunUntil([&] { engine::ContextScope scope(room.ctx(0)); return !On<player::PlayerPerks>(0, hero)->HavePerk(player::PerkType::stoneskin); }));
}

}  // namespace
}  // namespace player_tests

namespace player_tests {
namespace {

// Client 1 owns the hero, client 0 is the master: each call is taken only from the client that may
// send it. A sender's own copy runs unchecked, so the calls to be refused go to the other client only.
TEST_F(CombatFixture, HeroLifeCallsAreTakenOnlyFromTheirSender) {
  const std::int32_t hero = SpawnHero(1, 100);
  // Waits a fixed 0.3 s after each call, because a refused one leaves no change that could be
  // waited for.
  auto send = [&](int client, auto&& call) {
    In(client, [&] { call(*room.client(client).FindView(hero)); });
    Wait(0.3);
  };
  // The four calls from the wrong client: a death and a hit from the master, then a health value
  // and a resurrection from the owner.
  send(0, [](realtime::NetworkView& v) { v.RPC<&PlayerHealth::Die>(realtime::RpcTarget::Others, -1); });
  send(0, [](realtime::NetworkView& v) { v.RPC<&PlayerHealth::PlayerHit>(realtime::RpcTarget::Others, 40, 0, 2, -1); });
  send(1, [](realtime::NetworkView& v) { v.RPC<&PlayerHealth::SetPlayerHealthRPC>(realtime::RpcTarget::Others, 30); });
  send(1, [](realtime::NetworkView& v) { v.RPC<&PlayerHealth::ResurectPlayerRPC>(realtime::RpcTarget::Others, 5); });
  // Checked after all four. The hit of 40, the value of 30 and the resurrection with 5 would each
  // have moved the health from 100.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(On<PlayerHealth>(i, hero)->isDead()) << "client " << i;
    EXPECT_EQ(On<PlayerHealth>(i, hero)->health(), 100) << "client " << i;
  }
  // Now from the right clients and to All. The death that was refused above is taken when the
  // owner sends it, so the refusal was down to the sender.
  send(0, [](realtime::NetworkView& v) { v.RPC<&PlayerHealth::SetPlayerHealthRPC>(realtime::RpcTarget::All, 30); });
  send(1, [](realtime::NetworkView& v) { v.RPC<&PlayerHealth::Die>(realtime::RpcTarget::All, -1); });
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(On<PlayerHealth>(i, hero)->isDead()) << "client " << i;
  }
}

}  // namespace
}  // namespace player_tests
