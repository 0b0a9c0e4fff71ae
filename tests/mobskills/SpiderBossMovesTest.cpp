/*
 * Runs a mob's leap and hop in a room of two clients, client 0 being the master, and checks where
 * the mob ends on each. The fixture keeps the spawned mob's view id in caster, and its helpers
 * look the mob up through that id, so a test that assigns caster redirects them. A leap pauses the
 * position stream while each client flies its own copy, and the stream must be back on however the
 * leap ends. Tests order a move, step time with Wait or RunUntil, then read positions; two need no
 * room and check only the point arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Rng.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BossList.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillSpiderBossJump.h"
#include "src/mobskills/MobSkillTeleport.h"
#include "src/player/health/MobHealth.h"
#include "tests/mobskills/CastFixture.h"

namespace mobskills_tests {
namespace {

using mobskills::MobSkillSpiderBossJump;
using mobskills::MobSkillTeleport;

// A leaping, hopping mob on both clients: a 0.5 s flight with no take-off wait, a hop 1 s after its
// portals, 3 from the arena's centre. It starts at the origin facing +z.
class SpiderBossMoves : public CastFixture {
 protected:
  SpiderBossMoves() {
    Caster("Leaper", [](engine::GameObject& go) {
      mobs::MobSkillValues values;
      values.jumpTime = 0.5f;
      values.jumpDelay = 0;
      values.teleportDelay = 1;
      values.minDistance = 3;
      values.maxDistance = 3;
      go.AddComponent<MobSkillSpiderBossJump>().SetValues(values);
      go.AddComponent<MobSkillTeleport>().SetValues(values);
    });
    caster = SpawnCaster({}, "Leaper");
  }
  engine::GameObject& Mob(int client) { return Caster(client, caster).gameObject(); }
  MobSkillSpiderBossJump& Jump(int client) { return *Mob(client).GetComponent<MobSkillSpiderBossJump>(); }
  engine::Vector3 Position(int client) {
    return In(client, [&] { return Mob(client).transform().position(); });
  }
  bool Synchronized(int client) {
    return In(client, [&] { return Mob(client).GetComponent<realtime::NetworkView>()->synchronizePosition(); });
  }
  // Starts a jump on the master at the hero with that view id (0: none); the landings counted.
  std::shared_ptr<int> JumpAt(std::int32_t heroView) {
    // The count is shared with the callback, so a landing that comes after a failed ASSERT has
    // left the test still writes to live memory.
    auto landings = std::make_shared<int>(0);
    In(0, [&] {
      const realtime::NetworkView* hero = heroView ? room.client(0).FindView(heroView) : nullptr;
      Jump(0).StartJump(hero ? &hero->gameObject() : nullptr, [landings] { ++*landings; });
    });
    return landings;
  }

  std::int32_t caster = 0;
};

TEST(SpiderBossJumpPoint, ItLandsOneUnitBeyondTheTargetAtTheTargetsHeight) {
  // The step is one unit along the normalized 3-D direction, without its height. From the origin
  // to (0, 2, 5) the length is sqrt(29) = 5.38516, so z gains 5 / 5.38516 = 0.92848 while y is the
  // target's 2. Two equal points give no direction, and the point itself must come back.
  const struct {
    const char* name;
    engine::Vector3 from, target, landing;
  } cases[] = {
      {"10 east", {0, 0, 0}, {10, 0, 0}, {11, 0, 0}},
      {"higher target: the horizontal part of the 3-D step", {0, 0, 0}, {0, 2, 5}, {0, 2, 5.9284767f}},
      {"on the boss", {3, 0, 3}, {3, 0, 3}, {3, 0, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector3 at = MobSkillSpiderBossJump::LandingPoint(c.from, c.target);
    EXPECT_NEAR(at.x, c.landing.x, 1e-4f);
    EXPECT_NEAR(at.y, c.landing.y, 1e-4f);
    EXPECT_NEAR(at.z, c.landing.z, 1e-4f);
  }
}

TEST_F(SpiderBossMoves, BothClientsFlyTheBossOntoTheSamePointInJumpTimeWithTheStreamPaused) {
  // Straight ahead, so no turn: 10 in 0.5 s is 20 a second.
  const std::int32_t hero = SpawnHero(0, engine::Vector3(0, 0, 9));
  const auto landings = JumpAt(hero);
  // Half the flight, so z is near 5; the wide bounds leave room for frame steps and for client 1
  // starting a little after the master.
  Wait(0.25);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Synchronized(i)) << i;
    EXPECT_GT(Position(i).z, 2.0f) << i;
    EXPECT_LT(Position(i).z, 8.0f) << i;
  }
  ASSERT_TRUE(room.RunUntil([&] { return *landings > 0; }, 1.0));
  // The callback belongs to the master's jump. Client 1 may still be in the air then, so its own
  // jump is waited out before positions are compared.
  EXPECT_TRUE(room.RunUntil([&] { return !In(1, [&] { return Jump(1).isJumping(); }); }, 0.5));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Position(i), engine::Vector3(0, 0, 10)) << i;
    EXPECT_TRUE(Synchronized(i)) << i;
  }
  Wait(0.5);
  EXPECT_EQ(*landings, 1);
}

TEST_F(SpiderBossMoves, ABossFacingAwayTurnsFirstThenLandsBeyondATargetToItsSide) {
  // The target lies a quarter turn from +z. The turn comes before the 0.5 s flight, hence the
  // longer limit, and the landing is at x = 10 + 1 = 11.
  const std::int32_t hero = SpawnHero(0, engine::Vector3(10, 0, 0));
  const auto landings = JumpAt(hero);
  ASSERT_TRUE(room.RunUntil([&] { return *landings > 0; }, 3.0));
  EXPECT_TRUE(room.RunUntil([&] { return !In(1, [&] { return Jump(1).isJumping(); }); }, 0.5));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(Position(i).x, 11.0f, 1e-3f) << i;
    EXPECT_NEAR(Position(i).z, 0.0f, 1e-3f) << i;
    const engine::Vector3 facing = In(i, [&] { return Mob(i).transform().forward(); });
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f) << i;
  }
}

TEST_F(SpiderBossMoves, AJumpWithNoTargetEndsAtOnceAndOneCutByDeathEndsOnceWithTheStreamBackOn) {
  // No time is stepped before the check, so without a target the callback must run inside
  // StartJump itself.
  const auto none = JumpAt(0);
  EXPECT_EQ(*none, 1);
  EXPECT_FALSE(In(0, [&] { return Jump(0).isJumping(); }));

  // The landing would be at z = 31, so 0.2 s into the flight the boss is well short of it. Client
  // 1's paused stream proves that its copy took off before the kill.
  const std::int32_t hero = SpawnHero(0, engine::Vector3(0, 0, 30));
  const auto landings = JumpAt(hero);
  Wait(0.2);
  ASSERT_FALSE(Synchronized(1));
  In(0, [&] { Mob(0).GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return Mob(1).GetComponent<player::MobHealth>()->isDead(); }); }, 1.0));
  Wait(0.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(In(i, [&] { return Jump(i).isJumping(); })) << i;
    EXPECT_TRUE(Synchronized(i)) << i;
  }
  // A flight still running would carry the body on from here. The count of 1 shows that a cut jump
  // reports its end too, and just once.
  const engine::Vector3 held = Position(1);
  Wait(0.5);
  EXPECT_EQ(Position(1), held);
  EXPECT_EQ(*landings, 1);
}

TEST_F(SpiderBossMoves, InTheLocalModeEachClientLandsOnItsOwnViewOfTheTarget) {
  Caster("LocalLeaper", [](engine::GameObject& go) {
    mobs::MobSkillValues values;
    values.jumpTime = 0.5f;
    values.jumpDelay = 0;
    values.useTargetLocalPosition = true;
    go.AddComponent<MobSkillSpiderBossJump>().SetValues(values);
  });
  caster = SpawnCaster({}, "LocalLeaper");
  const std::int32_t hero = SpawnHero(0, engine::Vector3(0, 0, 6));
  const auto landings = JumpAt(hero);
  ASSERT_TRUE(room.RunUntil([&] { return *landings > 0; }, 2.0));
  EXPECT_TRUE(room.RunUntil([&] { return !In(1, [&] { return Jump(1).isJumping(); }); }, 0.5));
  for (int i = 0; i < 2; ++i) {
    // This mode ends on the target itself, z = 6, not one unit past it at 7.
    EXPECT_NEAR(Position(i).z, 6.0f, 1e-3f) << i;
    EXPECT_TRUE(Synchronized(i)) << i;
  }
}

TEST_F(SpiderBossMoves, AClientThatCannotFindTheTargetKeepsItsBossWhereItIs) {
  // Called directly on client 1 rather than sent, with a view id it cannot find. The stream must
  // be on afterwards, or the boss would stay cut off from the master's positions.
  In(1, [&] { Jump(1).SpiderBossJumpLocalRPC(30000); });
  Wait(0.3);
  EXPECT_FALSE(In(1, [&] { return Jump(1).isJumping(); }));
  EXPECT_EQ(Position(1), engine::Vector3(0));
  EXPECT_TRUE(Synchronized(1));
}

TEST_F(SpiderBossMoves, MovesSentByAClientNotTheMasterAreRefused) {
  const struct {
    const char* name;
    void (*send)(realtime::NetworkView&);
  } cases[] = {
      {"SpiderBossJumpRPC",
       [](realtime::NetworkView& v) {
         v.RPC<&MobSkillSpiderBossJump::SpiderBossJumpRPC>(realtime::RpcTarget::Others, std::int32_t{500}, std::int32_t{500});
       }},
      {"SpiderBossJumpLocalRPC",
       [](realtime::NetworkView& v) {
         v.RPC<&MobSkillSpiderBossJump::SpiderBossJumpLocalRPC>(realtime::RpcTarget::Others, v.viewID());
       }},
      {"RunTeleport",
       [](realtime::NetworkView& v) {
         v.RPC<&MobSkillTeleport::RunTeleport>(realtime::RpcTarget::Others, std::int32_t{500}, std::int32_t{500});
       }},
  };
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The count carries over between cases, so each compares with its own start. The 1.5 s wait
    // outlasts the hop's 1 s delay, so a hop let through would have moved the boss by then.
    const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
    In(1, [&] { c.send(*room.client(1).FindView(caster)); });
    Wait(1.5);
    EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 1);
    EXPECT_FALSE(In(0, [&] { return Jump(0).isJumping(); }));
    EXPECT_EQ(Position(0), engine::Vector3(0));
  }
}

TEST(MobTeleportPoint, ABossLandsBetweenItsDistancesFromTheCentreOnTheFloorsPlane) {
  const engine::Vector3 center(4, 1, -2);
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    engine::Rng rng(seed);
    const engine::Vector3 at = MobSkillTeleport::AroundCenter(rng, center, 2, 5);
    EXPECT_FLOAT_EQ(at.y, center.y) << seed;
    const float d = glm::distance(at, center);
    EXPECT_GE(d, 2.0f - 1e-4f) << seed;
    EXPECT_LE(d, 5.0f + 1e-4f) << seed;
  }
}

TEST_F(SpiderBossMoves, AHopMovesTheMobOnBothClientsAfterTheDelayUnlessItDied) {
  // A mob that is no boss hops onto where it stands.
  In(0, [&] { Mob(0).GetComponent<MobSkillTeleport>()->Run(); });
  Wait(1.3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Position(i), engine::Vector3(0)) << i;

  // Coordinates travel as whole fiftieths: 250 * 0.02 = 5 and -100 * 0.02 = -2. After 0.7 s the 1
  // s delay still holds the mob at the origin; after 0.7 + 0.6 = 1.3 s it has moved.
  In(0, [&] {
    Mob(0).GetComponent<realtime::NetworkView>()->RPC<&MobSkillTeleport::RunTeleport>(
        realtime::RpcTarget::All, std::int32_t{250}, std::int32_t{-100});
  });
  Wait(0.7);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Position(i), engine::Vector3(0)) << i;
  Wait(0.6);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(Position(i).x, 5.0f, 1e-4f) << i;
    EXPECT_NEAR(Position(i).z, -2.0f, 1e-4f) << i;
  }

  // Death follows the order but precedes the hop, so it has to be looked at when the delay ends,
  // not when the hop is ordered. Aiming at the origin makes a hop that still ran visible against x
  // = 5.
  In(0, [&] {
    Mob(0).GetComponent<realtime::NetworkView>()->RPC<&MobSkillTeleport::RunTeleport>(
        realtime::RpcTarget::All, std::int32_t{0}, std::int32_t{0});
    Mob(0).GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0));
  });
  // Checked before the corpse goes.
  Wait(1.2);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(Position(i).x, 5.0f, 1e-4f) << i;
}

TEST_F(SpiderBossMoves, ABossHopsToItsDistanceFromItsArenasCentre) {
  mobskills::BossSpawner* arena = In(0, [&] { return Arena(0, 1, List(1), engine::Vector3(20, 0, 0)); });
  ASSERT_NE(arena, nullptr);
  const engine::Vector3 center = In(0, [&] { return arena->GetCenterPointPosition(); });
  In(0, [&] {
    // Just the master's copy is marked as a boss, and the hop is run there. Equal distance bounds
    // of 3 leave only the direction to chance, and both clients must still end at exactly the same
    // point.
    Mob(0).GetComponent<player::MobHealth>()->SetBoss(true);
    Mob(0).GetComponent<MobSkillTeleport>()->Run();
  });
  Wait(1.3);
  for (int i = 0; i < 2; ++i) {
    const engine::Vector3 at = Position(i);
    // Packed to 0.02.
    EXPECT_NEAR(glm::distance(engine::Vector3(at.x, 0, at.z), engine::Vector3(center.x, 0, center.z)), 3.0f, 0.05f) << i;
  }
  EXPECT_EQ(Position(0), Position(1));
}

}  // namespace
}  // namespace mobskills_tests
