/*
 * Runs mob features and mob skills on two clients in one room and checks that both see the same
 * bombs, zones, mines and rays. The usual path is that client 0 spawns a networked mob, the test
 * waits until client 1 has its copy, client 0 sends an RPC or starts a cast, and the lists of both
 * clients are compared. In(i, ...) selects the client whose lists, templates and settings a block
 * works on, so set-up that both need is repeated for both. Health is read before an attack and
 * compared after it, on the client that owns the hero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "src/core/pools/PoolsManager.h"
#include "realtime/NetworkView.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/stored/FeaturesMap.h"
#include "src/mobs/BomberFeature.h"
#include "src/mobs/DefilerFeature.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobFeature.h"
#include "src/mobs/PlagueFeature.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobs/ShieldFeature.h"
#include "src/mobskills/ChannelRayController.h"
#include "src/mobskills/MobCastMultiBombs.h"
#include "src/mobskills/MobsRays.h"
#include "src/mobskills/MobCastParabolicProjectiles.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobSkillDropMine.h"
#include "src/mobskills/MobsBombs.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/skills/attackobjects/FlyingBomb.h"
#include "src/skills/attackobjects/PlagueZone.h"
#include "src/skills/projectiles/PackedFloat.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

// An elite on both clients, with its features' pooled objects registered, and a hero of each client.
class EliteFeatures : public BossRoomFixture {
 protected:
  // Templates have to exist on both clients before a spawn, since client 1 builds its own copy of
  // what client 0 instantiates. The heroes stand at (3, 0, 0) and (0, 0, 6), about 6.7 units
  // apart, and the tests aim by these spots: a blast of radius 1.5 on one does not reach the
  // other.
  EliteFeatures() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        core::WorldsData::SetWorldNumber(1);
        run::GameModeController::set_gameMode(run::GameModeType::adventure);
        scenes::RegisterMobFeatureTemplates();
        engine::TemplateRegistry::Get().Register("Elite", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>().SetType(mobs::MobType::elite);
          go.AddComponent<player::MobHealth>();
          go.AddComponent<mobs::FeaturesController>();
        });
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
      });
    }
    heroes[0] = SpawnHero(0, engine::Vector3(3.0f, 0, 0));
    heroes[1] = SpawnHero(1, engine::Vector3(0, 0, 6.0f));
  }
  // A boss-room elite with these features on both clients.
  std::int32_t SpawnElite(const std::vector<int>& features) {
    const std::int32_t id = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject("Elite", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    // The loop below dereferences the view on both clients, so it must not run before client 1 has
    // the elite. This is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        engine::GameObject& mob = room.client(i).FindView(id)->gameObject();
        mob.GetComponent<mobs::MobController>()->SetOnBoss();
        mob.GetComponent<mobs::FeaturesController>()->SetBossFeatureNumber(features);
      });
    }
    return id;
  }
  // Gives null when the client has no such view or the object lacks the component, which the death
  // test uses to see that a feature is gone. Callers that dereference the result need a live
  // object. Each client has its own copy, so one id yields a different pointer on each.
  template <class T>
  T* On(int client, std::int32_t id) {
    return In(client, [&] {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  int HeroHealth(int owner) { return On<player::PlayerHealth>(owner, heroes[owner])->health(); }
  // Looked up inside the client's context, so the two clients are counted separately. Mines that
  // lie waiting are in this list too, not just bombs in flight.
  std::size_t Bombs(int client) {
    return In(client, [] { return mobskills::MobsBombs::GetBombs().size(); });
  }
  std::size_t Zones(int client) {
    return In(client, [] { return mobskills::MobsVoids::GetVoids().size(); });
  }

  std::int32_t heroes[2] = {0, 0};
};

TEST_F(EliteFeatures, EveryClientAttachesTheGivenFeaturesInOrderAfterTheDelayAndDropsThemOnDeath) {
  // Number 1 gives the bomber and 6 the shield, while 99 has no feature. Passing 6 before 1 gives
  // the order check its point, as the bomber must still come out first.
  const std::int32_t elite = SpawnElite({6, 1, 99});
  EXPECT_FALSE(On<mobs::FeaturesController>(0, elite)->isActive());
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      const auto* features = On<mobs::FeaturesController>(i, elite);
      // A failed ASSERT leaves just the lambda, so the loop still goes on to the other client, but
      // the indexing of the list below is skipped.
      ASSERT_TRUE(features->isActive()) << i;
      // Listed in the map's order; a number without a feature adds nothing.
      ASSERT_EQ(features->features().size(), 2u) << i;
      EXPECT_NE(dynamic_cast<mobs::BomberFeature*>(features->features()[0].get()), nullptr) << i;
      EXPECT_NE(dynamic_cast<mobs::ShieldFeature*>(features->features()[1].get()), nullptr) << i;
    });
  }
  In(0, [&] {
    engine::GameObject* killer = &room.client(0).FindView(heroes[0])->gameObject();
    // 100000 against 100 health kills in one hit. It is dealt on client 0 alone, and the wait that
    // follows is for the death to show on client 1.
    On<player::MobHealth>(0, elite)->Damage(100000, -1, killer, engine::Vector3(0), false, false, nullptr);
  });
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(1, elite)->isDead(); }));
  Wait(0.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(On<mobs::FeaturesController>(i, elite)->features().empty()) << i;
    // The component itself must be gone from the object, not just its entry in the controller's
    // list.
    EXPECT_EQ(On<mobs::BomberFeature>(i, elite), nullptr) << i;
  }
}

TEST_F(EliteFeatures, AHeroWhoUnlockedNoWorldMeetsPlainElites) {
  // Set on both clients before the spawn, so the value is in place when the features are attached.
  // Feature 1 would otherwise give a bomber.
  for (int i = 0; i < 2; ++i) In(i, [] { backend::NetworkPrefs::SetInt("WorldNumber", 0); });
  const std::int32_t elite = SpawnElite({1});
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    // Being active shows that the delay is over, so an empty list means the features were withheld
    // and not that they are still to come.
    EXPECT_TRUE(On<mobs::FeaturesController>(i, elite)->isActive()) << i;
    EXPECT_TRUE(On<mobs::FeaturesController>(i, elite)->features().empty()) << i;
  }
}

TEST_F(EliteFeatures, ABombLandsOnItsMarkAndHurtsOnlyTheHeroesWithinItsRadius) {
  const std::int32_t elite = SpawnElite({1});
  Wait(0.5);
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  In(0, [&] {
    // Aimed at hero 0, at x 3 and z 0. The coordinates travel as packed integers.
    On<realtime::NetworkView>(0, elite)->RPC<&mobs::BomberFeature::SpawnBombs>(
        realtime::RpcTarget::All, skills::PackFloat(3.0f), skills::PackFloat(0.0f), std::int32_t{25});
  });
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(1) == 1u; }));
  EXPECT_EQ(Bombs(0), 1u);
  // A bomb in flight is listed but has done no harm yet, which separates the throw from the
  // landing.
  EXPECT_EQ(HeroHealth(0), before[0]);
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(0) == 0u && Bombs(1) == 0u; }, 3.0));
  Wait(0.3);
  EXPECT_LT(HeroHealth(0), before[0]);
  EXPECT_EQ(HeroHealth(1), before[1]);
  // The cooldown starts anew on every client, so a new master goes on from it.
  for (int i = 0; i < 2; ++i) EXPECT_GT(On<mobs::BomberFeature>(i, elite)->currentCd(), 1.0f) << i;
}

TEST_F(EliteFeatures, ADefilerBombHurtsNobodyButLeavesAZoneThatHurtsWhoStandsInIt) {
  const std::int32_t elite = SpawnElite({2});
  Wait(0.5);
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  In(0, [&] {
    // The two lists hold x and z values, paired by index: here one spot at (0, 6), under hero 1.
    On<realtime::NetworkView>(0, elite)->RPC<&mobs::DefilerFeature::SpawnDefilerZone>(
        realtime::RpcTarget::All, std::int32_t{7}, std::vector<std::int32_t>{skills::PackFloat(0.0f)},
        std::vector<std::int32_t>{skills::PackFloat(6.0f)});
  });
  ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == 1u && Zones(1) == 1u; }, 3.0));
  // Hit on entry, then every half second while the zone lasts.
  Wait(0.2);
  const int entered = HeroHealth(1);
  EXPECT_LT(entered, before[1]);
  // 0.6 is just over the half-second damage step, so one more hit has to fall inside this wait.
  Wait(0.6);
  EXPECT_LT(HeroHealth(1), entered);
  EXPECT_EQ(HeroHealth(0), before[0]);
  ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == 0u && Zones(1) == 0u; }, 6.0));
  // Read once both zones are gone. The full second that follows would hold two damage steps and
  // must cost nothing.
  const int after = HeroHealth(1);
  Wait(1.0);
  EXPECT_EQ(HeroHealth(1), after);
}

TEST_F(EliteFeatures, APlagueEliteLeavesAZoneForEachRangeItWalks) {
  const std::int32_t elite = SpawnElite({4});
  Wait(0.5);
  auto* plague = On<mobs::PlagueFeature>(0, elite);
  ASSERT_NE(plague, nullptr);
  const float range = plague->range();
  // Moves the elite in quarter-unit steps with an UpdateState after each, so the feature sees a
  // walk and not one jump. The division truncates: a distance of 10 gives 40 steps, and one under
  // 0.25 gives none.
  const auto walk = [&](float distance) {
    const int steps = static_cast<int>(distance / 0.25f);
    for (int s = 0; s < steps; ++s) {
      In(0, [&] {
        engine::Transform& at = plague->transform();
        at.set_position(at.position() + engine::Vector3(0.25f, 0, 0));
        plague->UpdateState(nullptr);
      });
    }
  };
  walk(0);
  // Ten updates without a move must leave nothing, so zones depend on the distance walked and not
  // on the number of updates.
  for (int s = 0; s < 10; ++s) In(0, [&] { plague->UpdateState(nullptr); });
  Wait(0.1);
  EXPECT_EQ(Zones(1), 0u);
  // Two and a half ranges pass the threshold twice, at one range and at two. The spare half leaves
  // room for the coarse steps and stays short of a third zone.
  walk(2.5f * range);
  ASSERT_TRUE(room.RunUntil([&] { return Zones(1) == 2u; }));
  EXPECT_EQ(Zones(0), 2u);
}

TEST_F(EliteFeatures, TheMasterDrawsAsManyDistinctFeaturesAsKindModeAndWorldGive) {
  using Counts = std::vector<int> core::FeaturesMap::*;
  // The inputs of one draw and the table that gives its expected size. The table is a pointer to
  // member, so the numbers come from the game data and a change of the counts there needs no
  // change here.
  struct Case {
    run::GameModeType mode;
    int world;
    mobs::MobType kind;
    Counts counts;  // nullptr: none in that mode
  };
  const Case cases[] = {
      {run::GameModeType::adventure, 0, mobs::MobType::elite, &core::FeaturesMap::eliteFeaturesCounts},
      {run::GameModeType::adventure, 4, mobs::MobType::miniboss, &core::FeaturesMap::minibossFeaturesCounts},
      {run::GameModeType::hard, 3, mobs::MobType::common, &core::FeaturesMap::eliteHardFeaturesCounts},
      {run::GameModeType::hard, 7, mobs::MobType::miniboss, &core::FeaturesMap::minibossHardFeaturesCounts},
      {run::GameModeType::time, 3, mobs::MobType::elite, nullptr},
  };
  In(0, [&] {
    const core::FeaturesMap& map = core::FeaturesMap::Get();
    core::WorldsData::SetWorldNumber(7);
    for (const Case& c : cases) {
      run::GameModeController::set_gameMode(c.mode);
      core::WorldsData::SetCurrentWorldNumber(c.world);
      const std::vector<int> drawn = mobs::FeaturesController::GetRandomFeatures(c.kind);
      // The world indexes the table from zero, so world 0 reads the first entry. The index is
      // unchecked, which means the tables must be long enough for the worlds in the cases.
      const std::size_t expected = c.counts ? static_cast<std::size_t>((map.*c.counts)[static_cast<std::size_t>(c.world)]) : 0u;
      EXPECT_EQ(drawn.size(), expected) << c.world;
      // A set drops repeats, so equal sizes mean that no number was drawn twice.
      EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << c.world;
      for (int number : drawn) EXPECT_NE(map.FindByNumber(number), nullptr) << number;
    }
  });
}

TEST_F(EliteFeatures, AMultiBombCastThrowsTheMastersLandingsOnEveryClient) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register("Bombard", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>();
        mobs::MobSkillValues values;
        values.skill = "MultiBombs";
        values.prefab = "EliteBomb";
        values.count = 3;
        values.damage = 20;
        values.radius = 1.5f;
        go.AddComponent<mobskills::MobCastMultiBombs>().SetValues(values);
      });
    });
  }
  const std::int32_t caster = In(0, [&] {
    return room.client(0)
        .InstantiateSceneObject("Bombard", engine::Vector3(3.0f, 0, 0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(caster) != nullptr; }));
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  // Client 0 alone starts the cast. Client 1 gets its three bombs over the network, so equal
  // landings below show that both use the master's spots.
  In(0, [&] { On<mobskills::MobCastMultiBombs>(0, caster)->StartCast(); });
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(1) == 3u; }));
  // Sorting makes the comparison independent of the order in which a client lists its bombs.
  const auto landings = [&](int i) {
    return In(i, [] {
      std::vector<std::pair<float, float>> at;
      for (const mobskills::MobBombData* bomb : mobskills::MobsBombs::GetBombs()) at.emplace_back(bomb->position.x, bomb->position.z);
      std::sort(at.begin(), at.end());
      return at;
    });
  };
  EXPECT_EQ(landings(0), landings(1));
  // The bound holds per axis around the caster at x 3, so it describes a square and not a circle.
  for (const auto& [x, z] : landings(0)) {
    EXPECT_LE(std::abs(x - 3.0f), 8.0f);
    EXPECT_LE(std::abs(z), 8.0f);
  }
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(0) == 0u && Bombs(1) == 0u; }, 3.0));
  // Off the mesh every bomb falls back onto the caster, beside client 0's hero.
  Wait(0.2);
  EXPECT_LT(HeroHealth(0), before[0]);
  EXPECT_EQ(HeroHealth(1), before[1]);
}

TEST_F(EliteFeatures, ParabolicBombsFallAroundATargetInReachOnEveryClientAndLeaveZones) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register("Lobber", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>();
        mobs::MobSkillValues values;
        values.skill = "ParabolicProjectiles";
        // The first boss's bomb and zone, registered from the mob data.
        values.prefab = "BossBomb";
        values.voidZone = "BossVoidZone";
        values.count = 3;
        // Reach of the cast, measured to the target. Hero 0 at 13 is refused; hero 1, at the root
        // of 10 squared plus 6 squared or about 11.7, is accepted.
        values.distance = 12;
        // Scatter of the landings around the target, as opposed to explodeRadius, the reach of
        // each blast. The checks below find 1.5 on the bombs and 2 on the zones.
        values.radius = 1;
        values.explodeRadius = 1.5f;
        values.voidZoneradius = 2;
        values.voidZoneDuration = 1;
        go.AddComponent<mobskills::MobCastParabolicProjectiles>().SetValues(values);
      });
    });
  }
  // 13 units from hero 0, 11.7 from hero 1: the bombs fly about a second.
  const std::int32_t caster = In(0, [&] {
    return room.client(0)
        .InstantiateSceneObject("Lobber", engine::Vector3(-10.0f, 0, 0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(caster) != nullptr; }));
  // Client 0's copy of either hero, including the one that client 1 owns, because the cast runs on
  // client 0.
  const auto hero = [&](int owner) { return &room.client(0).FindView(heroes[owner])->gameObject(); };
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  In(0, [&] {
    auto* skill = On<mobskills::MobCastParabolicProjectiles>(0, caster);
    skill->CastProjectiles();  // not a boss: no arena-wide cast
    skill->CastProjectiles(hero(0));
  });
  Wait(0.3);
  EXPECT_EQ(Bombs(0) + Bombs(1), 0u);
  In(0, [&] { On<mobskills::MobCastParabolicProjectiles>(0, caster)->CastProjectiles(hero(1)); });
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(1) == 1u; }));
  // The bombs leave one at a time. A tenth of a second after the first is seen there is still just
  // one, and 0.35 seconds later all three are up, before the first has finished its flight of
  // about a second.
  Wait(0.1);
  EXPECT_EQ(Bombs(1), 1u);
  Wait(0.35);
  EXPECT_EQ(Bombs(1), 3u);
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(0) == 3u; }));
  const auto landings = [&](int i) {
    return In(i, [] {
      std::vector<std::pair<float, float>> at;
      for (const mobskills::MobBombData* bomb : mobskills::MobsBombs::GetBombs()) {
        EXPECT_FLOAT_EQ(bomb->damageDistance, 1.5f);
        at.emplace_back(bomb->position.x, bomb->position.z);
      }
      std::sort(at.begin(), at.end());
      return at;
    });
  };
  EXPECT_EQ(landings(0), landings(1));
  // Landings stay within 1 of hero 1 at (0, 6) on each axis, with 0.02 to spare. Even a bomb off
  // by 1 on both axes is 1.41 away, inside the 1.5 blast.
  for (const auto& [x, z] : landings(0)) {
    EXPECT_LE(std::abs(x), 1.02f);
    EXPECT_LE(std::abs(z - 6.0f), 1.02f);
  }
  // The zones last 1 second and the bombs left less than half a second apart, so for a while all
  // three zones lie at once.
  ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == 3u && Zones(1) == 3u; }, 3.0));
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      for (const mobskills::MobVoidData* zone : mobskills::MobsVoids::GetVoids()) EXPECT_FLOAT_EQ(zone->damageDistance, 2.0f);
    });
  }
  EXPECT_LT(HeroHealth(1), before[1]);
  EXPECT_EQ(HeroHealth(0), before[0]);
  ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == 0u && Zones(1) == 0u; }, 3.0));
}

TEST_F(EliteFeatures, ABossLaysNumberedMinesThatEveryClientBlowsWhereAnyClientSawThemSetOff) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register("Miner", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>().SetBoss(true);
        mobs::MobSkillValues values;
        values.skill = "DropMine";
        // The first boss's bomb and mine, registered from the mob data.
        values.prefab = "BossBomb";
        values.minePrefab = "BossMine";
        values.count = 3;
        values.damage = 20;
        values.radius = 1.5f;
        values.dropDistance = 0.5f;
        go.AddComponent<mobskills::MobSkillDropMine>().SetValues(values);
      });
    });
    // The arena must stand on both clients before the boss is spawned. This ASSERT is outside the
    // lambda, so a failure ends the whole test.
    ASSERT_TRUE(Arena(i, 1, List(1), engine::Vector3(20.0f, 0, 0)));
  }
  const std::int32_t boss = In(0, [&] {
    return room.client(0)
        .InstantiateSceneObject("Miner", engine::Vector3(10.0f, 0, -10.0f), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(boss) != nullptr; }));
  // Dereferences the boss's component, so it must not be called once the boss is destroyed; the
  // last check goes by the bomb lists instead.
  const auto mines = [&](int i) { return On<mobskills::MobSkillDropMine>(i, boss)->liveMines(); };
  const auto listed = [&](int i) {
    return In(i, [] {
      std::vector<std::pair<float, float>> at;
      for (const mobskills::MobBombData* bomb : mobskills::MobsBombs::GetBombs()) at.emplace_back(bomb->position.x, bomb->position.z);
      std::sort(at.begin(), at.end());
      return at;
    });
  };
  // Any client may report a mine set off, but not one no bomb in flight will lay: the cast's
  // mines are not blown before they are laid.
  In(1, [&] {
    for (std::int32_t id = 0; id < 3; ++id) {
      On<realtime::NetworkView>(1, boss)->RPC<&mobskills::MobSkillDropMine::ExplodeMine>(realtime::RpcTarget::All, id);
    }
  });
  // Lets the three reports arrive before the cast. Without the pause they could come in while its
  // bombs are already in flight.
  Wait(0.5);
  In(0, [&] { On<mobskills::MobSkillDropMine>(0, boss)->CastMines(); });
  ASSERT_TRUE(room.RunUntil([&] { return mines(0) == 3u && mines(1) == 3u; }, 4.0));
  EXPECT_EQ(listed(0), listed(1));
  // Three lie: the next cast is refused.
  In(0, [&] { On<mobskills::MobSkillDropMine>(0, boss)->CastMines(); });
  Wait(2.5);
  EXPECT_EQ(mines(0), 3u);
  // Lying mines stay in the bomb list, so three here means that the refused cast threw nothing
  // either.
  EXPECT_EQ(Bombs(0), 3u);
  // One under client 1's hero, one under the boss itself.
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  const int bossHealth = On<player::MobHealth>(0, boss)->health();
  In(0, [&] {
    // Sent directly, this lays mines although a cast has just been refused. The lists pair up as
    // (0, 6), hero 1's spot, and (10, -10), the boss's own.
    On<realtime::NetworkView>(0, boss)->RPC<&mobskills::MobSkillDropMine::DropMines>(
        realtime::RpcTarget::All, std::vector<std::int32_t>{mobskills::MobSkillCast::Pack(0.0f), mobskills::MobSkillCast::Pack(10.0f)},
        std::vector<std::int32_t>{mobskills::MobSkillCast::Pack(6.0f), mobskills::MobSkillCast::Pack(-10.0f)},
        std::int32_t{100});
  });
  // Three lying and two in flight make five. Five has to be seen first, because the settled state
  // has the same counts as the one before the drop and the next wait could otherwise pass at once.
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(0) == 5u; }));
  const bool settled = room.RunUntil([&] { return mines(0) == 3u && mines(1) == 3u && Bombs(0) == 3u && Bombs(1) == 3u; }, 4.0);
  ASSERT_TRUE(settled) << mines(0) << " " << mines(1) << " " << Bombs(0) << " " << Bombs(1);
  EXPECT_EQ(listed(0), listed(1));
  EXPECT_LT(HeroHealth(1), before[1]);
  EXPECT_EQ(HeroHealth(0), before[0]);
  // The counts are back at three, so the mine under the boss went off as well, yet it cost the
  // boss nothing.
  EXPECT_EQ(On<player::MobHealth>(0, boss)->health(), bossHealth);
  // Back in its pool, it blows what it laid on every client.
  In(0, [&] { room.client(0).Destroy(*room.client(0).FindView(boss)); });
  ASSERT_TRUE(room.RunUntil([&] { return Bombs(0) == 0u && Bombs(1) == 0u; }));
}

TEST_F(EliteFeatures, ChannelledRaysWindUpThenHurtEachClientsHeroOncePerTickAndAreListedWhileTheyRun) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register("Channeler", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>();
        mobs::MobSkillValues values;
        values.skill = "ChannelRays";
        values.prefab = "BossRay";  // registered from the mob data
        values.damage = 7;
        values.damageTickTime = 0.5f;
        values.castPoint = engine::Vector3(0, 1, 0);
        go.AddComponent<mobskills::ChannelRayController>().SetValues(values);
      });
    });
  }
  const std::int32_t caster = In(0, [&] {
    return room.client(0)
        .InstantiateSceneObject("Channeler", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(caster) != nullptr; }));
  const auto rays = [&](int i) { return In(i, [] { return mobskills::MobsRays::GetRays().size(); }); };
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  // Four rays a quarter turn apart: along +x onto hero 0, along +z onto hero 1.
  In(0, [&] { On<mobskills::ChannelRayController>(0, caster)->CastRays(4, 90.0f); });
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    // During the wind-up the controller already holds its four rays while the shared list is still
    // empty. They enter that list when the wind-up ends.
    EXPECT_EQ(On<mobskills::ChannelRayController>(i, caster)->rays(), 4u) << i;
    EXPECT_EQ(rays(i), 0u) << i;
  }
  EXPECT_EQ(HeroHealth(0), before[0]);
  ASSERT_TRUE(room.RunUntil([&] { return rays(0) == 4u && rays(1) == 4u; }));
  Wait(0.1);
  // The hero's side scales the hit by the mob's coefficients.
  const int hit[2] = {HeroHealth(0), HeroHealth(1)};
  // The measured loss is the unit for the later checks, as it need not equal the 7 set above.
  const int tick = before[0] - hit[0];
  EXPECT_GT(tick, 0);
  EXPECT_EQ(before[1] - hit[1], tick);
  // With a tick time of 0.5, the first hit has fallen by 0.1 seconds into the rays, nothing is
  // added by 0.3, and by 0.7 just the tick at 0.5 has come on top. The one at 1.0 lies beyond
  // these waits.
  Wait(0.2);
  EXPECT_EQ(HeroHealth(0), hit[0]);
  Wait(0.4);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(HeroHealth(i), hit[i] - tick) << i;
  In(0, [&] { On<mobskills::ChannelRayController>(0, caster)->EndCast(); });
  ASSERT_TRUE(room.RunUntil([&] { return rays(0) == 0u && rays(1) == 0u; }));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<mobskills::ChannelRayController>(i, caster)->rays(), 0u) << i;
}

TEST_F(EliteFeatures, ABombAimedBelowTheFloorBlastsAndLeavesItsZoneOnTheFloor) {
  const int before = HeroHealth(0);
  In(0, [&] {
    // Taken from the pool and thrown by hand, with no caster and no RPC, so client 0 alone is
    // checked.
    engine::GameObject* go = core::PoolsManager::Inst("BossBomb", engine::Vector3(0, 1.5f, 0), engine::Quaternion(1, 0, 0, 0));
    skills::FlyingBomb::Throw thrown;
    // The spot is hero 0's, but five units down. A blast at that depth would be out of reach with
    // a distance of 1.5, so the hero's loss shows that the bomb went off higher up.
    thrown.endPoint = engine::Vector3(3.0f, -5.0f, 0);
    thrown.damage = 10;
    thrown.distance = 1.5f;
    thrown.voidZone = skills::VoidZoneParams{"BossVoidZone", 0, 1, 1, 2};
    // Set takes over the throw before Run starts the flight; thrown is moved from and must not be
    // used afterwards.
    go->GetComponent<skills::FlyingBomb>()->Set(std::move(thrown), nullptr);
    go->GetComponent<skills::FlyingBomb>()->Run();
  });
  ASSERT_TRUE(room.RunUntil([&] { return Zones(0) == 1u; }, 3.0));
  EXPECT_LT(HeroHealth(0), before);
  In(0, [] { EXPECT_FLOAT_EQ(mobskills::MobsVoids::GetVoids()[0]->position.y, 0.25f); });
}

TEST(EliteFeatureChoice, DrawsDistinctNumbersUpToTheCountAndTheCandidates) {
  int next = 0;
  // Replaces the random source with a running counter modulo n, which makes the draws predictable.
  const auto cycling = [&next](int n) { return (next++) % n; };
  const std::vector<int> drawn = mobs::FeaturesController::DrawFeatures({1, 2, 3, 4}, 3, cycling);
  // The counter gives 0 of 4, which picks 1 and leaves 2, 3, 4; then 1 of 3, which picks 3 and
  // leaves 2, 4; then 2 modulo 2, so 0, which picks 2. The result depends on the candidates
  // keeping their order after a pick.
  EXPECT_EQ(drawn, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(mobs::FeaturesController::DrawFeatures({5, 6}, 4, cycling).size(), 2u);
  EXPECT_TRUE(mobs::FeaturesController::DrawFeatures({5, 6}, 0, cycling).empty());
  // With no candidates the draw must not be called at all, since a modulo by zero is undefined.
  EXPECT_TRUE(mobs::FeaturesController::DrawFeatures({}, 2, cycling).empty());
}

TEST_F(EliteFeatures, ShotsBackAnswerAHerosShotsFirstHitOnlyNotItsBounce) {
  const std::int32_t elite = SpawnElite({5});
  // Attached, it first waits out its cooldown.
  Wait(3.0);
  // A hero's main shot on the master strikes the elite as it would by its hit decision.
  const auto strike = [&](skills::Projectile& shot) {
    In(0, [&] { shot.PlayerHit(elite, room.client(0).FindView(elite)->transform().position(), 0); });
  };
  const auto makeShot = [&] {
    // The shot lives in client 0's world; the caller gets a borrowed pointer and must not delete
    // it.
    return In(0, [&]() -> skills::Projectile* {
      auto& shot = engine::GameObject::Create("HeroShot").AddComponent<skills::Projectile>();
      shot.SetOwner(room.client(0).FindView(heroes[0]));
      shot.SetMainProjectile(true);
      shot.SetHitDamage(1);
      return &shot;
    });
  };
  // The elite's projectile id serves as a count of the shots fired back, and goes up by 5 per
  // answer.
  const auto shotsBack = [&] { return In(0, [&] { return On<mobs::MobController>(0, elite)->GetProjectileID(); }); };
  skills::Projectile* bouncing = makeShot();
  strike(*bouncing);
  EXPECT_EQ(shotsBack(), 5);
  // Past the cooldown, the same shot's second hit answers nothing; a fresh shot's first hit does.
  Wait(3.0);
  strike(*bouncing);
  EXPECT_EQ(shotsBack(), 5);
  // Answered without a further wait, which proves that the cooldown was over when the bounce was
  // ignored. The bounce was therefore refused for being a second hit.
  strike(*makeShot());
  EXPECT_EQ(shotsBack(), 10);
}

}  // namespace
}  // namespace mobskills_tests
