#include <gtest/gtest.h>

#include <cstdint>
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
// hero of each client: client 1's straight ahead of the casters, client 0's off to their side.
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

}  // namespace
}  // namespace mobskills_tests
