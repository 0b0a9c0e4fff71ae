/*
 * Runs scripted mob spawning on the master of a two-client room, from wave spawners and from
 * places that fire when a hero enters. SetUp registers the needed templates on both clients; the
 * tests then create a spawner or place, advance the world and compare the number of living mobs on
 * the master. Places made through CreatePlace exist on both clients, which lets the later tests
 * check creation data and the fired mark across the network. Mobs survive from one case to the
 * next, so the table tests compare differences, not totals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/Log.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobSpawnerPlace.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobs/MobsNet.h"

namespace {

// One pack with a single group of count mobs, so the expected number of living mobs can be read
// straight from the argument.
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
      // Registration runs once in each client's context, because client 1 has to build its own
      // copies of the mobs and places the master creates.
      f.In(i, [] {
        // The kinds of the third world's ambushes too, as its spawn list names them.
        std::vector<std::string> kinds{"WaveMob"};
        // The world index counts from zero, so 2 is the third world.
        for (const core::MobsAmbush& ambush : core::MobsSpawnLists::Get().ForWorld(2)->ambushes) {
          for (const mobs::MobGroup& group : ambush.pack) kinds.push_back(group.prefab);
        }
        for (const std::string& name : kinds) {
          engine::TemplateRegistry::Get().Register(name, [](engine::GameObject& go) {
            go.AddComponent<player::PlayerParams>().maxHp.baseValue = 10;
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<mobs::MobController>();
            go.AddComponent<player::MobHealth>();
          });
        }
        mobs::MobSpawnerPlace::RegisterTemplate();
      });
    }
  }
  // Counts in the master's scene and leaves out dead mobs, whose objects may still be there after
  // KillLiving.
  int Living() {
    return f.In(0, [] {
      int n = 0;
      for (const player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) n += mob->isDead() ? 0 : 1;
      return n;
    });
  }
  // A hero's collider touching client i's copy of the place.
  void Touch(int i, std::int32_t placeId) {
    f.In(i, [placeId] {
      // The view is used without a null check, so client i must already have its copy of the place
      // when this is called.
      auto* place = realtime::RealtimeClient::Get().FindView(placeId)->GetComponent<mobs::MobSpawnerPlace>();
      engine::GameObject& hero = engine::GameObject::Create("Hero");
      hero.set_layer(engine::PhysicsLayers::Player);
      // The trigger callback is called directly, so no movement or physics step is needed; what
      // the callback starts still needs the world to run.
      place->OnTriggerEnter(hero.AddComponent<engine::BoxCollider>());
    });
  }
  // Returns as soon as the master has the place. Client 1 receives it later, so a test that looks
  // there has to run the world first.
  std::int32_t CreatePlace(engine::ValueArray data) {
    return f.In(0, [&] {
      engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(
          mobs::MobSpawnerPlace::kTemplate, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), std::move(data));
      return go->GetComponent<realtime::NetworkView>()->viewID();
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
    // Five mobs match no total the test expects, so this wave would show up if it ran.
    mobs::MobWave skipped{false, {OnePack(5)}};
    spawner.SetWaves({mobs::MobWave{true, {OnePack(2)}}, skipped, mobs::MobWave{true, {OnePack(3)}}});
    // With no start trigger given, the first wave begins by itself.
    spawner.SetTriggers(nullptr, &end);
    return &spawner;
  });
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 2; }, 2.0));
  // While the first two mobs live, the next wave must hold back, so the total stays at 2 for a
  // full second.
  f.world.RunFor(1.0);
  EXPECT_EQ(Living(), 2);
  KillLiving();
  // The inactive wave is skipped.
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 3 && !f.In(0, [&] { return spawner->isSpawning(); }); }, 3.0));
  // The wait above also requires that spawning has stopped; a mob made after this kill would
  // survive it and the last wave would not be cleared.
  KillLiving();
  ASSERT_TRUE(f.RunUntil([&] { return ends == 1; }, 2.0));
  // The extra second gives a second run of the end trigger time to show up in the counter.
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
  // Mobs of a wave appear one after another, so the wait can stop at the moment when just one of
  // the three exists.
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 1; }, 1.0));
  // Its first mob dies before the second is made: the wave finishes spawning its three.
  KillLiving();
  f.world.RunFor(1.0);
  // The counter stands at 1 once the first wave has started. Killing its first mob leaves no one
  // alive for a moment, yet the two mobs that follow belong to the same wave: 3 made, 1 killed, 2
  // living.
  EXPECT_EQ(f.In(0, [&] { return spawner->currWawe(); }), 1);
  EXPECT_EQ(Living(), 2);
  KillLiving();
  ASSERT_TRUE(f.RunUntil([&] { return Living() == 1 && !f.In(0, [&] { return spawner->isSpawning(); }); }, 1.0));
  // Clearing the remaining two lets the second wave start, which moves the counter from 1 to 2 and
  // brings its single mob.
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
    // Mobs from earlier cases are still alive: the first case goes from 0 to 2, so the later ones
    // start at 2 and must add nothing.
    const int before = Living();
    f.In(0, [&] {
      auto& place = engine::GameObject::Create("Place").AddComponent<mobs::MobSpawnerPlace>();
      place.SetPack({mobs::MobGroup{1.0f, "WaveMob", std::nullopt, 2, 0}});
      place.set_cellId(c.cellId);
      engine::GameObject& visitor = engine::GameObject::Create("Visitor");
      visitor.set_layer(c.layer);
      auto& collider = visitor.AddComponent<engine::BoxCollider>();
      place.OnTriggerEnter(collider);
      // The same collider enters twice; a place that fired again would give 4 mobs instead of 2.
      place.OnTriggerEnter(collider);
    });
    f.world.RunFor(1.0);
    EXPECT_EQ(Living() - before, c.spawned);
  }
}

// A level's place from its creation data: the spawn list's ambush by index, on every client. Data
// that names no ambush is logged and the place drops nothing.
TEST_F(ScriptedSpawns, APlaceTakesItsAmbushFromItsCreationDataAndDropsNothingOnBadData) {
  struct Case {
    const char* name;
    engine::ValueArray data;
    int spawned;
  };
  const Case cases[] = {
      {"the third world's first ambush", {3, 1, std::string("World2Mobs"), 0, 8.0f, 8.0f}, 3},
      {"an ambush the list lacks", {3, 1, std::string("World2Mobs"), 2, 8.0f, 8.0f}, 0},
      {"a list that does not exist", {3, 1, std::string("NoList"), 0, 8.0f, 8.0f}, 0},
      {"a size of zero", {3, 1, std::string("World2Mobs"), 0, 0.0f, 8.0f}, 0},
      {"too short", {3, 1}, 0},
  };
  std::vector<std::string> errors;
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error && m.message.find("MobSpawnerPlace") != std::string::npos) errors.emplace_back(m.message);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    const int before = Living();
    const std::int32_t id = CreatePlace(c.data);
    // Waiting for client 1's copy lets the creation data be read there too before the errors are
    // checked.
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return realtime::RealtimeClient::Get().FindView(id) != nullptr; }); }));
    // An error is expected exactly when the case drops nothing, so good data must also stay silent
    // in the log.
    EXPECT_EQ(errors.empty(), c.spawned > 0);
    Touch(0, id);
    f.world.RunFor(1.0);
    EXPECT_EQ(Living() - before, c.spawned);
  }
  engine::Log::RemoveListener(listener);
}

// The master tells the others that a place has fired; the same word from another player is refused.
TEST_F(ScriptedSpawns, OnlyTheMasterMarksAPlaceAsFired) {
  const std::int32_t fired = CreatePlace({3, 1, std::string("World2Mobs"), 0, 8.0f, 8.0f});
  const std::int32_t armed = CreatePlace({4, 1, std::string("World2Mobs"), 1, 8.0f, 8.0f});
  const auto spawned = [&](int i, std::int32_t id) {
    return f.In(i, [id] { return realtime::RealtimeClient::Get().FindView(id)->GetComponent<mobs::MobSpawnerPlace>()->isSpawned(); });
  };
  // The place created last is the one waited for; from here on both are looked up on client 1
  // without a null check.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return realtime::RealtimeClient::Get().FindView(armed) != nullptr; }); }));
  Touch(0, fired);
  ASSERT_TRUE(f.RunUntil([&] { return spawned(1, fired); }, 2.0));
  // Sent from client 1, Others reaches the master, whose copy must ignore a mark that does not
  // come from the master itself.
  f.In(1, [armed] {
    realtime::RealtimeClient::Get().FindView(armed)->RPC<&mobs::MobSpawnerPlace::SetSpawnedRPC>(realtime::RpcTarget::Others);
  });
  f.world.RunFor(1.0);
  EXPECT_FALSE(spawned(0, armed));
  const int before = Living();
  // The refused mark must leave the place usable: a hero's touch on the master still brings the
  // three mobs of the second ambush.
  Touch(0, armed);
  f.world.RunFor(1.0);
  EXPECT_EQ(Living() - before, 3);
}

}  // namespace
