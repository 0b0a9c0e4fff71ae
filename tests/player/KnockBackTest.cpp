#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/MobKnockbackData.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/KnockBack.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/Allocations.h"
#include "tests/support/LogLines.h"

namespace player_tests {
namespace {

const engine::Vector3 kMobAt(0, 0, 0);

// A mob that flies back 3 units per unit of force at 4 units a second (0.75 s for a plain hit),
// rising one unit at mid-flight, with a cooldown of 1 s; client 1's hero shoots along +x.
class KnockBacks : public CombatFixture {
 protected:
  KnockBacks() {
    knockback.yCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    knockback.yCurveIntencity = 1.0f / 0.75f;
    knockback.speed = 4;
    knockback.distance = 3;
    knockback.cd = 1;
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      engine::TemplateRegistry::Get().Register("FlyingMob", [this](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Mob);
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 5000;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>();
        go.AddComponent<skills::KnockBack>().SetKnockbackData(&knockback);
      });
    }
    shooter = SpawnHero(1, 100);
    mob = SpawnSceneObject("FlyingMob");
    for (int i = 0; i < 2; ++i) In(i, [&] { Mob(i).transform().set_position(kMobAt); });
  }

  engine::GameObject& Mob(int client) { return room.client(client).FindView(mob)->gameObject(); }
  engine::Vector3 At(int client) { return In(client, [&] { return Mob(client).transform().position(); }); }
  skills::KnockBack& Knock(int client) { return *On<skills::KnockBack>(client, mob); }
  bool Stunned(int client) {
    return In(client, [&] { return On<player::PlayerPerks>(client, mob)->HavePerk(player::PerkType::knockback_stun); });
  }
  bool Synced(int client) {
    return In(client, [&] { return room.client(client).FindView(mob)->synchronizePosition(); });
  }

  // What a hit of the shooter's shot does on every client: the deciding client's target position.
  void Hit(engine::Vector3 forward = engine::Vector3(1, 0, 0), bool critical = false) {
    const engine::Vector3 targetPos = At(1);
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        auto& shot = engine::GameObject::Create("Shot").AddComponent<skills::Projectile>();
        shot.SetOwner(room.client(i).FindView(shooter));
        shot.SetHitDamage(1);
        shot.SetCritical(critical);
        const engine::Vector3 up = forward.y > 0.5f ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
        shot.transform().set_rotation(engine::Quat::LookRotation(forward, up));
        shot.PlayerHit(mob, targetPos, 0);
      });
    }
  }

  core::MobKnockbackData knockback;
  std::int32_t shooter = 0;
  std::int32_t mob = 0;
};

TEST_F(KnockBacks, AHitFliesTheMobOnePathOnBothClientsWithTheShootersSyncOffUntilItLands) {
  testing_support::LogLines log;
  Hit();
  std::vector<engine::Vector3> path;
  for (int step = 0; step < 6; ++step) {
    Wait(0.1);
    const engine::Vector3 master = At(0);
    const engine::Vector3 shooterSide = At(1);
    EXPECT_NEAR(master.x, shooterSide.x, 0.05f) << "step " << step;
    EXPECT_NEAR(master.y, shooterSide.y, 0.05f) << "step " << step;
    EXPECT_TRUE(Stunned(0) && Stunned(1)) << "step " << step;
    // Only the shooter's client holds the mob's sent position off.
    EXPECT_FALSE(Synced(1));
    EXPECT_TRUE(Synced(0));
    path.push_back(master);
  }
  // Out along +x, rising and falling again.
  EXPECT_GT(path[2].x, path[0].x);
  EXPECT_GT(path[2].y, 0.5f);
  EXPECT_LT(path[5].y, path[2].y);
  ASSERT_TRUE(room.RunUntil([&] { return !Stunned(0) && !Stunned(1) && Synced(1); }, 1.0));
  // Its last frame short of the end at most.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(At(i).x, 3.0f, 0.15f) << "client " << i;
    EXPECT_NEAR(At(i).y, 0.0f, 0.15f) << "client " << i;
  }
  // The master's state kept arriving while the shooter held its own position, and read right.
  EXPECT_FALSE(log.Has("is not [level")) << "the mob's state was misread during the flight";
}

