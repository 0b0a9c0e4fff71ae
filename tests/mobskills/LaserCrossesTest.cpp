#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Rng.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/LaserCross.h"
#include "src/mobskills/MobSkillLaserCrosses.h"
#include "src/mobskills/MobSkillRaysExplosion.h"
#include "src/mobskills/MobsRays.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/MobRayTemplates.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;
using mobskills::LaserCross;
using mobskills::MobSkillLaserCrosses;
using mobskills::MobSkillRaysExplosion;

// A tree that casts the crosses, on every client alike.
const engine::bt::TreeAsset& CrossesTree() {
  static const engine::bt::TreeAsset asset =
      engine::DataReader(engine::Json::parse(R"({"restartWhenComplete": false, "root": {"task": "CastSkillMobLaserCrosses"}})"),
                         "crosses.json")
          .As<engine::bt::TreeAsset>();
  return asset;
}

// Two clients with a hero each, the cross rays, a caster of laser crosses (three volleys of two
// crosses) and a mob that bursts into a cross when it dies.
class LaserCrosses : public BossRoomFixture {
 protected:
  LaserCrosses() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        mobai::MobTasks::Register();
        scenes::RegisterMobRayTemplates();
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        const auto mob = [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
          go.AddComponent<player::MobHealth>();
        };
        auto& templates = engine::TemplateRegistry::Get();
        const auto crosses = [mob](engine::GameObject& go) {
          mob(go);
          mobs::MobSkillValues values;
          values.skill = "LaserCrosses";
          values.prefab = "LaserCrossRay";
          values.damage = 10;
          values.castsCount = 3;
          values.crossesCount = 2;
          values.radius = 6;
          values.maxDistance = 10;
          values.chargeTime = 0.3f;
          values.fadingTime = 0.2f;
          values.spawnRayDelay = 0.05f;
          values.castDelay = 0.2f;
          go.AddComponent<MobSkillLaserCrosses>().SetValues(values);
        };
        templates.Register("CrossCaster", crosses);
        templates.Register("TreeCrossCaster", [crosses](engine::GameObject& go) {
          crosses(go);
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(CrossesTree());
        });
        templates.Register("Burster", [mob](engine::GameObject& go) {
          mob(go);
          mobs::MobSkillValues values;
          values.skill = "RaysExplosion";
          values.prefab = "LaserCrossRay";
          values.damage = 12;
          values.count = 9;
          values.maxDistance = 30;
          values.chargeTime = 0.5f;
          values.fadingTime = 0.2f;
          go.AddComponent<MobSkillRaysExplosion>().SetValues(values);
        });
      });
    }
    heroes[0] = SpawnHero(0, Vector3(20, 0, 20));
    heroes[1] = SpawnHero(1, Vector3(0, 0, 6));
  }

  std::int32_t SpawnCaster(const char* kind, Vector3 at = Vector3(0)) {
    const std::int32_t id = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject(kind, at, engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  template <class T>
  T* On(int client, std::int32_t id) {
    return In(client, [&] {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  int HeroHealth(int owner) { return On<player::PlayerHealth>(owner, heroes[owner])->health(); }
  int LiveRays(int client) {
    return In(client, [] {
      int n = 0;
      for (const engine::LineRenderer* line : engine::FindObjectsOfType<engine::LineRenderer>()) n += line->isActiveAndEnabled();
      return n;
    });
  }

  std::int32_t heroes[2] = {0, 0};
};

// The cross points every client draws from one seed: a pair of draws gives the direction and one
// more its distance; a direction too short to turn stays at the middle.
TEST(LaserCrossPoints, OneSeedGivesOnePointListAndAllLieWithinTheRadius) {
  engine::Rng a(77);
  engine::Rng b(77);
  const Vector3 center(3, 0, -2);
  const auto first = MobSkillLaserCrosses::Points(a, center, 6, 5.0f);
  const auto second = MobSkillLaserCrosses::Points(b, center, 6, 5.0f);
  ASSERT_EQ(first.size(), 6u);
  ASSERT_EQ(second.size(), 6u);
  for (std::size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(first[k], second[k]) << k;
    EXPECT_LE(glm::distance(first[k], center), 5.0f + 1e-4f) << k;
    EXPECT_FLOAT_EQ(first[k].y, 0.0f);
  }
  EXPECT_NE(first[0], first[1]);
  engine::Rng c(3);
  EXPECT_TRUE(MobSkillLaserCrosses::Points(c, center, 0, 5.0f).empty());
  engine::Rng d(3);
  for (const Vector3& p : MobSkillLaserCrosses::Points(d, center, 3, 0.0f)) EXPECT_EQ(p, center);
}

// An open field gives four rays of full length at chest height; a wall 5 away in +x stops that ray
// at the wall's face and leaves the others whole.
TEST_F(LaserCrosses, AWallFiveAwayInPlusXShortensThatRayOnly) {
  In(0, [] {
    const Vector3 q(0, 0, 0);
    for (int d = 0; d < LaserCross::kMaxRays; ++d) {
      const Vector3 end = LaserCross::EndPoint(q, d, 10);
      EXPECT_FLOAT_EQ(end.y, LaserCross::kRayHeight) << d;
      EXPECT_NEAR(glm::length(Vector3(end.x, 0, end.z)), 10.0f, 1e-4f) << d;
    }
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.set_layer(engine::PhysicsLayers::Walls);
    wall.transform().set_position(Vector3(5.5f, 1, 0));
    wall.AddComponent<engine::BoxCollider>().set_size(Vector3(1, 4, 4));
  });
  Wait(0.1);
  In(0, [] {
    const Vector3 q(0, 0, 0);
    EXPECT_NEAR(LaserCross::EndPoint(q, 1, 10).x, 5.0f, 1e-3f);
    EXPECT_NEAR(LaserCross::EndPoint(q, 0, 10).z, 10.0f, 1e-4f);
    EXPECT_NEAR(LaserCross::EndPoint(q, 3, 10).x, -10.0f, 1e-4f);
  });
}

// Three volleys of two: six crosses at the same points on both clients, each cross four rays; the
// master hears the end once, after the sixth cross has faded and nothing is shown any more.
TEST_F(LaserCrosses, SixCrossesAtTheSamePointsOnBothAndOneCallbackAfterTheLastFade) {
  const std::int32_t caster = SpawnCaster("CrossCaster");
  int calls = 0;
  int shownAtCall = -1;
  int raysAtCall = -1;
  In(0, [&] {
    On<MobSkillLaserCrosses>(0, caster)->Cast([&] {
      ++calls;
      shownAtCall = On<MobSkillLaserCrosses>(0, caster)->crossesShown();
      raysAtCall = LiveRays(0);
    });
  });
  // Each client's crosses in order, told by the start of their first ray.
  std::vector<Vector3> seen[2];
  const auto look = [&] {
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        const auto& rays = On<MobSkillLaserCrosses>(i, caster)->allRays();
        if (rays.size() != 4u || !rays.front()) return;
        const Vector3 start = rays.front()->GetPosition(0);
        if (seen[i].empty() || glm::distance(seen[i].back(), start) > 1e-4f) seen[i].push_back(start);
      });
    }
    return calls > 0;
  };
  ASSERT_TRUE(room.RunUntil(look, 8.0));
  Wait(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(shownAtCall, 6);
  EXPECT_EQ(raysAtCall, 0);
  EXPECT_EQ(On<MobSkillLaserCrosses>(1, caster)->crossesShown(), 6);
  ASSERT_EQ(seen[0].size(), 6u);
  ASSERT_EQ(seen[1].size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(glm::distance(seen[0][k], seen[1][k]), 0.0f, 1e-4f) << k;
    EXPECT_FLOAT_EQ(seen[0][k].y, LaserCross::kRayHeight);
    EXPECT_LE(glm::length(Vector3(seen[0][k].x, 0, seen[0][k].z)), 6.0f + 1e-3f) << k;
  }
  EXPECT_EQ(LiveRays(1), 0);
}

// A mob's death fires one cross from the corpse on every client: its rays stand as dangers until
// they blast, the blast hurts the own hero in a ray's line and the master's bot in another, and a
// second death notice in the same life fires nothing.
TEST_F(LaserCrosses, ADeathBurstsIntoOneCrossListedUntilItBlastsThatHitsHeroAndBot) {
  const std::int32_t burster = SpawnCaster("Burster");
  player::PlayerHealth* bot = In(0, [&] {
    engine::GameObject::Create("BotsController").AddComponent<bots::BotsController>();
    engine::GameObject& hero = engine::GameObject::Create("BotHero");
    hero.set_layer(engine::PhysicsLayers::Player);
    hero.transform().set_position(Vector3(8, 0, 0));
    hero.AddComponent<engine::CapsuleCollider>().set_center(Vector3(0, 1, 0));
    hero.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
    hero.AddComponent<player::PlayerPerks>();
    auto& health = hero.AddComponent<player::PlayerHealth>();
    health.SetHealth(500);
    core::GlobalEventManager::Get().GetEvent<bots::OnBotCreateEvent>().Publish(&hero.AddComponent<bots::Bot>());
    return &health;
  });
  EXPECT_EQ(On<MobSkillRaysExplosion>(0, burster)->raysCount(), LaserCross::kMaxRays);
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  const int botBefore = In(0, [&] { return bot->health(); });
  In(0, [&] {
    On<player::MobHealth>(0, burster)->KillMob(Vector3(0));
  });
  ASSERT_TRUE(room.RunUntil([&] { return On<MobSkillRaysExplosion>(1, burster)->isRun(); }, 1.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(On<MobSkillRaysExplosion>(i, burster)->lineRenderers().size(), 4u) << i;
    EXPECT_EQ(In(i, [] { return mobskills::MobsRays::GetRays().size(); }), 4u) << i;
  }
  EXPECT_EQ(HeroHealth(1), before[1]) << "nothing blasts while the rays aim";
  // Another notice of the same death changes nothing.
  In(1, [&] { mobs::RoomMobsManager::onMobDie().Emit(On<player::MobHealth>(1, burster), -1); });
  EXPECT_EQ(LiveRays(1), 4);
  ASSERT_TRUE(room.RunUntil([&] { return HeroHealth(1) < before[1]; }, 1.5));
  const int struck = before[1] - HeroHealth(1);
  EXPECT_GE(struck, 12);
  EXPECT_EQ(botBefore - In(0, [&] { return bot->health(); }), struck);
  EXPECT_EQ(HeroHealth(0), before[0]);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(In(i, [] { return mobskills::MobsRays::GetRays().size(); }), 0u) << i;
  ASSERT_TRUE(room.RunUntil([&] { return LiveRays(0) == 0 && LiveRays(1) == 0; }, 1.0));
  EXPECT_EQ(before[1] - HeroHealth(1), struck) << "one blast, one hit";
}

// The cast task runs on the master until the last cross has faded; elsewhere it fails and casts
// nothing, so one cast shows.
TEST_F(LaserCrosses, TheCastTaskWaitsForTheCrossesOnTheMasterAndFailsElsewhere) {
  const std::int32_t caster = SpawnCaster("TreeCrossCaster");
  const auto status = [&](int i) { return In(i, [&] { return On<engine::bt::BehaviourTree>(i, caster)->lastStatus(); }); };
  Wait(0.5);
  EXPECT_EQ(status(0), engine::bt::TaskStatus::Running);
  EXPECT_EQ(status(1), engine::bt::TaskStatus::Failure);
  ASSERT_TRUE(room.RunUntil([&] { return status(0) == engine::bt::TaskStatus::Success; }, 8.0));
  EXPECT_EQ(On<MobSkillLaserCrosses>(0, caster)->crossesShown(), 6);
  EXPECT_EQ(On<MobSkillLaserCrosses>(1, caster)->crossesShown(), 6);
}

// The crosses' call comes from the master only.
TEST_F(LaserCrosses, ACrossesCallFromAnotherClientIsRefused) {
  const std::int32_t caster = SpawnCaster("CrossCaster");
  const std::int32_t sender = In(1, [&] { return room.client(1).localPlayer()->actorNumber; });
  const std::int64_t refused = room.client(0).refusedCalls().from(sender);
  In(1, [&] {
    room.client(1).FindView(caster)->RPC<&MobSkillLaserCrosses::CastLaserCrossesRPC>(realtime::RpcTarget::Others,
                                                                                    std::uint8_t{9});
  });
  Wait(0.3);
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 1);
  EXPECT_EQ(On<MobSkillLaserCrosses>(0, caster)->crossesShown(), 0);
  EXPECT_EQ(LiveRays(0), 0);
}

}  // namespace
}  // namespace mobskills_tests
