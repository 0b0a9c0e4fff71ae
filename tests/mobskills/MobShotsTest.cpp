#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "src/core/data/CastProjectileData.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobskills/MobCastProjectiles.h"
#include "src/mobskills/MobCastScatterProjectiles.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobSkillExplosionProjectile.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/RunTemplates.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

// The shipped mob shots as the game registers them, an archer and a golem boss that fire them, and a
// hero of each client: client 1's straight ahead of the casters (yaw 0), client 0's at their right (yaw 90).
class MobShots : public BossRoomFixture {
 protected:
  MobShots() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        scenes::RegisterProjectileTemplates();
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Archer", [](engine::GameObject& go) { Body(go, "SkeletonArrow", false); });
        templates.Register("Golem", [](engine::GameObject& go) {
          Body(go, "GolemRock", true);
          mobs::MobSkillValues spray;
          spray.count = 1;
          spray.damage = 12;
          // Straight ahead.
          spray.maxAngle = 0;
          go.AddComponent<mobskills::MobCastProjectiles>().SetValues(spray);
        });
        templates.Register("Scatterer", [](engine::GameObject& go) {
          Body(go, "SkeletonArrow", false);
          mobs::MobSkillValues scatter;
          scatter.mainProjectilesCount = 4;
          scatter.count = 3;
          scatter.spreadAngle = 30;
          go.AddComponent<mobskills::MobCastScatterProjectiles>().SetValues(scatter);
        });
        templates.Register("Burster", [](engine::GameObject& go) {
          Body(go, "GolemRock", true);
          mobs::MobSkillValues burst;
          burst.count = 5;
          burst.spreadAngle = 30;
          go.AddComponent<mobskills::MobSkillExplosionProjectile>().SetValues(burst);
        });
      });
    }
    heroes[0] = SpawnHero(0, engine::Vector3(8, 0, 0));
    heroes[1] = SpawnHero(1, engine::Vector3(0, 0, 6));
  }
  static void Body(engine::GameObject& go, const char* shot, bool boss) {
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
    go.AddComponent<player::PlayerPerks>();
    auto& controller = go.AddComponent<mobs::MobController>();
    controller.SetProjectile(shot);
    go.AddComponent<player::MobHealth>().SetBoss(boss);
  }
  std::int32_t Spawn(const char* kind) {
    const std::int32_t id = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject(kind, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  mobs::MobController& Controller(int client, std::int32_t id) {
    return *In(client, [&] { return room.client(client).FindView(id)->GetComponent<mobs::MobController>(); });
  }
  // This caster's shots in flight on a client: their ids and object names, which tell their templates.
  std::vector<std::pair<std::int32_t, std::string>> Flying(int client, std::int32_t caster) {
    return In(client, [&] {
      std::vector<std::pair<std::int32_t, std::string>> shots;
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->owner() && p->owner()->viewID() == caster) {
          shots.emplace_back(p->ID(), p->gameObject().name());
        }
      }
      return shots;
    });
  }
  int Health(int client, int owner) {
    return In(client, [&] { return room.client(client).FindView(heroes[owner])->GetComponent<player::PlayerHealth>()->health(); });
  }

  std::int32_t heroes[2] = {0, 0};
};

TEST_F(MobShots, AMobsAndABossesShotFlyOnBothClientsAndHurtTheHeroTheyReach) {
  const struct {
    const char* kind;
    const char* shot;
    void (*cast)(mobs::MobController&);
  } cases[] = {
      // The volley a mob's cast task sends.
      {"Archer", "SkeletonArrow",
       [](mobs::MobController& mob) {
         core::CastProjectileData entry;
         entry.damage = 10;
         entry.rotation = engine::Quaternion(1, 0, 0, 0);
         const std::vector<core::CastProjectileData> volley{entry};
         mob.CastProjectiles(volley);
       }},
      // A boss's skill with the boss's own shot.
      {"Golem", "GolemRock",
       [](mobs::MobController& boss) { boss.GetComponent<mobskills::MobCastProjectiles>()->CastRandomAngleProjectiles(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::int32_t caster = Spawn(c.kind);
    const int before = Health(1, 1);
    In(0, [&] {
      Controller(0, caster).SetProjectileID(20);
      c.cast(Controller(0, caster));
    });
    Wait(0.1);
    const std::vector<std::pair<std::int32_t, std::string>> expected{{21, c.shot}};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), expected) << i;
    // Six units ahead: the shot reaches client 1's hero well within its flight and stops there.
    ASSERT_TRUE(room.RunUntil([&] { return Health(1, 1) < before; }, 2.0));
    EXPECT_TRUE(room.RunUntil([&] { return Health(0, 1) == Health(1, 1); }, 1.0));
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(room.RunUntil([&] { return Flying(i, caster).empty(); }, 0.5)) << i;
      EXPECT_EQ(Health(i, 0), 100) << i;
    }
    In(0, [&] { room.client(0).Destroy(*room.client(0).FindView(caster)); });
    Wait(0.5);
  }
}

