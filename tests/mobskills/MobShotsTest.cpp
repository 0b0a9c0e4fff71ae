#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/core/data/CastProjectileData.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobskills/MobCastProjectiles.h"
#include "src/mobskills/MobCastScatterProjectile.h"
#include "src/mobskills/MobCastScatterProjectiles.h"
#include "src/mobskills/MobCastScatterProjectilesQueue.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobSkillCastProjectileShape.h"
#include "src/mobskills/MobMeteor.h"
#include "src/mobskills/MobSkillExplosionProjectile.h"
#include "src/mobskills/MobSkillMeteor.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/scenes/RunTemplates.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileShape.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

// The shipped mob shots as the game registers them, an archer, a golem boss and casters of the boss
// skills that fire them, and a hero of each client: client 1's straight ahead of the casters (yaw 0),
// client 0's at their right (yaw 90).
class MobShots : public BossRoomFixture {
 protected:
  MobShots() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        scenes::RegisterProjectileTemplates();
        scenes::RegisterMobFeatureTemplates();
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Archer", [](engine::GameObject& go) { Body(go, "SkeletonArrow", false); });
        mobs::MobSkillValues spray;
        spray.count = 1;
        spray.damage = 12;
        // Straight ahead.
        spray.maxAngle = 0;
        Kind<mobskills::MobCastProjectiles>("Golem", "GolemRock", true, spray);
        mobs::MobSkillValues scatter;
        scatter.mainProjectilesCount = 4;
        scatter.count = 3;
        scatter.spreadAngle = 30;
        Kind<mobskills::MobCastScatterProjectiles>("Scatterer", "SkeletonArrow", false, scatter);
        mobs::MobSkillValues single;
        single.count = 5;
        single.spreadAngle = 30;
        Kind<mobskills::MobCastScatterProjectile>("SingleScatterer", "SkeletonArrow", false, single);
        mobs::MobSkillValues queue;
        queue.mainProjectilesCount = 2;
        queue.mainProjectileCastDelay = 0.5f;
        queue.count = 3;
        queue.spreadAngle = 30;
        Kind<mobskills::MobCastScatterProjectilesQueue>("QueueScatterer", "SkeletonArrow", false, queue);
        queue.mainProjectilesCount = 4;
        queue.mainProjectileCastDelay = 0.2f;
        queue.mainProjectileSpreadAngle = 40;
        Kind<mobskills::MobCastScatterProjectilesQueue>("SpreadQueueScatterer", "SkeletonArrow", false, queue);
        mobs::MobSkillValues shape;
        // The shipped cross: four bodies on each axis, 0.5 and 1 times the radius out.
        shape.projectiles = {"ShapeCross"};
        shape.damage = 10;
        shape.radius = 3;
        shape.appearDelay = 0.05f;
        shape.lifetime = 2;
        shape.velosity = 6;
        Kind<mobskills::MobSkillCastProjectileShape>("Shaper", "SkeletonArrow", false, shape);
        mobs::MobSkillValues meteor;
        // The shipped boss meteor's templates.
        meteor.zoneFxPrefab = "BossMeteorZone";
        meteor.meteorPrefab = "BossMeteor";
        meteor.damage = 20;
        meteor.meteorDropTime = 1;
        meteor.damageRadius = 2;
        Kind<mobskills::MobSkillMeteor>("MeteorBoss", "GolemRock", true, meteor);
        Kind<mobskills::MobSkillMeteor>("MeteorMob", "GolemRock", false, meteor);
        mobs::MobSkillValues burst;
        burst.count = 5;
        burst.spreadAngle = 30;
        Kind<mobskills::MobSkillExplosionProjectile>("Burster", "GolemRock", true, burst);
      });
    }
    heroes[0] = SpawnHero(0, engine::Vector3(8, 0, 0));
    heroes[1] = SpawnHero(1, engine::Vector3(0, 0, 6));
  }
  // A caster kind firing shot that carries the skill with these values.
  template <class Skill>
  static void Kind(const char* name, const char* shot, bool boss, const mobs::MobSkillValues& values) {
    engine::TemplateRegistry::Get().Register(name, [shot, boss, values](engine::GameObject& go) {
      Body(go, shot, boss);
      go.AddComponent<Skill>().SetValues(values);
    });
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
  // The yaws of this caster's shots in flight on a client, by id.
  std::map<std::int32_t, float> Yaws(int client, std::int32_t caster) {
    return In(client, [&] {
      std::map<std::int32_t, float> yaws;
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->owner() && p->owner()->viewID() == caster) yaws[p->ID()] = mobskills::MobSkillCast::Yaw(p->transform());
      }
      return yaws;
    });
  }
  // The drawn width of this caster's shots in flight on a client, by id.
  std::map<std::int32_t, float> Widths(int client, std::int32_t caster) {
    return In(client, [&] {
      std::map<std::int32_t, float> widths;
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->owner() && p->owner()->viewID() == caster) widths[p->ID()] = Width(*p);
      }
      return widths;
    });
  }
  static float Width(const skills::Projectile& shot) { return shot.GetComponent<engine::MeshShape>()->size().x; }
  int Health(int client, int owner) {
    return In(client, [&] { return room.client(client).FindView(heroes[owner])->GetComponent<player::PlayerHealth>()->health(); });
  }
  // What one hit of damage from the caster takes from a hero, scaled by the caster's level: measured
  // on the hero of the owning client, which takes it.
  int OneHit(int owner, std::int32_t caster, int damage) {
    const int before = Health(owner, owner);
    In(owner, [&] {
      room.client(owner).FindView(heroes[owner])->GetComponent<player::PlayerHealth>()->Damage(
          damage, -1, &room.client(owner).FindView(caster)->gameObject(), engine::Vector3(0), false, false, nullptr);
    });
    return before - Health(owner, owner);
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

TEST_F(MobShots, ASingleShotAndAQueueOfShotsBurstAlikeOnBothClients) {
  const struct {
    const char* kind;
    void (*cast)(mobs::MobController&);
    std::int32_t counter;
    std::map<std::int32_t, float> splinters;
  } cases[] = {
      // One main shot, then five splinters.
      {"SingleScatterer",
       [](mobs::MobController& mob) { mob.GetComponent<mobskills::MobCastScatterProjectile>()->CastProjectile(); }, 27,
       {{22, 210}, {23, 217.5f}, {24, 225}, {25, 232.5f}, {26, 240}}},
      // Two main shots half a second apart, three splinters of each, the second fan numbered after the first.
      {"QueueScatterer",
       [](mobs::MobController& mob) { mob.GetComponent<mobskills::MobCastScatterProjectilesQueue>()->CastProjectiles(); },
       29, {{23, 210}, {24, 225}, {25, 240}, {26, 210}, {27, 225}, {28, 240}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::int32_t caster = Spawn(c.kind);
    In(0, [&] {
      mobs::MobController& mob = Controller(0, caster);
      mob.SetProjectileID(20);
      // Away from both heroes.
      mob.transform().set_rotation(mobskills::MobSkillCast::YawRotation(225));
      c.cast(mob);
    });
    EXPECT_EQ(Controller(0, caster).GetProjectileID(), c.counter);
    const auto shots = [&](int client) { return Yaws(client, caster); };
    Wait(0.1);
    float mainWidth[2] = {0, 0};
    engine::Ref<skills::Projectile> mainCopy[2];
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(shots(i).size(), 1u) << i;
      EXPECT_NEAR(shots(i)[21], 225, 0.1f) << i;
      mainWidth[i] = Widths(i, caster)[21];
      In(i, [&] {
        for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
          if (p->isRunning() && p->ID() == 21) mainCopy[i] = p;
        }
      });
    }
    ASSERT_TRUE(room.RunUntil([&] { return shots(0).size() == c.splinters.size() && shots(1).size() == c.splinters.size(); }, 5.0));
    for (int i = 0; i < 2; ++i) {
      const std::map<std::int32_t, float> seen = shots(i);
      const std::map<std::int32_t, float> widths = Widths(i, caster);
      for (const auto& [id, yaw] : c.splinters) {
        ASSERT_TRUE(seen.contains(id)) << i << " id " << id;
        EXPECT_NEAR(seen.at(id), yaw, 0.1f) << i << " id " << id;
        // The main shot is drawn larger than the splinters of its own template.
        EXPECT_NEAR(mainWidth[i], widths.at(id) * 1.2f, 1e-4f) << i << " id " << id;
      }
    }
    // Back in its pool (or already taken by a splinter), the main copy is drawn at its own size again.
    Wait(0.6);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(mainCopy[i]) << i;
      EXPECT_NEAR(Width(*mainCopy[i]) * 1.2f, mainWidth[i], 1e-4f) << i;
    }
    In(0, [&] { room.client(0).Destroy(*room.client(0).FindView(caster)); });
    Wait(0.5);
  }
}

