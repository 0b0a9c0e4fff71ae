/*
 * Drives a homing-projectile behaviour tree inside a two-client boss room and checks what both
 * clients observe. The fixture registers the caster and shot templates on each client, and Cast
 * spawns a caster through client 0, listens for its shots on both sides, then enables the tree on
 * client 0 alone. The test calls Cast twice: first with two living heroes, then after both have
 * been killed. Each call spawns a new caster and fills its own pair of lists, so the shots of the
 * first volley cannot leak into the second result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;

// Parsed once, on the first call, and shared by every later caller. The sequence puts IsMaster
// ahead of the shooting task, so a client that fails that check never reaches the shots.
// Restarting is off, which leaves one volley to count and a settled status to read after the wait.
const engine::bt::TreeAsset& HomingTree() {
  static const engine::bt::TreeAsset asset =
      engine::DataReader(engine::Json::parse(R"({"restartWhenComplete": false, "root": {"task": "Sequence", "children": [
          {"task": "IsMaster"},
          {"task": "HomingProjectilesToAllPlayers", "damage": 17, "projectile": "HomingShot"}]}})"),
                         "homing.json")
          .As<engine::bt::TreeAsset>();
  return asset;
}

const Vector3 kHomingRing(mobskills::BossArena::kSummonOffset, 0, 0);
const Vector3 kHomingCaster(-10, 0, 0);

class HomingShots : public BossRoomFixture {
 protected:
  // Templates are registered inside In for both clients, because a scene object created by client
  // 0 must also be built on client 1. MobTasks::Register runs before the "Homer" template can
  // first ask for the tree, whose JSON refers to tasks by name.
  HomingShots() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        mobai::MobTasks::Register();
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Homer", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
          go.AddComponent<player::MobHealth>();
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(HomingTree());
        });
        templates.Register("HomingShot", [](engine::GameObject& go) { go.AddComponent<skills::Projectile>().SetFlight(0.01f, 30, 0.1f); });
      });
    }
  }

  // The master's homer in the arena: its tree's result once it ran, and the shots each client saw.
  engine::bt::TaskStatus Cast(std::vector<skills::Projectile*> (&shots)[2]) {
    const std::int32_t id = In(0, [&] {
      engine::GameObject* homer = room.client(0).InstantiateSceneObject("Homer", kHomingCaster, engine::Quaternion(1, 0, 0, 0), {});
      return homer->GetComponent<realtime::NetworkView>()->viewID();
    });
    // The loop below dereferences FindView on both clients, so client 1 must have its copy of the
    // homer first.
    EXPECT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(id) != nullptr; }); }));
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        // Subscribing before EnableTree means the first shot is already counted. The handler keeps
        // a reference to the caller's array and stays subscribed after Cast returns, so that array
        // has to outlive the homer. The stored pointers do not own the shots.
        room.client(i).FindView(id)->GetComponent<mobs::MobController>()->onProjectileCast.Subscribe(
            [&shots, i](skills::Projectile& shot) { shots[i].push_back(&shot); });
      });
    }
    In(0, [&] { room.client(0).FindView(id)->GetComponent<engine::bt::BehaviourTree>()->EnableTree(); });
    Wait(0.5);
    return In(0, [&] { return room.client(0).FindView(id)->GetComponent<engine::bt::BehaviourTree>()->lastStatus(); });
  }
};

// Each living hero of the boss room gets one homing shot of the shared damage, seen by both
// clients; with every hero down the task fails and casts nothing.
TEST_F(HomingShots, OneHomingShotPerLivingHeroAndAFailureWhenEveryHeroIsDead) {
  ASSERT_TRUE(Arena(0, 1, List(2, 2)));
  // Client 1 joins the arena only once it can see the room key for boss number 1, which follows
  // from client 0's call.
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
  ASSERT_TRUE(Arena(1, 1, List(2, 2)));
  const std::int32_t heroes[2] = {SpawnHero(0, kHomingCaster), SpawnHero(1, kHomingCaster)};
  MoveHero(0, heroes[0], kHomingRing);
  MoveHero(1, heroes[1], kHomingRing);
  ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
  // Two living heroes is the premise of the shot count below; failing here separates a broken
  // setup from a broken task.
  ASSERT_EQ(In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetAllNotDeadHeroes().size(); }), 2u);

  std::vector<skills::Projectile*> shots[2];
  EXPECT_EQ(Cast(shots), engine::bt::TaskStatus::Success);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Must be an ASSERT, since targets[0] and targets[1] are read afterwards.
    ASSERT_EQ(shots[i].size(), 2u);
    std::vector<std::int32_t> targets;
    In(i, [&] {
      for (skills::Projectile* shot : shots[i]) {
        EXPECT_TRUE(shot->isHoming());
        EXPECT_EQ(shot->hitDamage(), 17);
        targets.push_back(shot->target()->GetComponent<realtime::NetworkView>()->viewID());
      }
    });
    // With two shots and two living heroes, different targets mean one shot each; two shots at the
    // same hero would pass the size check but fail here.
    EXPECT_NE(targets[0], targets[1]) << "one shot at each hero";
  }

  for (int i = 0; i < 2; ++i) {
    // Each hero is damaged on the client that spawned it. The task runs on client 0, so the wait
    // below is for client 0's own list of living heroes to become empty.
    In(i, [&] {
      room.client(i).FindView(heroes[i])->GetComponent<player::PlayerHealth>()->Damage(100000, -1, nullptr, Vector3(0), false, false,
                                                                                        nullptr);
    });
  }
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetAllNotDeadHeroes().empty(); }); }));
  std::vector<skills::Projectile*> none[2];
  // The IsMaster step already passed on this client in the first cast, so the failure comes from
  // the shooting task finding nobody to aim at.
  EXPECT_EQ(Cast(none), engine::bt::TaskStatus::Failure);
  EXPECT_TRUE(none[0].empty());
  EXPECT_TRUE(none[1].empty());
}

}  // namespace
}  // namespace mobskills_tests
