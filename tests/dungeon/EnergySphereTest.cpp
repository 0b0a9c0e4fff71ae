/*
 * Runs two networked clients through the life of an energy sphere: the spawner's timer, the throw,
 * the pickup with its heal, the ray at a mob, and the return to the pool. Client 0 is the master
 * and client 1 owns the hero under test, so most steps run in client 1's context through f.In and
 * the results are then compared on both clients. The fight test lets the spawner make the sphere,
 * while the other two throw one by hand and need no spawner. World time moves only through RunFor,
 * RunUntil and Step, so each wait also sets how far the timers have run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/objects/EnergySphere.h"
#include "src/dungeon/objects/EnergySphereSpawner.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "tests/dungeon/SeededLevel.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Allocations.h"

namespace {

using dungeon::EnergySphere;
using dungeon::EnergySphereSpawner;
using run::GameManager;

// Drops the height, so that distances are measured along the floor and the height of a sphere or a
// mob does not count.
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z); }

// Two clients in the seeded level; the second client's hero, which the master does not own, is
// the one that gets spheres.
class SphereLevel : public ::testing::Test {
 protected:
  static constexpr int kOwner = 1;

  // The view ID is read once from the owner and kept, because each client has its own object for
  // the same hero and the ID is what ties them together.
  void SetUp() override {
    level.Open();
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
    ownerHeroView = f.In(kOwner, [] { return GameManager::Get().GetCurrentPlayerView()->viewID(); });
  }
  // Finds client i's copy of a networked hero, or null while that client has no such view.
  // GiveSpawner and Spawner dereference the result, so they need both clients to have the hero
  // already.
  engine::GameObject* Hero(int i, std::int32_t viewId) {
    return f.In(i, [&] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
      return view ? &view->gameObject() : nullptr;
    });
  }
  engine::GameObject* OwnHero(int i) { return f.In(i, [] { return GameManager::Get().GetCurrentPlayer(); }); }
  // Every client gives the owner's hero a spawner, as its hero template would.
  void GiveSpawner() {
    for (int i = 0; i < 2; ++i) f.In(i, [&] { EnergySphereSpawner::AddTo(*Hero(i, ownerHeroView)); });
  }
  // Needs GiveSpawner to have run, and returns client i's own spawner, whose timer is set and read
  // apart from the other client's.
  EnergySphereSpawner* Spawner(int i) {
    return f.In(i, [&] { return Hero(i, ownerHeroView)->GetComponent<EnergySphereSpawner>(); });
  }
  std::vector<EnergySphere*> Spheres(int i) { return f.In(i, [] { return engine::FindObjectsOfType<EnergySphere>(); }); }
  std::vector<skills::MultiRayController*> Rays(int i) {
    return f.In(i, [] { return engine::FindObjectsOfType<skills::MultiRayController>(); });
  }
  // The owner throws a sphere by hand onto a spot beside its hero.
  EnergySphere* ThrowBeside(engine::Vector3 offset) {
    EnergySphere* sphere = f.In(kOwner, [&] {
      engine::GameObject& hero = *OwnHero(kOwner);
      engine::GameObject* made = core::PoolsManager::Inst(EnergySphere::kTemplate, hero.transform().position(), engine::Quaternion(1, 0, 0, 0));
      // The throw goes from the hero's position to that position plus the offset, so an offset of
      // (2, 0, 0) aims two units along x from where the hero stands.
      made->GetComponent<skills::ThrowingObjectController>()->RunLocaly(hero.transform().position() + offset, hero);
      return made->GetComponent<EnergySphere>();
    });
    // A sphere still in flight after 2 seconds fails the test but is returned all the same, since
    // EXPECT does not stop the function.
    EXPECT_TRUE(f.RunUntil([&] { return f.In(kOwner, [&] { return sphere->isLanded(); }); }, 2.0));
    return sphere;
  }
  // Raises the maximum before setting health to 10, which leaves room for a heal to show as a
  // value above 10.
  void WoundOwnHero() {
    f.In(kOwner, [&] {
      engine::GameObject* hero = OwnHero(kOwner);
      hero->GetComponent<player::PlayerParams>()->maxHp.AddAdditiveValue(100.0f);
      hero->GetComponent<player::PlayerHealth>()->SetHealth(10);
    });
  }
  int OwnHealth() { return f.In(kOwner, [&] { return OwnHero(kOwner)->GetComponent<player::PlayerHealth>()->health(); }); }
  // False both for a sphere in flight and for one that has been taken or pooled, so callers wait
  // for the landing first and then read a false as "gone".
  bool Lying(EnergySphere* sphere) {
    return f.In(kOwner, [&] { return sphere->gameObject().activeInHierarchy() && sphere->isLanded(); });
  }
  void MoveTo(int i, engine::GameObject* hero, engine::Vector3 to) { f.In(i, [&] { hero->transform().set_position(to); }); }

  // Must stay declared before f, which is a reference into it and is bound when the fixture is
  // constructed.
  dungeon_tests::SeededLevel level{2};
  testing_support::NetFixture& f = level.f;
  std::int32_t ownerHeroView = 0;
};

TEST_F(SphereLevel, InAFightTheOwnersSphereLandsInTheRoomAndStrikesTheNearestMobOnBothClients) {
  GiveSpawner();
  dungeon::RoomPlacer* room = level.FightRoom();
  ASSERT_TRUE(room);
  const engine::Vector3 center = f.In(0, [&] { return room->transform().position(); });
  // Out of a fight the timer stands still.
  f.In(kOwner, [&] { Spawner(kOwner)->set_timeToSpawn(0.5f); });
  // One second is twice the 0.5 left on the timer, so a timer that ran outside a fight would show
  // it here.
  f.world.RunFor(1.0);
  EXPECT_FLOAT_EQ(f.In(kOwner, [&] { return Spawner(kOwner)->timeToSpawn(); }), 0.5f);
  // A long time keeps the spawner from throwing while the heroes are still being brought into the
  // fight.
  f.In(kOwner, [&] { Spawner(kOwner)->set_timeToSpawn(100.0f); });
  // Each client puts the heroes in until the fight runs; its own hero's wall check would take a
  // jump through the walls back.
  const auto walkIn = [&] {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        OwnHero(i)->GetComponent<player::PlayerColisions>()->set_enabled(false);
        for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) hero->transform().set_position(center);
      });
    }
  };
  // The heroes are moved again on each check. The wait ends when the master has the room spawned
  // with mobs in it and the owner's client also counts itself in battle, which is the state its
  // timer depends on.
  ASSERT_TRUE(f.RunUntil([&] {
    walkIn();
    return room->isSpawned() && f.In(0, [&] { return !room->GetAllMobs().empty(); }) &&
           f.In(kOwner, [] { return GameManager::Get().IsInBattle(); });
  }, 10.0));
  f.world.RunFor(1.0);
  walkIn();
  f.world.RunFor(0.2);

  // The timer counts without allocating.
  std::size_t allocated = 0;
  // Update is called directly instead of stepping the world, so that allocations by other objects
  // are not counted. The timer is set before the counter starts, and the count is read before the
  // counter goes out of scope.
  f.In(kOwner, [&] {
    EnergySphereSpawner* spawner = Spawner(kOwner);
    spawner->set_timeToSpawn(100.0f);
    CountedAllocations counted;
    for (int frame = 0; frame < 30; ++frame) spawner->Update();
    allocated = counted.count();
    EXPECT_LT(spawner->timeToSpawn(), 100.0f);
  });
  EXPECT_EQ(allocated, 0u);

  const engine::Vector3 thrownFrom = f.In(kOwner, [&] { return OwnHero(kOwner)->transform().position(); });
  f.In(kOwner, [&] { Spawner(kOwner)->set_timeToSpawn(0.0f); });
  f.world.Step();
  const float waited = f.In(kOwner, [&] { return Spawner(kOwner)->timeToSpawn(); });
  // The step takes one frame's time off the 0, which leaves a small negative value. Had the
  // spawner thrown in that same frame, the timer would already hold a new, positive delay.
  EXPECT_TRUE(waited < 0.0f && waited > -0.5f) << "a time of exactly 0 waits one more frame: " << waited;
  ASSERT_TRUE(f.RunUntil([&] {
    const std::vector<EnergySphere*> made = Spheres(kOwner);
    return made.size() == 1 && f.In(kOwner, [&] { return made[0]->isLanded(); });
  }, 5.0));
  // Read after the sphere has landed, so the time of the flight may already be gone from the new
  // delay.
  EXPECT_GE(f.In(kOwner, [&] { return Spawner(kOwner)->timeToSpawn(); }), 14.0f) << "a new delay is drawn";
  EXPECT_TRUE(Spheres(0).empty()) << "only the owner's client makes the sphere";
  EnergySphere* sphere = Spheres(kOwner)[0];
  const engine::Vector3 landed = f.In(kOwner, [&] { return sphere->transform().position(); });
  const float distance = glm::distance(Flat(landed), Flat(thrownFrom));
  // The throw is expected to reach 5 to 8 units over the floor, with 0.05 of tolerance at each
  // end.
  EXPECT_GE(distance, 5.0f - 0.05f);
  EXPECT_LE(distance, 8.0f + 0.05f);
  // Runs on the master because room is the master's object; the landing point is a plain position
  // and can be carried across from the other client.
  const bool inRoom = f.In(0, [&] {
    const auto* rooms = engine::Singleton<dungeon::RoomsController>::Get();
    // The lookup takes grid units, of which one is four world units: a landing at x = 40 is looked
    // up at x = 10.
    const engine::grid::Cell* cell = rooms->FindCellByPosition(engine::Vector3(landed.x * 0.25f, 0, landed.z * 0.25f));
    return cell && room->Cell() && cell->id == room->Cell()->id;
  });
  EXPECT_TRUE(inRoom);

  // The other hero walks through it; the owner's hero takes it.
  MoveTo(kOwner, Hero(kOwner, f.In(0, [] { return GameManager::Get().GetCurrentPlayerView()->viewID(); })), landed);
  // Gives the pickup time to react to the wrong hero, which was moved on the owner's client, where
  // the sphere exists.
  f.world.RunFor(0.1);
  EXPECT_TRUE(Lying(sphere));
  // The wound comes before the hero reaches the sphere; afterwards it would overwrite the heal.
  WoundOwnHero();
  MoveTo(kOwner, OwnHero(kOwner), landed);
  ASSERT_TRUE(f.RunUntil([&] { return !Lying(sphere); }, 1.0));
  EXPECT_GT(OwnHealth(), 10);
  ASSERT_TRUE(f.RunUntil([&] { return Rays(0).size() == 1 && Rays(1).size() == 1; }, 1.0));
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      skills::MultiRayController* ray = Rays(i)[0];
      EXPECT_TRUE(ray->isRun()) << i;
      EXPECT_EQ(ray->owner(), Hero(i, ownerHeroView)) << i;
      // Each client works out the nearest living mob from its own copies, measured from the
      // landing point, and so checks its own ray without relying on the other client's choice.
      player::MobHealth* nearest = nullptr;
      float best = 1e9f;
      for (player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) {
        const float d = glm::distance(mob->transform().position(), landed);
        if (!mob->isDead() && d < best) {
          best = d;
          nearest = mob;
        }
      }
      ASSERT_TRUE(nearest) << i;
      // One unit of slack allows for a mob that moves between the cast and this check. Height is
      // left out here because the ray runs level: its end has the ray's own height, not the mob's.
      EXPECT_LT(glm::distance(Flat(ray->endPoint()), Flat(nearest->transform().position())), 1.0f) << i;
      EXPECT_NEAR(ray->endPoint().y, ray->transform().position().y, 1e-3f) << i;
    });
  }
  f.world.RunFor(skills::MultiRayController::kRunTime + 0.5);
  EXPECT_TRUE(Rays(0).empty() && Rays(1).empty()) << "the owner takes the ray down";
}

// The hero is never brought into a fight room, so there is no target. The heal must not depend on
// finding one.
TEST_F(SphereLevel, WithNoMobTheSphereStillHealsAndCastsNoRay) {
  WoundOwnHero();
  EnergySphere* sphere = ThrowBeside(engine::Vector3(2.0f, 0, 0));
  MoveTo(kOwner, OwnHero(kOwner), f.In(kOwner, [&] { return sphere->transform().position(); }));
  ASSERT_TRUE(f.RunUntil([&] { return !Lying(sphere); }, 1.0));
  EXPECT_GT(OwnHealth(), 10);
  // Leaves time for a ray to be made and to reach the other client before both are checked for
  // none.
  f.world.RunFor(0.3);
  EXPECT_TRUE(Rays(0).empty());
  EXPECT_TRUE(Rays(1).empty());
}

TEST_F(SphereLevel, AnUntakenSphereGoesBackToItsPoolThirtySecondsAfterLanding) {
  EnergySphere* sphere = ThrowBeside(engine::Vector3(3.0f, 0, 0));
  // ThrowBeside returns at the landing, so the life time counts from about here: with 30 seconds
  // the sphere is checked at 29.5, where it still lies, and at 30.5, where it is gone.
  f.world.RunFor(EnergySphere::kDefaultLifeTime - 0.5);
  EXPECT_TRUE(Lying(sphere));
  f.world.RunFor(1.0);
  EXPECT_FALSE(Lying(sphere));
  EXPECT_FALSE(f.In(kOwner, [&] { return sphere->GetComponent<engine::SphereCollider>()->enabled(); }))
      << "a pooled sphere cannot be taken";
}

}  // namespace