TEST_F(MobShots, AQueuesMainShotsKeepTheirSpreadAndFlyTheSameWaysOnBothClients) {
  // The clients' own generators are not in step.
  In(1, [] { engine::Random::InitState(99); });
  const std::int32_t caster = Spawn("SpreadQueueScatterer");
  In(0, [&] {
    mobs::MobController& mob = Controller(0, caster);
    mob.SetProjectileID(20);
    mob.transform().set_rotation(mobskills::MobSkillCast::YawRotation(225));
    mob.GetComponent<mobskills::MobCastScatterProjectilesQueue>()->CastProjectiles();
  });
  // The main shots are 21 to 24; each yaw is taken when the shot is first seen.
  std::map<std::int32_t, float> mains[2];
  ASSERT_TRUE(room.RunUntil(
      [&] {
        for (int i = 0; i < 2; ++i) {
          for (const auto& [id, yaw] : Yaws(i, caster)) {
            if (id <= 24) mains[i].emplace(id, yaw);
          }
        }
        return mains[0].size() == 4 && mains[1].size() == 4;
      },
      3.0));
  bool turned = false;
  for (const auto& [id, yaw] : mains[0]) {
    EXPECT_NEAR(mains[1][id], yaw, 0.1f) << "id " << id;
    EXPECT_LE(std::abs(yaw - 225), 20.1f) << "id " << id;
    turned = turned || std::abs(yaw - 225) > 0.5f;
  }
  EXPECT_TRUE(turned);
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
  const auto shots = [&](int client) { return Yaws(client, caster); };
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

TEST_F(MobShots, AShapeVolleyFliesAlikeOnBothClientsAndSpendsTheBodiesThatStrikeAHero) {
  const std::int32_t caster = Spawn("Shaper");
  const auto shown = [&](int client) {
    return In(client, [&] {
      std::size_t bodies = 0;
      for (skills::ProjectileShape* shape : engine::FindObjectsOfType<skills::ProjectileShape>()) bodies += shape->ShownBodies().size();
      return bodies;
    });
  };
  const auto dangers = [&](int client) { return In(client, [] { return mobskills::MobsProjectiles::GetProjectiles().size(); }); };
  const int hit = OneHit(1, caster, 10);
  ASSERT_GT(hit, 0);
  const int before = Health(1, 1);
  // Straight at client 1's hero, six units ahead.
  In(0, [&] { Controller(0, caster).GetComponent<mobskills::MobSkillCastProjectileShape>()->CastProjectiles(); });
  Wait(0.6);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(dangers(i), 8u) << i;
    EXPECT_EQ(shown(i), 8u) << i;
  }
  // The four bodies on the line of flight pass through the hero and are spent; the four across it fly on.
  ASSERT_TRUE(room.RunUntil([&] { return shown(0) == 4 && shown(1) == 4; }, 1.5));
  EXPECT_TRUE(room.RunUntil([&] { return Health(0, 1) == before - 4 * hit; }, 1.0));
  EXPECT_EQ(Health(1, 1), before - 4 * hit);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Health(i, 0), 100) << i;
  // Back in its pool when its time is over, its dangers gone with it.
  ASSERT_TRUE(room.RunUntil([&] { return shown(0) == 0 && shown(1) == 0; }, 3.0));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(dangers(i), 0u) << i;
  EXPECT_EQ(Health(1, 1), before - 4 * hit);
}

