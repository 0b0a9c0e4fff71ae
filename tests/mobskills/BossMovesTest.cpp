/*
 * Drives a boss's moves (ricochet charge, bomb run, ghost teleport, wasp dash and wasp burst) and
 * checks that both clients end in the same state. A move is started on client 0, the master, with
 * a completion callback; client 1 plays its own copy, and position streaming is off while the
 * charges run. The tests let time pass, then compare positions, streaming, shots and the number of
 * completions. Path and landing calculations are also called directly, without running the move.
 * Helpers look the boss up through the fixture's current caster id, so a test that spawns a new
 * boss must store its id there first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobCastParabolicProjectiles.h"
#include "src/mobskills/MobGhostTeleport.h"
#include "src/mobskills/MobRicochetCharge.h"
#include "src/mobskills/MobRunAndCastBombs.h"
#include "src/mobskills/WaspBossChargeProjectiles.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/attackobjects/FlyingBomb.h"
#include "tests/mobskills/CastFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;

engine::bt::TreeAsset Tree(const char* json) {
  return engine::DataReader(engine::Json::parse(json), "burst.json").As<engine::bt::TreeAsset>();
}

// A wasp's burst of two shots, no wind-up, at whatever it faces.
const engine::bt::TreeAsset& BurstTree() {
  static const engine::bt::TreeAsset asset = Tree(R"({"variables": [{"name": "target", "type": "Object"}],
      "restartWhenComplete": false, "root": {"task": "WaspAttack", "target": {"shared": "target"},
      "attackDamage": 100, "projectileCount": 2, "shootDelay": 0.1, "useCurAnimation": false}})");
  return asset;
}

// A burst of no shots with its wind-up.
const engine::bt::TreeAsset& EmptyBurstTree() {
  static const engine::bt::TreeAsset asset = Tree(R"({"restartWhenComplete": false,
      "root": {"task": "WaspAttack", "attackDamage": 100, "projectileCount": 0, "shootDelay": 0.1}})");
  return asset;
}

// A wasp dash that wants a pair every frame for 5 s.
mobs::MobSkillValues EndlessPairs() {
  // 100 units at 20 a second give the 5 s, and with no delay between pairs the dash asks for more
  // shots than the 200 ids set aside for it.
  mobs::MobSkillValues values;
  values.skill = "WaspChargeProjectiles";
  values.maxDistance = 100;
  values.speed = 20;
  values.delay = 0;
  values.chargeDelay = 0;
  values.completeDelay = 0;
  return values;
}

// Adjusts components the caster template must already carry: nothing is added here, and a missing
// one would be a null dereference.
void BossBody(engine::GameObject& go) {
  go.GetComponent<player::PlayerParams>()->maxHp.baseValue = 100;
  // The fraction is deliberate input for the damage check: 100 + 37.9 is 137.9, and the shots are
  // expected to hit for 137.
  go.GetComponent<player::PlayerParams>()->skillPower.baseValue = 37.9f;
  go.GetComponent<mobs::MobController>()->SetIsNavMeshEnable(false);
  go.GetComponent<player::MobHealth>()->SetBoss(true);
}

// A boss on both clients at the origin facing +z that carries every move: a ricochet of 10 at 20 a
// second, a bomb run with bombs to throw, a ghost teleport and a wasp dash of 3 s (speed 10,
// maxDistance 30) firing a pair every second. "Burster" and "EmptyBurster" are wasp bosses that
// only burst.
class BossMoves : public CastFixture {
 protected:
  BossMoves() {
    for (int i = 0; i < 2; ++i) {
      // Both clients need the tasks and the bomb template, since each builds and runs its own
      // copy. The tasks are registered ahead of the bosses, whose trees refer to them by name.
      In(i, [] {
        mobai::MobTasks::Register();
        engine::TemplateRegistry::Get().Register("TestBomb", [](engine::GameObject& go) {
          go.AddComponent<skills::FlyingBomb>();
        });
      });
    }
    // With a name and a function, Caster defines a template; with a client and an id, as in the
    // helpers below, it looks up a boss already spawned.
    Caster("Burster", [](engine::GameObject& go) {
      BossBody(go);
      go.AddComponent<engine::bt::BehaviourTree>().SetAsset(BurstTree());
    });
    Caster("EmptyBurster", [](engine::GameObject& go) {
      BossBody(go);
      go.AddComponent<engine::bt::BehaviourTree>().SetAsset(EmptyBurstTree());
    });
    Caster("MovingBoss", [](engine::GameObject& go) {
      BossBody(go);
      mobs::MobSkillValues ricochet;
      ricochet.skill = "RicochetCharge";
      ricochet.distance = 10;
      ricochet.speed = 20;
      ricochet.castPoint = Vector3(0, 1, 0);
      go.AddComponent<mobskills::MobRicochetCharge>().SetValues(ricochet);
      mobs::MobSkillValues run;
      run.skill = "RunAndCastBombs";
      run.runTime = 1;
      run.speed = 25;
      run.radius = 15;
      run.castDelay = 0.2f;
      go.AddComponent<mobskills::MobRunAndCastBombs>().SetValues(run);
      mobs::MobSkillValues bombs;
      bombs.skill = "ParabolicProjectiles";
      bombs.prefab = "TestBomb";
      bombs.count = 2;
      go.AddComponent<mobskills::MobCastParabolicProjectiles>().SetValues(bombs);
      mobs::MobSkillValues ghost;
      ghost.skill = "GhostTeleport";
      ghost.radius = 10;
      ghost.fadeSpeed = 2;
      go.AddComponent<mobskills::MobGhostTeleport>().SetValues(ghost);
      mobs::MobSkillValues wasp;
      wasp.skill = "WaspChargeProjectiles";
      wasp.maxDistance = 30;
      wasp.speed = 10;
      wasp.delay = 1;
      wasp.chargeDelay = 0;
      wasp.completeDelay = 0.5f;
      wasp.damage = 20;
      wasp.castPoint = Vector3(0, 1, 0);
      go.AddComponent<mobskills::WaspBossChargeProjectiles>().SetValues(wasp);
    });
    // Spawning comes last because the template has to be registered by then.
    caster = SpawnCaster({}, "MovingBoss");
  }

  // Resolves the skill from the current caster id at each call, so storing a new id redirects it.
  // The result is dereferenced unchecked: the boss and the skill must exist on that client.
  template <class Skill>
  Skill& On(int client) {
    return *In(client, [&] { return Caster(client, caster).GetComponent<Skill>(); });
  }
  Vector3 Position(int client) {
    return In(client, [&] { return Caster(client, caster).transform().position(); });
  }
  // Tells whether that client's view streams the position. The charges switch this off for their
  // duration, so true after a move means it was handed back.
  bool Synchronized(int client) {
    return In(client, [&] { return Caster(client, caster).GetComponent<realtime::NetworkView>()->synchronizePosition(); });
  }
  // Returns once client 1 has seen the death too, so callers may check both clients straight away.
  // A failed ASSERT here leaves only this helper, and the calling test carries on.
  void Kill() {
    In(0, [&] { Caster(0, caster).GetComponent<player::MobHealth>()->KillMob(Vector3(0)); });
    ASSERT_TRUE(room.RunUntil([&] {
      return In(1, [&] { return Caster(1, caster).GetComponent<player::MobHealth>()->isDead(); });
    }));
  }
  // A wall across the way ahead, its near face at z = nearZ, on the master; none at 0.
  engine::GameObject* Wall(float nearZ) {
    if (nearZ == 0) return nullptr;
    return In(0, [&] {
      engine::GameObject& wall = engine::GameObject::Create("Wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      // The box is 1 deep and placed by its centre, so half a unit is added: nearZ 20 puts the
      // centre at 20.5 and the faces at 20 and 21.
      wall.transform().set_position(Vector3(0, 1, nearZ + 0.5f));
      wall.AddComponent<engine::BoxCollider>().set_size(Vector3(40, 4, 1));
      return &wall;
    });
  }
  // Client 1 sets up its arena only after the master's room key has reached it; the order of these
  // three steps matters.
  void ArenaAtOrigin() {
    ASSERT_TRUE(Arena(0, 1, List(2, 2)));
    ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
    ASSERT_TRUE(Arena(1, 1, List(2, 2)));
  }

  std::int32_t caster = 0;
};

TEST_F(BossMoves, ARicochetPathBouncesOffWallsBackedOffAlongTheFacing) {
  // In the wall case the second point is measured from the wall's face, not from the point 1.5
  // before it: 50 - 20 leaves 30, and 20 - 30 is -10. Counting from 18.5 would give -11.5.
  const struct {
    const char* name;
    float distance;
    float wallZ;  // 0: no wall
    std::vector<Vector3> points;
  } cases[] = {
      {"open floor: one point distance ahead", 10, 0, {Vector3(0, 1, 10)}},
      {"a wall 20 ahead, distance 50: 1.5 before it, then a flat leg of 30 back", 50, 20,
       {Vector3(0, 1, 18.5f), Vector3(0, 1, -10)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* wall = Wall(c.wallZ);
    const std::vector<Vector3> points = In(0, [&] {
      auto& skill = *Caster(0, caster).GetComponent<mobskills::MobRicochetCharge>();
      mobs::MobSkillValues values;
      values.distance = c.distance;
      values.speed = 20;
      values.castPoint = Vector3(0, 1, 0);
      skill.SetValues(values);
      std::vector<Vector3> path = skill.Path();
      if (wall) engine::Destroy(*wall);
      return path;
    });
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
      EXPECT_NEAR(glm::distance(points[k], c.points[k]), 0, 1e-3f) << k;
    }
    // Lets some time run after the wall is destroyed, so that it cannot stand in the way of a
    // following case.
    Wait(0.1);
  }
}

TEST_F(BossMoves, ARicochetEndsOnItsLastPointOnBothClientsWithTheStreamBackOn) {
  // The counter is shared with the callback by value, so it stays valid even if the skill still
  // holds the callback after the test body has returned.
  auto completions = std::make_shared<int>(0);
  In(0, [&] { On<mobskills::MobRicochetCharge>(0).StartCharge([completions] { ++*completions; }); });
  // 0.9 s is 0.1 s past the 0.8 s wind-up, so both copies are caught in the slide.
  Wait(0.9);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Synchronized(i)) << i;
  // 0.8 s of wind-up, half a second of slide, a second of rest.
  ASSERT_TRUE(room.RunUntil([&] { return *completions > 0; }, 3.0));
  EXPECT_EQ(*completions, 1);
  ASSERT_TRUE(room.RunUntil([&] { return !On<mobskills::MobRicochetCharge>(1).isCharging(); }, 0.5));
  for (int i = 0; i < 2; ++i) {
    // Path points lie at the cast height of 1, but the boss itself ends on the floor, hence y = 0
    // here.
    EXPECT_NEAR(glm::distance(Position(i), Vector3(0, 0, 10)), 0, 0.03f) << i;
    EXPECT_TRUE(Synchronized(i)) << i;
  }
}

// On every client a boss that dies mid-move takes its position from the stream again, and the
// master's task hears the end once.
TEST_F(BossMoves, ADeathMidMoveTurnsTheStreamBackOnEverywhereAndEndsTheCastOnce) {
  // One second in, the ricochet is 0.2 s into its half-second slide and the wasp dash a third of
  // the way through its 3 s. Each start function looks the skill up when called, so it acts on the
  // boss spawned for its case.
  const struct {
    const char* name;
    std::function<void(std::function<void()>)> start;
    double into;
  } cases[] = {
      {"ricochet", [&](std::function<void()> done) { On<mobskills::MobRicochetCharge>(0).StartCharge(done); }, 1.0},
      {"wasp dash", [&](std::function<void()> done) { On<mobskills::WaspBossChargeProjectiles>(0).StartChargeProjectiles(done, nullptr); }, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case killed its boss, so each case needs a living one.
    caster = SpawnCaster({}, "MovingBoss");
    auto completions = std::make_shared<int>(0);
    In(0, [&] { c.start([completions] { ++*completions; }); });
    Wait(c.into);
    // Without this precondition the last check would prove nothing: a stream that had never been
    // switched off would pass it too.
    ASSERT_FALSE(Synchronized(1));
    Kill();
    // Leaves time for a second completion to arrive, which the exact count below would then catch.
    Wait(0.2);
    EXPECT_EQ(*completions, 1);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Synchronized(i)) << i;
  }
}

TEST_F(BossMoves, ABombRunCoversItsLengthInsideTheSquareAndThrowsNothingWithNoLivingHero) {
  // The path's turns draw from the client's shared stream.
  In(0, [&] {
    const std::vector<Vector3> path = mobskills::MobRunAndCastBombs::RunPath(Vector3(3, 2, 0), Vector3(0), 15, 125);
    float length = 0;
    Vector3 previous(3, 2, 0);
    for (const Vector3& p : path) {
      EXPECT_LE(std::abs(p.x), 15.0f);
      EXPECT_LE(std::abs(p.z), 15.0f);
      EXPECT_EQ(p.y, 2.0f);
      length += glm::distance(p, previous);
      previous = p;
    }
    // The path may run over the requested length but not under it. The sum starts from the boss's
    // position, which the path's first point need not repeat.
    EXPECT_GE(length, 125.0f);
    // In a square of radius 0 all further legs would have no length, so 125 could never be reached
    // by adding them; the path stops at a single point.
    EXPECT_EQ(mobskills::MobRunAndCastBombs::RunPath(Vector3(3, 0, 0), Vector3(0), 0, 125).size(), 1u);
  });

  ArenaAtOrigin();
  auto finished = std::make_shared<int>(0);
  In(0, [&] { On<mobskills::MobRunAndCastBombs>(0).StartRun([finished] { ++*finished; }); });
  ASSERT_TRUE(room.RunUntil([&] { return *finished > 0; }, 3.0));
  EXPECT_EQ(*finished, 1);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(In(i, [] { return engine::FindObjectsOfType<skills::FlyingBomb>().empty(); }));
    // Client 1 plays the run from a message and may finish a little after the master, so it gets
    // half a second of grace.
    ASSERT_TRUE(room.RunUntil([&] { return !On<mobskills::MobRunAndCastBombs>(i).isRunning(); }, 0.5));
    EXPECT_TRUE(Synchronized(i));
  }
}

TEST_F(BossMoves, AGhostGoesToTheMiddleEvenOverHeroesAndStaysPutWhenNoSpotIsClear) {
  const Vector3 center(4, 0, -2);
  // The boss stands at the origin, so an expected Vector3(0) means it keeps its place. With radius
  // 3 around the centre, where the hero stands, even a corner is about 4.2 away, well within 8.
  const struct {
    const char* name;
    bool toCenter;
    float radius;
    std::vector<Vector3> heroes;
    Vector3 expected;
  } cases[] = {
      {"to the middle, heroes on it", true, 10, {Vector3(4, 0, -2)}, Vector3(4, 0, -2)},
      {"every spot within 8 of a hero", false, 3, {Vector3(4, 0, -2)}, Vector3(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 to = In(0, [&] {
      auto& ghost = On<mobskills::MobGhostTeleport>(0);
      mobs::MobSkillValues values;
      values.radius = c.radius;
      ghost.SetValues(values);
      return ghost.Destination(center, c.heroes, c.toCenter);
    });
    EXPECT_NEAR(glm::distance(to, c.expected), 0, 1e-4f);
  }
}

TEST_F(BossMoves, AGhostTeleportLandsOnTheMiddleOnBothClientsWholeAgainAndADeathShowsItAtOnce) {
  ArenaAtOrigin();
  const Vector3 middle = In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetCenterPointPosition(); });
  // Away from the middle first; the other client follows the stream.
  const Vector3 start = middle + Vector3(6, 0, 6);
  In(0, [&] { Caster(0, caster).transform().set_position(start); });
  ASSERT_TRUE(room.RunUntil([&] { return glm::distance(Position(1), start) < 0.01f; }));
  auto finished = std::make_shared<int>(0);
  In(0, [&] { On<mobskills::MobGhostTeleport>(0).StartTeleport([finished] { ++*finished; }, true); });
  // At fadeSpeed 2 the fade-out takes 0.5 s, so 0.3 s falls inside it and the dissolve must be
  // above 0 on both clients.
  Wait(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_GT(In(i, [&] { return On<mobskills::MobGhostTeleport>(i).dissolve(); }), 0.0f) << i;
  // Half a second out and half a second in at fadeSpeed 2.
  ASSERT_TRUE(room.RunUntil([&] { return *finished > 0; }, 2.0));
  EXPECT_EQ(*finished, 1);
  ASSERT_TRUE(room.RunUntil([&] { return !On<mobskills::MobGhostTeleport>(1).isTeleporting(); }, 0.5));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(Position(i).x, middle.x, 0.03f) << i;
    EXPECT_NEAR(Position(i).z, middle.z, 0.03f) << i;
    EXPECT_EQ(In(i, [&] { return On<mobskills::MobGhostTeleport>(i).dissolve(); }), 0.0f) << i;
    EXPECT_TRUE(Synchronized(i)) << i;
  }

  // This second teleport is cut short by the death after about 0.2 s. The shared counter must
  // still go from 1 to 2, so a caller waiting on the callback is not left hanging.
  In(0, [&] { On<mobskills::MobGhostTeleport>(0).StartTeleport([finished] { ++*finished; }, false); });
  Wait(0.2);
  Kill();
  EXPECT_EQ(*finished, 2);
  // There is no grace period here: once the death is known on a client, its copy must already be
  // whole and streaming again.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(In(i, [&] { return On<mobskills::MobGhostTeleport>(i).isTeleporting(); })) << i;
    EXPECT_EQ(In(i, [&] { return On<mobskills::MobGhostTeleport>(i).dissolve(); }), 0.0f) << i;
    EXPECT_TRUE(Synchronized(i)) << i;
  }
}

// Each move's task waits on the master until the move is over; a client that is not the master
// asks for no move and its task fails at once.
TEST_F(BossMoves, TheMoveTasksRunUntilTheMoveEndsOnTheMasterAndFailAtOnceElsewhere) {
  ArenaAtOrigin();
  const struct {
    const char* name;
    const char* node;
  } cases[] = {
      {"ricochet", R"({"task": "CastSkillMobRicochetCharge"})"},
      {"bomb run", R"({"task": "CastSkillMobRunAndCastBombs"})"},
      {"ghost", R"({"task": "CastSkillGhostTeleport", "toCenter": true})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new boss for each case starts without a behaviour tree and without a move left over from
    // the case before.
    caster = SpawnCaster({}, "MovingBoss");
    const engine::bt::TreeAsset asset =
        Tree((std::string(R"({"restartWhenComplete": false, "root": )") + c.node + "}").c_str());
    // The tree is enabled on both clients on purpose, to show the same task running on one and
    // failing on the other.
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        auto& tree = Caster(i, caster).gameObject().AddComponent<engine::bt::BehaviourTree>();
        tree.SetAsset(asset);
        tree.EnableTree();
      });
    }
    const auto result = [&](int i) {
      return In(i, [&] { return Caster(i, caster).GetComponent<engine::bt::BehaviourTree>()->lastStatus(); });
    };
    Wait(0.3);
    EXPECT_EQ(result(0), engine::bt::TaskStatus::Running);
    EXPECT_EQ(result(1), engine::bt::TaskStatus::Failure);
    // 4 s covers the longest of the moves, the ricochet, which takes 0.8 + 0.5 + 1 = 2.3 s.
    ASSERT_TRUE(room.RunUntil([&] { return result(0) == engine::bt::TaskStatus::Success; }, 4.0));
  }
}

TEST_F(BossMoves, AWaspDashLandsShortOfAWallOrAtItsReach) {
  const struct {
    const char* name;
    // 0 puts up no wall, as in Wall().
    float wallZ;
    // On open floor this is the dash's maxDistance of 30; with the wall it is 3 short of the near
    // face, 20 - 3 = 17.
    float landZ;
  } cases[] = {{"open floor", 0, 30}, {"a wall 20 ahead", 20, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* wall = Wall(c.wallZ);
    const Vector3 land = In(0, [&] {
      const Vector3 point = On<mobskills::WaspBossChargeProjectiles>(0).LandingPoint(Vector3(0, 0, 1));
      if (wall) engine::Destroy(*wall);
      return point;
    });
    EXPECT_NEAR(land.x, 0, 1e-4f);
    EXPECT_NEAR(land.z, c.landZ, 1e-3f);
    Wait(0.1);
  }
}

// 30 units at 10 a second: pairs at the start and after 1 s and 2 s, each pair square to the
// boss's facing, and the boss on the landing point on both clients.
TEST_F(BossMoves, AWaspDashFiresItsPairsSidewaysAndEndsAtTheSamePlaceOnBothClients) {
  auto completions = std::make_shared<int>(0);
  In(0, [&] { On<mobskills::WaspBossChargeProjectiles>(0).StartChargeProjectiles([completions] { ++*completions; }, nullptr); });
  Wait(0.1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), (std::vector<std::int32_t>{1, 2})) << i;
  for (const auto& [id, flight] : Flights(1, caster)) {
    // Yaw 90 and yaw 270 are the two sides of a boss facing +z; taking the nearer one accepts a
    // shot to either side.
    EXPECT_NEAR(std::min(std::abs(flight.yaw - 90), std::abs(flight.yaw - 270)), 0, 0.5f) << id;
  }
  // This brings the dash to about 2.2 s, past the pairs at 1 s and 2 s and short of its end at 3
  // s, so ids 3 to 6 have joined the first two.
  Wait(2.1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6})) << i;
  ASSERT_TRUE(room.RunUntil([&] { return *completions > 0; }, 2.0));
  ASSERT_TRUE(room.RunUntil([&] { return !On<mobskills::WaspBossChargeProjectiles>(1).isCharging(); }, 0.5));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(glm::distance(Position(i), Vector3(0, 0, 30)), 0, 0.03f) << i;
    EXPECT_TRUE(Synchronized(i)) << i;
  }
  // Two hundred ids were set aside on the master.
  EXPECT_EQ(In(0, [&] { return Caster(0, caster).GetProjectileID(); }), 201);
}

TEST_F(BossMoves, AWaspDashFiresNoPairBeyondItsReservedIds) {
  // Both copies get the values, since client 1 plays the dash with its own skill component.
  for (int i = 0; i < 2; ++i) In(i, [&] { On<mobskills::WaspBossChargeProjectiles>(i).SetValues(EndlessPairs()); });
  auto completions = std::make_shared<int>(0);
  In(0, [&] { On<mobskills::WaspBossChargeProjectiles>(0).StartChargeProjectiles([completions] { ++*completions; }, nullptr); });
  ASSERT_TRUE(room.RunUntil([&] { return *completions > 0; }, 7.0));
  ASSERT_TRUE(room.RunUntil([&] { return !On<mobskills::WaspBossChargeProjectiles>(1).isCharging(); }, 0.5));
  // The other client numbers its copy of every shot; the last one is the block's last id.
  EXPECT_EQ(In(1, [&] { return Caster(1, caster).GetProjectileID(); }), 200);
}

// Skill power 37.9 and attackDamage 100: shots of 137, two of them 0.1 s apart, then 0.35 s of
// settling before the task succeeds.
TEST_F(BossMoves, AWaspBurstHitsForItsSkillPowerPlusTheAttackDamage) {
  const std::int32_t burster = SpawnCaster({}, "Burster");
  const auto tree = [&] { return Caster(0, burster).GetComponent<engine::bt::BehaviourTree>(); };
  In(0, [&] { tree()->EnableTree(); });
  // At 0.05 s the first shot is out and the second, due at 0.1 s, is not. The tree runs on the
  // master alone, so client 1's shot shows that the burst reached it over the network.
  Wait(0.05);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Flights(i, burster).size(), 1u) << i;
    EXPECT_EQ(Flights(i, burster).begin()->second.damage, 137) << i;
  }
  Wait(0.2);
  EXPECT_EQ(Flights(0, burster).size(), 2u);
  // At 0.25 s both shots are out but the settling lasts until about 0.45 s, so success here would
  // be too early.
  EXPECT_NE(In(0, [&] { return tree()->lastStatus(); }), engine::bt::TaskStatus::Success);
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return tree()->lastStatus(); }) == engine::bt::TaskStatus::Success; }, 0.5));
}

// No shots: the task succeeds once the 0.65 s wind-up and the 0.35 s of settling are over.
TEST_F(BossMoves, AWaspBurstOfNoShotsSucceedsAfterItsWindUpAndSettling) {
  const std::int32_t burster = SpawnCaster({}, "EmptyBurster");
  const auto status = [&] {
    return In(0, [&] { return Caster(0, burster).GetComponent<engine::bt::BehaviourTree>()->lastStatus(); });
  };
  In(0, [&] { Caster(0, burster).GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
  // The two waits bracket the expected 0.65 + 0.35 = 1.0 s: no success at 0.9 s, success by 1.1 s.
  Wait(0.9);
  EXPECT_NE(status(), engine::bt::TaskStatus::Success);
  EXPECT_TRUE(room.RunUntil([&] { return status() == engine::bt::TaskStatus::Success; }, 0.2));
  EXPECT_TRUE(Flying(0, burster).empty());
}

// Only the master moves a boss: the same calls from another client are refused and move nothing.
TEST_F(BossMoves, MoveCallsFromAnotherClientAreRefused) {
  const std::int32_t sender = In(1, [&] { return room.client(1).localActorNumber(); });
  // The count is read first and compared as a difference, so earlier refusals from this client
  // would not upset the result.
  const std::int64_t refused = room.client(0).refusedCalls().from(sender);
  In(1, [&] {
    auto* view = room.client(1).FindView(caster);
    const std::vector<std::int32_t> far = {500, 500};
    const std::int32_t n = 500;
    // Sent from client 1, Others reaches the master, client 0. Each of the four calls must add one
    // refusal there, which is the 4 in the check below.
    view->RPC<&mobskills::MobRicochetCharge::RicochetCharge>(realtime::RpcTarget::Others, far, far);
    view->RPC<&mobskills::MobRunAndCastBombs::StartRunRPC>(realtime::RpcTarget::Others, far, far);
    view->RPC<&mobskills::MobGhostTeleport::StartGhostTeleport>(realtime::RpcTarget::Others, n, n);
    view->RPC<&mobskills::WaspBossChargeProjectiles::WaspChargeProjectilesRPC>(realtime::RpcTarget::Others, n, n, n, n);
  });
  Wait(1.0);
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 4);
  // Exact equality is meant: the boss was spawned at the origin, and a refused call must not shift
  // it at all.
  EXPECT_EQ(Position(0), Vector3(0));
  EXPECT_TRUE(Synchronized(0));
  EXPECT_TRUE(Flying(0, caster).empty());
}

}  // namespace
}  // namespace mobskills_tests
