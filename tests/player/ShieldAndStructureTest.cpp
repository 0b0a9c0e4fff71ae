/*
 * Checks how mob shields and structures gain, lose and share hit points between two clients, and
 * when they disappear. The objects belong to the room, so client 0 as master owns them and its
 * hits are the ones that count; tests hit both copies to show the difference and then wait for the
 * result to reach client 1. A structure's maximum depends on the portal and the difficulty, which
 * must be set on each client before it is spawned. Its state can also arrive through
 * NetworkStructure, whose input is tried with values out of range and with one that is malformed.
 */
#include <gtest/gtest.h>

#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/ShildHealth.h"
#include "src/player/health/NetworkStructure.h"
#include "src/player/health/StructureHealth.h"
#include "realtime/NetworkStream.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using player::ShildHealth;
using player::StructureHealth;

// The hitter is always player 2, which is what lastHitPlayerId is compared with later.
void Hit(player::Health& h, int value) { h.Damage(value, 2, nullptr, engine::Vector3(0), false, true, nullptr); }

TEST_F(CombatFixture, MobShieldGainsHitPointsPerLevelAboveOne) {
  const std::int32_t shield = SpawnSceneObject("MobShield");
  In(0, [&] {
    ShildHealth& s = *On<ShildHealth>(0, shield);
    // Level 3 is two above one and adds 150, or 75 for each, to the 400. Level 1 comes second on
    // the same shield, so it also shows that the maximum is worked out afresh and not added to
    // 550.
    for (auto [level, expected] : {std::pair{3, 550}, std::pair{1, 400}}) {
      s.SetMaxHp(400, level);
      EXPECT_EQ(s.health(), expected) << "level " << level;
      EXPECT_EQ(s.maxHp(), expected);
    }
  });
}

TEST_F(CombatFixture, MobShieldBreaksOnlyOnItsOwner) {
  const std::int32_t shield = SpawnSceneObject("MobShield");
  OnEach<ShildHealth>(shield, [](int, ShildHealth& s) { s.SetMaxHp(400, 1); });
  // 1000 would break a shield of 400, but client 1 does not own it, so even its own copy stays
  // full.
  In(1, [&] { Hit(*On<ShildHealth>(1, shield), 1000); });
  EXPECT_EQ(On<ShildHealth>(1, shield)->health(), 400);
  In(0, [&] { Hit(*On<ShildHealth>(0, shield), 150); });
  EXPECT_EQ(On<ShildHealth>(0, shield)->health(), 250);
  EXPECT_EQ(On<ShildHealth>(0, shield)->lastHitPlayerId(), 2);
  // Exactly the 250 that are left, so reaching zero must be enough to break it.
  In(0, [&] { Hit(*On<ShildHealth>(0, shield), 250); });
  ASSERT_TRUE(room.RunUntil([&] { return !room.client(0).FindView(shield) && !room.client(1).FindView(shield); }));
}

TEST_F(CombatFixture, ProtectedMobsDeathRemovesItsShieldHalfASecondLater) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t shield = SpawnSceneObject("MobShield");
  int shieldDeaths = 0;
  In(0, [&] {
    On<ShildHealth>(0, shield)->set_OwnerHealth(On<player::MobHealth>(0, mob));
    On<ShildHealth>(0, shield)->onDie.Subscribe([&](player::Health*, engine::Vector3) { ++shieldDeaths; });
    On<player::MobHealth>(0, mob)->KillMob(engine::Vector3(0));
  });
  // Short of the half second, so the shield must still be there; the wait that follows allows up
  // to one more second for it to go.
  Wait(0.3);
  EXPECT_NE(room.client(0).FindView(shield), nullptr);
  ASSERT_TRUE(room.RunUntil([&] { return !room.client(0).FindView(shield) && !room.client(1).FindView(shield); }, 1));
  EXPECT_EQ(shieldDeaths, 1);
}