TEST_F(MobShots, AShapeVolleyWithAnUnknownShapeNumberThrowsNothing) {
  const std::int32_t caster = Spawn("Shaper");
  In(1, [&] { Controller(1, caster).GetComponent<mobskills::MobSkillCastProjectileShape>()->CastProjectileShape(1, 10); });
  Wait(0.5);
  EXPECT_TRUE(In(1, [] { return engine::FindObjectsOfType<skills::ProjectileShape>().empty(); }));
}

TEST_F(MobShots, ABossesMeteorsFallTogetherOnBothClientsAndBlastTheHeroesUnderThem) {
  const struct {
    const char* kind;
    std::size_t meteors;
    int hits;
  } cases[] = {
      {"MeteorBoss", 3, 1},
      // Only a boss sends its points.
      {"MeteorMob", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::int32_t caster = Spawn(c.kind);
    const int hurt = c.hits * OneHit(0, caster, 20);
    ASSERT_EQ(c.hits * OneHit(1, caster, 20), hurt);
    const int before[2] = {Health(0, 0), Health(1, 1)};
    const auto falling = [&](int client) {
      return In(client, [&] {
        std::vector<engine::Vector3> ends;
        for (mobskills::MobMeteor* m : engine::FindObjectsOfType<mobskills::MobMeteor>()) {
          if (m->gameObject().activeSelf() && !m->hasLanded()) ends.push_back(m->transform().position());
        }
        return ends;
      });
    };
    // On each hero and one well away from both.
    const std::vector<engine::Vector3> points{{0, 0, 6}, {8, 0, 0}, {-8, 0, -8}};
    In(0, [&] { Controller(0, caster).GetComponent<mobskills::MobSkillMeteor>()->CastMeteor(points); });
    Wait(0.3);
    for (int i = 0; i < 2; ++i) {
      const std::vector<engine::Vector3> ends = falling(i);
      ASSERT_EQ(ends.size(), c.meteors) << i;
      // Still high above their points, which are marked on the floor.
      for (const engine::Vector3& at : ends) EXPECT_GT(at.y, 10.0f) << i;
      const std::size_t zones = In(i, [] {
        std::size_t marked = 0;
        engine::Current().world().ForEachObject([&](engine::GameObject& go) {
          if (go.activeInHierarchy() && go.name().starts_with("BossMeteorZone")) {
            ++marked;
            EXPECT_NEAR(go.transform().position().y, mobskills::MobSkillMeteor::kGroundHeight, 1e-3f);
          }
        });
        return marked;
      });
      EXPECT_EQ(zones, c.meteors) << i;
    }
    Wait(1.2);
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(falling(i).empty()) << i;
      EXPECT_EQ(Health(i, 0), before[0] - hurt) << i;
      EXPECT_EQ(Health(i, 1), before[1] - hurt) << i;
    }
    In(0, [&] { room.client(0).Destroy(*room.client(0).FindView(caster)); });
    Wait(0.5);
  }
}

}  // namespace
}  // namespace mobskills_tests
