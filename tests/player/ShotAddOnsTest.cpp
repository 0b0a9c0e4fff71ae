/*
 * Fires projectiles that carry extra components at heroes and mobs in a stepped room of two
 * clients, and checks what positions, speeds, hit points and view ids show on each client. The
 * fixture registers the same templates on both clients, so a shot cast by the mob on client 0 can
 * also be built on client 1. Most tests spawn a mob, store its view id in the fixture, fire or
 * place a shot, let time pass with the room's waits, then read state inside the context of the
 * client concerned. Damage amounts are measured from the first hit instead of being written down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/shop/GoldController.h"
#include "src/skills/projectiles/CastProjectileOnHit.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileCollides.h"
#include "src/skills/projectiles/ProjectileDamageInRadius.h"
#include "src/skills/projectiles/ProjectileLightningPropertyPoint.h"
#include "src/skills/projectiles/ProjectileSinSpeed.h"
#include "src/skills/projectiles/ProjectileSpeedController.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "src/skills/projectiles/SkillPropertyLightning.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using skills::Projectile;

// A bit mask with just the Player layer set, as the damage zone takes it. The shot template's hit
// layers take the plain layer index instead, so the two are not interchangeable.
constexpr std::uint32_t kHeroLayerMask = 1u << engine::PhysicsLayers::Player;

// The settings that all the test shots share. The lifetime of 20 is well beyond the longest
// stretch a test watches a shot, about 6 seconds for the slowing one, so a shot that vanishes
// early was ended by a hit or by the test itself.
skills::ProjectileTemplate Shot(const char* name, float velocity, float radius) {
  skills::ProjectileTemplate t;
  t.name = name;
  t.velocity = velocity;
  t.lifetime = 20;
  t.radius = radius;
  t.hitLayers = {engine::PhysicsLayers::Player};
  return t;
}

// The stepped two-client room with a master's mob at the origin and shots that carry the add-ons.
class ShotAddOns : public CombatFixture {
 protected:
  // Registration is repeated inside each client's context because each has its own current
  // registry. A template known to one client alone could not be built on the other when a
  // networked spawn or cast reaches it.
  ShotAddOns() {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        auto& reg = engine::TemplateRegistry::Get();
        reg.Register("SlowShot", [](engine::GameObject& go) {
          go.AddComponent<Projectile>().Configure(Shot("SlowShot", 5, 0.3f));
          // Start speed 5 with a coefficient of -2 per second reaches zero after 5 / 2 = 2.5
          // seconds, which is where the first test gets its times.
          go.AddComponent<skills::ProjectileSpeedController>().SetSpeedCoef(-2);
        });
        reg.Register("SineShot", [](engine::GameObject& go) {
          go.AddComponent<Projectile>().Configure(Shot("SineShot", 4, 0.3f));
          go.AddComponent<skills::ProjectileSinSpeed>().Set(2, 1);
        });
        reg.Register("StillShot", [](engine::GameObject& go) {
          go.AddComponent<Projectile>().Configure(Shot("StillShot", 0, 0.5f));
          go.AddComponent<skills::ProjectileCollides>();
        });
        reg.Register("ZoneShot", [](engine::GameObject& go) {
          go.AddComponent<Projectile>().Configure(Shot("ZoneShot", 0, 0.3f));
          // The zone shot has speed 0, so a hero enters or leaves its radius of 2 only when the
          // test moves the hero.
          go.AddComponent<skills::ProjectileDamageInRadius>().SetZone(2, kHeroLayerMask);
        });
        reg.Register("HeroShot", [](engine::GameObject& go) { go.AddComponent<Projectile>().Configure(Shot("HeroShot", 0, 0.3f)); });
        reg.Register("RingMob", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 5000;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>().SetProjectile("HeroShot");
          go.AddComponent<player::MobHealth>();
          // The 3 is the number of shots in a ring and the 1 is the cooldown in seconds; the ring
          // test depends on both, counting ids in threes and spacing its hits by half a second.
          go.AddComponent<skills::CastProjectileOnHit>().Set(20, 3, 1, "");
        });
        reg.Register(skills::SkillPropertyLightning::kPointTemplate, [](engine::GameObject& go) {
          // The first value is the tick interval in seconds. The lightning point test derives its
          // five further hits in 1.1 seconds from it.
          go.AddComponent<skills::ProjectileLightningPropertyPoint>().SetTemplate(0.2f, "");
        });
        // A hero with a body, for the zones that look for colliders.
        reg.Register("BodyHero", [](engine::GameObject& go) {
          go.set_tag("Player");
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<player::PlayerStatistic>();
          go.AddComponent<shop::GoldController>();
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::Shield>();
          go.AddComponent<player::PlayerHealth>();
          go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
        });
      });
    }
  }

  // The mob's shot at yaw 0 (along +z), in flight on both clients once this returns, unless it may
  // end at once.
  std::int32_t Fire(const char* kind, bool mayEndAtOnce = false) {
    // The cast runs on client 0 through the mob's controller, and the controller's current
    // projectile id, read right after it, identifies the new shot on both clients. The fixture's
    // mob id must be set before this is called.
    const std::int32_t id = In(0, [&] {
      auto* controller = On<mobs::MobController>(0, mob);
      controller->CastProjectile(10, engine::Quaternion(1, 0, 0, 0), 0, kind, -1, false, 0);
      return controller->GetProjectileID();
    });
    if (mayEndAtOnce) {
      // A shot that hits at once may be gone before client 1 is ever seen with it, so waiting for
      // it to appear there could time out. A fixed wait replaces that condition.
      Wait(0.2);
    } else {
      EXPECT_TRUE(room.RunUntil([&] { return Find(1, id) != nullptr; }));
    }
    return id;
  }

  // Gives null both for an id that was never fired and for a shot that has stopped running, which
  // lets a test use null to mean that the shot has ended.
  Projectile* Find(int client, std::int32_t id) {
    return In(client, [&]() -> Projectile* {
      for (Projectile* p : engine::FindObjectsOfType<Projectile>()) {
        if (p->isRunning() && p->ID() == id) return p;
      }
      return nullptr;
    });
  }

  // Moves the object of that view on the client that owns it, and gives the others time to follow.
  void Place(std::int32_t viewId, engine::Vector3 at) {
    // The view must exist on both clients, since each one is asked whether it owns the object.
    // Only the owner's transform is written, and the wait lets the other client's copy catch up
    // before a test relies on it.
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        realtime::NetworkView* view = room.client(i).FindView(viewId);
        if (view->isMine()) view->transform().set_position(at);
      });
    }
    Wait(0.5);
  }

  // The hero's hit points on the client that owns it.
  int HeroHp(std::int32_t hero) {
    // Asks the owner because that is the client whose health value the tests take as the hero's
    // real one. The -1 is reached only if neither client owns the view, and no expected value
    // matches it.
    for (int i = 0; i < 2; ++i) {
      if (room.client(i).FindView(hero)->isMine()) return In(i, [&] { return On<player::PlayerHealth>(i, hero)->health(); });
    }
    return -1;
  }

  // The view id of the mob that fires. Each test sets it after spawning, and it stays 0 until
  // then.
  std::int32_t mob = 0;
};

// At 2.0 seconds the speed is 5 - 2 * 2 = 1, so about 1 * 0.5 / 2 = 0.25 units remain, well over
// the 0.05 asked for. The sample at 2.7 seconds falls after the stop.
TEST_F(ShotAddOns, ASlowingShotOfSpeed5AtMinus2StopsAfter2Point5SecondsForGood) {
  mob = SpawnSceneObject("Mob");
  const std::int32_t id = Fire("SlowShot");
  const engine::Vector3 start = In(1, [&] { return Find(1, id)->transform().position(); });
  Wait(2.0);
  const float at2 = In(1, [&] { return Find(1, id)->transform().position().z; });
  Wait(0.7);
  const float stopped = In(1, [&] { return Find(1, id)->transform().position().z; });
  EXPECT_GT(stopped, at2 + 0.05f) << "still slowing between 2 s and 2.5 s";
  // Speed 5 falling to 0 over 2.5 s covers 6.25 units.
  EXPECT_NEAR(stopped - start.z, 6.25f, 0.15f);
  // The offset ends at -2 * 2.5 = -5, cancelling the start speed exactly. If it kept falling past
  // that, the sum would turn negative and the shot would fly back, which the later position check
  // would reveal.
  EXPECT_FLOAT_EQ(In(1, [&] { return Find(1, id)->velocityOffset(); }), -5.0f);
  Wait(3.0);
  ASSERT_NE(Find(1, id), nullptr);
  EXPECT_FLOAT_EQ(In(1, [&] { return Find(1, id)->transform().position().z; }), stopped) << "it never goes backwards";
}

// The start speed is 4 and the offset swings between -4 and 4, so the sum runs from 0 to 8. At
// angle speed 2 one full swing takes about 3.14 seconds, and stepping frame by frame is what
// catches both extremes.
TEST_F(ShotAddOns, ASineSpeedSwingsBetween0AndTwiceTheStartSpeed) {
  mob = SpawnSceneObject("Mob");
  const std::int32_t id = Fire("SineShot");
  float lowest = 1e9f;
  float highest = -1e9f;
  for (int frame = 0; frame < 300; ++frame) {
    room.world.Step();
    In(1, [&] {
      const Projectile* shot = Find(1, id);
      // A fatal assertion inside a lambda leaves only the lambda, so it guards the reads below it
      // for this frame while the loop goes on.
      ASSERT_NE(shot, nullptr);
      lowest = std::min(lowest, shot->velocity() + shot->velocityOffset());
      highest = std::max(highest, shot->velocity() + shot->velocityOffset());
    });
  }
  // Angle speed 2 turns the sine through a whole swing within the five seconds.
  EXPECT_NEAR(lowest, 0.0f, 0.05f);
  EXPECT_NEAR(highest, 8.0f, 0.05f);
}

TEST_F(ShotAddOns, AHeroExactlyRadiusPlus0Point6AwayFlatIsHitWhateverTheHeight) {
  struct Case {
    float distance;
    bool hit;
  };
  // Radius 0.5: the reach is 1.1, measured flat; the shot flies at height 1.5, the hero stands at 0.
  // The master's own hero, so the client deciding the mob's shot sees it exactly where it stands.
  const std::int32_t hero = SpawnHero(0, 500, "BodyHero");
  mob = SpawnSceneObject("Mob");
  // The two distances sit on either side of 0.5 + 0.6 = 1.1: the edge itself counts as a hit, and
  // 0.02 beyond it does not. Hit points are read afresh for each case because the first one has
  // already lowered them.
  for (const Case& c : {Case{1.1f, true}, Case{1.12f, false}}) {
    SCOPED_TRACE(c.distance);
    Place(hero, engine::Vector3(c.distance, 0, 0));
    Wait(0.2);
    const int before = HeroHp(hero);
    const std::int32_t id = Fire("StillShot", true);
    Wait(0.3);
    EXPECT_EQ(HeroHp(hero) < before, c.hit);
    EXPECT_EQ(Find(0, id) == nullptr, c.hit) << "a hit ends the shot";
  }
}

TEST_F(ShotAddOns, ATargetStayingInADamageZoneIsHitOnceAndAgainOnReEntry) {
  const std::int32_t hero = SpawnHero(1, 500, "BodyHero");
  Place(hero, engine::Vector3(8, 0, 0));
  mob = SpawnSceneObject("Mob");
  // The zone is spawned directly as a scene object instead of being cast by the mob, so it has no
  // owner or damage yet. Both are then set on each client's copy, while the hero is still out of
  // reach at 8 units.
  const std::int32_t zone = In(0, [&] {
    return room.client(0).InstantiateSceneObject("ZoneShot", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(zone) != nullptr; }));
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      auto* shot = On<Projectile>(i, zone);
      shot->SetOwner(room.client(i).FindView(mob));
      shot->SetHitDamage(25);
    });
  }
  Wait(0.5);
  EXPECT_EQ(HeroHp(hero), 500) << "out of reach";
  Place(hero, engine::Vector3(1, 0, 0));
  // The loss is measured, not assumed to be the 25 set above. The later checks then compare
  // multiples of it: one hit while the hero stays, two after it has left and come back.
  const int hit = 500 - HeroHp(hero);
  EXPECT_GT(hit, 0);
  Wait(1.5);
  EXPECT_EQ(HeroHp(hero), 500 - hit) << "hit once while it stays";
  Place(hero, engine::Vector3(8, 0, 0));
  Wait(0.5);
  Place(hero, engine::Vector3(1, 0, 0));
  Wait(1.0);
  EXPECT_EQ(HeroHp(hero), 500 - 2 * hit) << "hit again on re-entry";
}

TEST_F(ShotAddOns, ALightningPointOfTick0Point2DamagesAtOnceThenFiveTimesASecondOnTheMaster) {
  const std::int32_t hero = SpawnHero(1, 500);
  mob = SpawnSceneObject("Mob");
  int hits = 0;
  In(0, [&] {
    // The hits are counted on client 0, the master, although the point is created by client 1. A
    // count of one right after the first hit shows that damage comes at once and not after a full
    // interval.
    On<player::MobHealth>(0, mob)->onGetDamaged.Subscribe([&hits](int, engine::GameObject*, const std::any*) { ++hits; });
  });
  In(1, [&] {
    room.client(1).Instantiate(skills::SkillPropertyLightning::kPointTemplate, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
                               engine::ValueArray{hero, std::int32_t{7}, mob, std::int32_t{-1}});
  });
  auto hp = [&] { return In(0, [&] { return On<player::MobHealth>(0, mob)->health(); }); };
  ASSERT_TRUE(room.RunUntil([&] { return hits > 0; }));
  EXPECT_EQ(hits, 1);
  const int tick = 500 - hp();
  EXPECT_GT(tick, 0);
  // Ticks at 0.2, 0.4, 0.6, 0.8 and 1.0 s after the first.
  Wait(1.1);
  // One immediate hit plus five ticks make six. The wait of 1.1 seconds ends halfway between the
  // tick at 1.0 and the one due at 1.2, so small timing shifts do not change the count.
  EXPECT_EQ(hits, 6);
  EXPECT_EQ(hp(), 500 - 6 * tick);
}

TEST_F(ShotAddOns, AMobWalkingInAndOutOfALightningShotsReachGetsANewPointEachTime) {
  const std::int32_t hero = SpawnHero(1, 500);
  mob = SpawnSceneObject("Mob");
  Place(mob, engine::Vector3(0, 0, 8));
  Wait(0.5);
  engine::Ref<Projectile> shot;
  In(1, [&] {
    engine::GameObject* go = core::PoolsManager::Inst("HeroShot", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    Projectile* p = go->GetComponent<Projectile>();
    p->ResetProjectile();
    p->SetOwner(room.client(1).FindView(hero));
    p->SetPlayerOwner(true);
    p->Run();
    // The property is added on client 1, which owns the hero, to a shot that exists only there.
    // The points it creates are networked, which is why the test can look for them on client 0.
    auto& lightning = go->AddComponent<skills::SkillPropertyLightning>();
    lightning.SetOwnerViewID(hero);
    lightning.SetDamage(3);
    shot = p;
  });
  // The points every client shows, by view id.
  auto points = [&](int client) {
    std::vector<std::int32_t> ids;
    In(client, [&] {
      for (auto* point : engine::FindObjectsOfType<skills::ProjectileLightningPropertyPoint>()) {
        ids.push_back(point->GetComponent<realtime::NetworkView>()->viewID());
      }
    });
    return ids;
  };
  Wait(0.5);
  EXPECT_TRUE(points(0).empty()) << "8 units away, beyond the reach of 5";
  Place(mob, engine::Vector3(0, 0, 4.5f));
  ASSERT_TRUE(room.RunUntil([&] { return points(0).size() == 1; }));
  const std::int32_t first = points(0)[0];
  Wait(0.5);
  // Comparing whole lists checks two things at once: client 1 shows exactly one point, and it is
  // the same networked object that client 0 shows.
  EXPECT_EQ(points(1), std::vector<std::int32_t>{first}) << "one point while it stays";
  Place(mob, engine::Vector3(0, 0, 6));
  ASSERT_TRUE(room.RunUntil([&] { return points(0).empty() && points(1).empty(); }));
  Place(mob, engine::Vector3(0, 0, 3));
  ASSERT_TRUE(room.RunUntil([&] { return points(0).size() == 1; }));
  // A new view id proves that re-entry made another point instead of reviving the earlier one.
  EXPECT_NE(points(0)[0], first);
  // The flight's end takes the point and the property with it.
  In(1, [&] { shot->Explode(); });
  ASSERT_TRUE(room.RunUntil([&] { return points(0).empty() && points(1).empty(); }));
  Wait(0.2);
  EXPECT_EQ(In(1, [&] { return shot->GetComponent<skills::SkillPropertyLightning>(); }), nullptr);
}

TEST_F(ShotAddOns, MainShotHitsHalfASecondApartFireOneRingAndOneAtASecondFiresTheNext) {
  mob = SpawnSceneObject("RingMob");
  Wait(1.0);  // its cooldown also runs from its start
  engine::Ref<Projectile> main;
  engine::Ref<Projectile> side;
  In(0, [&] {
    // Two shots that differ only in the main flag. They are never set running; they serve just as
    // the source named in the damage data below.
    for (engine::Ref<Projectile>* made : {&main, &side}) {
      engine::GameObject* go = core::PoolsManager::Inst("HeroShot", engine::Vector3(0, 0, -20), engine::Quaternion(1, 0, 0, 0));
      Projectile* p = go->GetComponent<Projectile>();
      p->ResetProjectile();
      p->SetMainProjectile(made == &main);
      *made = p;
    }
  });
  auto hitBy = [&](Projectile* p) {
    In(0, [&] {
      // A std::any gives its value back only for the exact stored type, so the cast to a pointer
      // to const matters: without it the any would hold a plain Projectile pointer.
      const std::any data(static_cast<const Projectile*>(p));
      On<player::MobHealth>(0, mob)->Damage(1, -1, nullptr, engine::Vector3(0), false, false, &data);
    });
  };
  // A ring of three takes three of the mob's shot ids.
  auto rings = [&] { return In(0, [&] { return On<mobs::MobController>(0, mob)->GetProjectileID(); }); };
  const std::int32_t before = rings();
  hitBy(side.get());
  EXPECT_EQ(rings(), before) << "a side shot fires nothing";
  hitBy(main.get());
  EXPECT_EQ(rings(), before + 3);
  Wait(0.5);
  hitBy(main.get());
  EXPECT_EQ(rings(), before + 3) << "within the cooldown";
  Wait(0.5);
  hitBy(main.get());
  // The hits of the main shot come at 0, 0.5 and 1.0 seconds. The last one fires, so the refused
  // hit at 0.5 did not restart the cooldown; otherwise only half a second would have passed.
  EXPECT_EQ(rings(), before + 6);
  // Every client fires the ring's three shots.
  Wait(0.2);
  const int flying = In(1, [&] {
    int n = 0;
    // The main and side shots were made on client 0 only, so client 1 counts just the ring shots:
    // two rings of three give six.
    for (Projectile* p : engine::FindObjectsOfType<Projectile>()) n += p->isRunning() && !p->playerOwner() ? 1 : 0;
    return n;
  });
  EXPECT_EQ(flying, 6);
}

}  // namespace
}  // namespace player_tests