TEST_F(CombatFixture, StructureScalesByPortalAndDifficultyAndResetsOnReuse) {
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      // Going through portals 0, 1 and 2 gives the factor 3 in the sum below.
      for (int portal = 0; portal < 3; ++portal) net::CitadelPortals::SetCurrentPortal(portal);
      auto& difficult = engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
      // Index 1 holds the multiplier 1.5 and is the one selected on the next line.
      difficult.set_difficultMap({core::DifficultData{}, core::DifficultData{1.5f}});
      difficult.SetDifficult(1);
    });
  }
  const std::int32_t structure = SpawnSceneObject("Structure");
  // (1000 + 3 × 200) × 1.5
  OnEach<StructureHealth>(structure, [](int i, StructureHealth& s) {
    EXPECT_EQ(s.health(), 2400) << "client " << i;
    // Runs the set-up a second time on a structure that is already scaled. It has to start from
    // the base again, or the 2400 would grow.
    s.OnPhotonInstantiate({});
    EXPECT_EQ(s.maxHp(), 2400) << "a pooled structure's next life, client " << i;
  });

  int deaths[2] = {0, 0};
  OnEach<StructureHealth>(structure, [&](int i, StructureHealth& s) {
    s.onDie.Subscribe([&deaths, i](player::Health*, engine::Vector3) { ++deaths[i]; });
  });
  // Both clients hit for 400, but only the owner's hit counts: 2400 - 400 = 2000, where counting
  // both would leave 1600.
  In(1, [&] { Hit(*On<StructureHealth>(1, structure), 400); });
  In(0, [&] { Hit(*On<StructureHealth>(0, structure), 400); });
  ASSERT_TRUE(room.RunUntil([&] { return On<StructureHealth>(1, structure)->health() == 2000; }));
  EXPECT_EQ(On<StructureHealth>(0, structure)->health(), 2000);
  // More than the 2000 left, so the structure dies, and its death must be heard once on each
  // client.
  In(0, [&] { Hit(*On<StructureHealth>(0, structure), 5000); });
  ASSERT_TRUE(room.RunUntil([&] { return deaths[0] == 1 && deaths[1] == 1; }));
  EXPECT_TRUE(On<StructureHealth>(1, structure)->isDead());
  ASSERT_TRUE(room.RunUntil([&] { return !room.client(1).FindView(structure); }, 3));
  // Looked at again after the removal, since a second report could still have come between the
  // death and that moment.
  EXPECT_EQ(deaths[0], 1);
  EXPECT_EQ(deaths[1], 1);
}

TEST_F(CombatFixture, AStructuresStateTravelsFromItsOwnerAndHitPointsStayWithinItsRange) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register("SyncedStructure", [](engine::GameObject& go) {
        // The maximum of 1000 is the upper end of the range that received hit points are held to
        // further down.
        go.AddComponent<StructureHealth>().SetMaxHp(1000);
        go.AddComponent<player::NetworkStructure>();
      });
    });
  }
  const std::int32_t structure = SpawnSceneObject("SyncedStructure");
  // Only the owner's state counts: the master's hit points and hitter reach the other client.
  In(0, [&] {
    StructureHealth& s = *On<StructureHealth>(0, structure);
    s.SetHealth(650);
    s.set_lastHitPlayerId(3);
  });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return On<StructureHealth>(1, structure)->health() == 650; }); }));
  EXPECT_EQ(In(1, [&] { return On<StructureHealth>(1, structure)->lastHitPlayerId(); }), 3);

  struct Case {
    std::int32_t received;
    int kept;
  };
  // Values outside 0 to 1000 are moved to the nearer end: 5000 becomes 1000 and -20 becomes 0. The
  // 420 stays last, because the check after the loop expects it to be still there.
  for (const Case c : {Case{5000, 1000}, Case{-20, 0}, Case{1000, 1000}, Case{0, 0}, Case{420, 420}}) {
    SCOPED_TRACE(c.received);
    In(1, [&] {
      // Builds a received state by hand, hit points first and then the hitter. The room does not
      // run before the check, so the owner's 650 cannot overwrite the value.
      realtime::NetworkStream state(false, {engine::Value(c.received), engine::Value(std::int32_t{2})});
      On<player::NetworkStructure>(1, structure)->OnPhotonSerializeView(state, {});
      EXPECT_EQ(On<StructureHealth>(1, structure)->health(), c.kept);
    });
  }
  // A state without its two numbers changes nothing.
  In(1, [&] {
    realtime::NetworkStream state(false, {engine::Value(std::string("x"))});
    On<player::NetworkStructure>(1, structure)->OnPhotonSerializeView(state, {});
    EXPECT_EQ(On<StructureHealth>(1, structure)->health(), 420);
  });
}

}  // namespace
}  // namespace player_tests
