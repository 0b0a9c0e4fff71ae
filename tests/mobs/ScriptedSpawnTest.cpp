#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobSpawnerPlace.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobs/MobsNet.h"

namespace {

mobs::MobPack OnePack(int count) {
  mobs::MobPack pack;
  pack.groups.push_back(mobs::MobGroup{1.0f, "WaveMob", std::nullopt, count, 0});
  return pack;
}

// The master of two clients with a bare mob template.
class ScriptedSpawns : public testing_support::MobsNet {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        engine::TemplateRegistry::Get().Register("WaveMob", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 10;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
        });
      });
    }
  }
  int Living() {
    return f.In(0, [] {
      int n = 0;
      for (const player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) n += mob->isDead() ? 0 : 1;
      return n;
    });
  }
  void KillLiving() {
    f.In(0, [] {
      for (player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) {
        if (!mob->isDead()) mob->KillMob(engine::Vector3(0));
      }
    });
  }
};

TEST_F(ScriptedSpawns, WavesFollowEachOtherAsEachIsClearedAndTheEndTriggerRunsOnce) {
  int ends = 0;
  mobs::MobSpawner* spawner = f.In(0, [&] {
    auto& end = engine::GameObject::Create("End").AddComponent<dungeon::Trigger>();
    end.Subscribe(core::EventHandler<std::int32_t>::Bind(&ends, [e = &ends] { ++*e; }));
    auto& spawner = engine::GameObject::Create("MobSpawner").AddComponent<mobs::MobSpawner>();
    mobs::MobWave skipped{false, {OnePack(5)}};
    spawner.SetWaves({mobs::MobWave{true, {OnePack(2)}}, skipped, mobs::MobWave{true, {OnePack(3)}}});
    spawner.SetTriggers(nullptr, &end);
    return &spawner;
  });
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 2; }, 2.0));
  f.world.RunFor(1.0);
  EXPECT_EQ(Living(), 2);
  KillLiving();
  // The inactive wave is skipped.
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 3 && !f.In(0, [&] { return spawner->isSpawning(); }); }, 3.0));
  KillLiving();
  ASSERT_TRUE(f.RunUntil([&] { return ends == 1; }, 2.0));
  f.world.RunFor(1.0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Living(), 0);
}

TEST_F(ScriptedSpawns, AWaveClearedWhileStillSpawningIsNotRunAgain) {
  mobs::MobSpawner* spawner = f.In(0, [&] {
    auto& spawner = engine::GameObject::Create("MobSpawner").AddComponent<mobs::MobSpawner>();
    spawner.SetWaves({mobs::MobWave{true, {OnePack(3)}}, mobs::MobWave{true, {OnePack(1)}}});
    return &spawner;
  });
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 1; }, 1.0));
  // Its first mob dies before the second is made: the wave finishes spawning its three.
  KillLiving();
  f.world.RunFor(1.0);
  EXPECT_EQ(f.In(0, [&] { return spawner->currWawe(); }), 1);
  EXPECT_EQ(Living(), 2);
  KillLiving();
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 1 && !f.In(0, [&] { return spawner->isSpawning(); }); }, 1.0));
  EXPECT_EQ(f.In(0, [&] { return spawner->currWawe(); }), 2);
}

TEST_F(ScriptedSpawns, ASpawnPlaceFiresOnceForAHeroAndNeverInTheStartCell) {
  struct Case {
    const char* name;
    std::int32_t cellId;
    int layer;
    int spawned;
  };
  const Case cases[] = {
      {"a hero in another cell", 3, engine::PhysicsLayers::Player, 2},
      {"a hero in the start cell", 7, engine::PhysicsLayers::Player, 0},
      {"something that is no hero", 3, engine::PhysicsLayers::Mob, 0},
  };
  f.In(0, [] { engine::GameObject::Create("Director").AddComponent<dungeon::LevelBuildDirector>().set_playerSpawnCellId(7); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Living();
    f.In(0, [&] {
      auto& place = engine::GameObject::Create("Place").AddComponent<mobs::MobSpawnerPlace>();
      place.SetPack({mobs::MobGroup{1.0f, "WaveMob", std::nullopt, 2, 0}});
      place.set_cellId(c.cellId);
      engine::GameObject& visitor = engine::GameObject::Create("Visitor");
      visitor.set_layer(c.layer);
      auto& collider = visitor.AddComponent<engine::BoxCollider>();
      place.OnTriggerEnter(collider);
      place.OnTriggerEnter(collider);
    });
    f.world.RunFor(1.0);
    EXPECT_EQ(Living() - before, c.spawned);
  }
}

}  // namespace