// The master ends the shooter's hold on the mob's position; nobody else may.
TEST_F(KnockBacks, AnEndOfTheHoldFromAClientNotTheMasterIsRefused) {
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
  // As the master's copy is while its own shot flies the mob.
  In(0, [&] { room.client(0).FindView(mob)->set_synchronizePosition(false); });
  In(1, [&] { room.client(1).FindView(mob)->RPC<&skills::KnockBack::EnableSynchronization>(realtime::RpcTarget::Others); });
  Wait(0.3);
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 1);
  EXPECT_FALSE(Synced(0));
}

TEST_F(KnockBacks, AHitWithinTheCooldownDoesNotRestartTheFlightOneAfterItDoes) {
  Hit();
  const double firstEnd = In(0, [&] { return Knock(0).endTime(); });
  Wait(0.3);
  // Across, and a crit: ignored all the same.
  Hit(engine::Vector3(0, 0, 1), true);
  EXPECT_EQ(In(0, [&] { return Knock(0).endTime(); }), firstEnd);
  ASSERT_TRUE(room.RunUntil([&] { return !Stunned(0); }, 1.0));
  EXPECT_NEAR(At(0).z, 0.0f, 0.01f);
  Wait(0.5);
  Hit(engine::Vector3(0, 0, 1));
  EXPECT_GT(In(0, [&] { return Knock(0).endTime(); }), firstEnd + 1.0);
  ASSERT_TRUE(room.RunUntil([&] { return !Stunned(0) && !Stunned(1); }, 1.5));
  EXPECT_NEAR(At(0).z, 3.0f, 0.15f);
  EXPECT_NEAR(At(1).z, 3.0f, 0.15f);
}

TEST_F(KnockBacks, AWallStopsTheFlightShortAndTheStunLastsUntilTheFlightsEnd) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::GameObject& wall = engine::GameObject::Create("Wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      wall.transform().set_position(engine::Vector3(1.5f, 1, 0));
      wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(0.2f, 4, 4));
    });
  }
  Hit();
  const double end = In(0, [&] { return Knock(0).endTime(); });
  Wait(0.6);
  for (int i = 0; i < 2; ++i) {
    EXPECT_LT(At(i).x, 1.4f) << "client " << i;
    EXPECT_TRUE(Stunned(i)) << "client " << i;
  }
  ASSERT_TRUE(room.RunUntil([&] { return !Stunned(0); }, 1.0));
  EXPECT_GE(In(0, [] { return realtime::RealtimeClient::Get().time(); }), end);
  EXPECT_LT(At(0).x, 1.4f);
}

// Frames of the flight alone, the routines of the frame resumed with nothing else of the frame.
TEST_F(KnockBacks, AFlightFrameAllocatesNothing) {
  Hit();
  Wait(0.1);
  In(1, [&] {
    ASSERT_TRUE(Knock(1).isFlying());
    engine::Context& context = engine::Current();
    std::size_t allocations = 0;
    {
      CountedAllocations counted;
      for (int frame = 0; frame < 20; ++frame) {
        ++context.time().frameCount;
        context.routines().RunFrameWaits();
      }
      allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(Knock(1).isFlying());
  });
}

// Ignored: a paused knock-back (a lunge), a dead mob; a hit with no sideways force lands at once.
TEST_F(KnockBacks, PausedDeadOrStraightUpHitsDoNotFly) {
  for (int i = 0; i < 2; ++i) In(i, [&] { Knock(i).StopKnockBack(); });
  Hit();
  EXPECT_FALSE(In(0, [&] { return Knock(0).isFlying(); }));
  EXPECT_FALSE(Stunned(0));
  for (int i = 0; i < 2; ++i) In(i, [&] { Knock(i).ResumeKnockBack(); });
  Hit(engine::Vector3(0, 1, 0));
  Wait(0.1);
  EXPECT_FALSE(Stunned(0));
  EXPECT_FALSE(In(0, [&] { return Knock(0).isFlying(); }));
  EXPECT_NEAR(At(0).x, 0.0f, 0.01f);
  Wait(1.0);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] { On<player::MobHealth>(i, mob)->Damage(100000, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  }
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return On<player::MobHealth>(1, mob)->isDead(); }); }));
  Hit();
  EXPECT_FALSE(In(1, [&] { return Knock(1).isFlying(); }));
}

}  // namespace
}  // namespace player_tests
