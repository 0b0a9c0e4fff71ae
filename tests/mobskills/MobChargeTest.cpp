#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobCharge.h"
#include "tests/mobskills/CastFixture.h"

namespace mobskills_tests {
namespace {

// A charger on both clients: speed 10, no wind-up wait, half a second of recovery; it starts at the
// origin facing +z.
class MobChargeTest : public CastFixture {
 protected:
  MobChargeTest() {
    Caster("Charger", [](engine::GameObject& go) {
      mobs::MobSkillValues charge;
      charge.speed = 10;
      charge.chargeDelay = 0;
      charge.isJumpAnimation = false;
      charge.completeDelay = 0.5f;
      charge.maxDistance = 14;
      charge.distanceToWall = 3;
      charge.castPoint = engine::Vector3(0, 1, 0);
      go.AddComponent<mobskills::MobCharge>().SetValues(charge);
    });
    caster = SpawnCaster({}, "Charger");
  }
  mobskills::MobCharge& Charge(int client) { return *Caster(client, caster).GetComponent<mobskills::MobCharge>(); }
  engine::Vector3 Position(int client) {
    return In(client, [&] { return Caster(client, caster).transform().position(); });
  }

  std::int32_t caster = 0;
};

TEST_F(MobChargeTest, EveryClientRushesItsOwnCopyToThePointAndTheMasterHearsAfterTheRecovery) {
  auto completions = std::make_shared<int>(0);
  In(0, [&] { Charge(0).ChargeAtPoint([completions] { ++*completions; }, engine::Vector3(0, 0, 12)); });
  Wait(0.6);
  for (int i = 0; i < 2; ++i) {
    const engine::Vector3 at = Position(i);
    EXPECT_GT(at.z, 2.0f) << i;
    EXPECT_LT(at.z, 10.0f) << i;
  }
  EXPECT_NEAR(Position(0).z, Position(1).z, 1.0f);
  // 12 units at 10 a second: there at about 1.2 s, exactly on the point.
  Wait(0.8);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Position(i), engine::Vector3(0, 0, 12)) << i;
    EXPECT_TRUE(In(i, [&] { return Charge(i).isCharging(); })) << i;
  }
  EXPECT_EQ(*completions, 0);
  ASSERT_TRUE(room.RunUntil([&] { return *completions > 0; }, 1.0));
  EXPECT_EQ(*completions, 1);
  // The other client heard the rush a little later and recovers a little later.
  EXPECT_TRUE(room.RunUntil([&] { return !In(0, [&] { return Charge(0).isCharging(); }) && !In(1, [&] { return Charge(1).isCharging(); }); }, 0.5));
  // The position stream runs again: the master's moves reach the other client.
  In(0, [&] { Caster(0, caster).transform().set_position(engine::Vector3(3, 0, 12)); });
  EXPECT_TRUE(room.RunUntil([&] { return glm::distance(Position(1), engine::Vector3(3, 0, 12)) < 0.01f; }, 1.0));
}

TEST_F(MobChargeTest, ARushStopsShortOfTheFirstWallOrAtItsLongestReach) {
  const struct {
    const char* name;
    bool wall;
    float endZ;
  } cases[] = {
      // From the cast point, one above the mob.
      {"open floor", false, 14},
      {"wall 8 ahead", true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Vector3 end = In(0, [&] {
      engine::GameObject* wall = nullptr;
      if (c.wall) {
        wall = &engine::GameObject::Create("Wall");
        wall->set_layer(engine::PhysicsLayers::Walls);
        wall->transform().set_position(engine::Vector3(0, 1, 8.5f));
        wall->AddComponent<engine::BoxCollider>().set_size(engine::Vector3(10, 4, 1));
      }
      const engine::Vector3 point = Charge(0).EndPoint(engine::Vector3(0, 0, 1));
      if (wall) engine::Destroy(*wall);
      return point;
    });
    EXPECT_NEAR(end.x, 0, 1e-4f);
    EXPECT_NEAR(end.z, c.endZ, 1e-3f);
    Wait(0.1);
  }
}

}  // namespace
}  // namespace mobskills_tests