TEST_F(MobShots, ScatterShotsBurstIntoFansWhereTheirTimeRunsOutAndNotWhereTheyHit) {
  const std::int32_t caster = Spawn("Scatterer");
  In(0, [&] {
    Controller(0, caster).SetProjectileID(20);
    Controller(0, caster).GetComponent<mobskills::MobCastScatterProjectiles>()->CastProjectiles();
  });
  // Four main shots and three splinters of each reserved.
  EXPECT_EQ(Controller(0, caster).GetProjectileID(), 37);
  Wait(0.1);
  const auto ids = [&](int client) {
    std::vector<std::int32_t> flying;
    for (const auto& [id, name] : Flying(client, caster)) flying.push_back(id);
    std::sort(flying.begin(), flying.end());
    return flying;
  };
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ids(i), (std::vector<std::int32_t>{21, 22, 23, 24})) << i;
  // The shots at yaw 0 and 90 strike the heroes; those at 180 and 270 burst when their time is over,
  // in launch order, into fans 30 degrees wide about their own yaw.
  ASSERT_TRUE(room.RunUntil([&] { return ids(0).size() == 6 && ids(1).size() == 6; }, 3.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ids(i), (std::vector<std::int32_t>{25, 26, 27, 28, 29, 30})) << i;
    const std::vector<float> yaws = In(i, [&] {
      std::vector<float> seen(6, -1.0f);
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->ID() >= 25 && p->ID() <= 30) seen[p->ID() - 25] = mobskills::MobSkillCast::Yaw(p->transform());
      }
      return seen;
    });
    const float expected[] = {165, 180, 195, 255, 270, 285};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(yaws[k], expected[k], 0.1f) << i << " id " << 25 + k;
  }
  EXPECT_LT(Health(0, 0), 100);
  EXPECT_LT(Health(1, 1), 100);
}

TEST_F(MobShots, ABurstingShotWithNoHeroInItsWayBurstsWhereItsTimeRunsOut) {
  const std::int32_t caster = Spawn("Burster");
  In(0, [&] {
    mobs::MobController& boss = Controller(0, caster);
    boss.SetProjectileID(20);
    // Away from both heroes.
    boss.transform().set_rotation(mobskills::MobSkillCast::YawRotation(180));
    boss.GetComponent<mobskills::MobSkillExplosionProjectile>()->CastProjectile();
  });
  // The bursting shot and its five fragments.
  EXPECT_EQ(Controller(0, caster).GetProjectileID(), 27);
  const auto shots = [&](int client) {
    return In(client, [&] {
      std::map<std::int32_t, float> yaws;
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->owner() && p->owner()->viewID() == caster) yaws[p->ID()] = mobskills::MobSkillCast::Yaw(p->transform());
      }
      return yaws;
    });
  };
  Wait(0.1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(shots(i).size(), 1u) << i;
  ASSERT_TRUE(room.RunUntil([&] { return shots(0).size() == 5 && shots(1).size() == 5; }, 4.0));
  for (int i = 0; i < 2; ++i) {
    const std::map<std::int32_t, float> fragments = shots(i);
    const float expected[] = {165, 172.5f, 180, 187.5f, 195};
    for (int k = 0; k < 5; ++k) {
      ASSERT_TRUE(fragments.contains(22 + k)) << i << " id " << 22 + k;
      EXPECT_NEAR(fragments.at(22 + k), expected[k], 0.1f) << i << " id " << 22 + k;
    }
  }
}

TEST_F(MobShots, ABurstingShotThatStrikesAHeroBurstsThereOnBothClients) {
  const std::int32_t caster = Spawn("Burster");
  const int before = Health(1, 1);
  In(0, [&] {
    Controller(0, caster).SetProjectileID(20);
    Controller(0, caster).GetComponent<mobskills::MobSkillExplosionProjectile>()->CastProjectile();
  });
  Wait(0.1);
  // Client 1 has numbered only the shot so far; its fragments come with the hit the master tells.
  EXPECT_EQ(Controller(1, caster).GetProjectileID(), 21);
  ASSERT_TRUE(room.RunUntil([&] { return Health(1, 1) < before; }, 2.0));
  EXPECT_TRUE(room.RunUntil([&] { return Controller(1, caster).GetProjectileID() == 26; }, 1.0));
  EXPECT_EQ(Controller(0, caster).GetProjectileID(), 27);
}

}  // namespace
}  // namespace mobskills_tests
