/*
 * Loads the training scene in an offline room and checks that its spawner keeps the spawn points
 * filled with mobs. The fixture waits until the points hold living mobs, so a test body starts
 * from a full scene. The tests then kill mobs through one shared helper, advance the world's time
 * and read the spawner's own point list to see what came back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Quat.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/mobs/MobController.h"
#include "src/modes/training/TrainingModeLevelController.h"
#include "src/modes/training/TrainingModeMobsSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

using modes::TrainingModeLevelController;
using modes::TrainingModeMobsSpawner;

// The "TrainingMode" scene in an offline room of its own, as the menu's start leaves it.
class TrainingMode : public ::testing::Test {
 protected:
  // The scenes are registered before one is loaded by name, and the room is entered before the
  // load, so the spawner starts up inside a room. A wait that runs out is fatal here, and the test
  // body is then skipped.
  void SetUp() override {
    scenes::RegisterScenes(world.client(0));
    engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;  // as a login leaves it
    engine::Screen::SetSize(1280, 720);
    backend::NetworkPrefs::SetInt("TutorialPassed", 1);
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("TrainingMode");
    ASSERT_TRUE(world.RunUntil([&] { return client.inRoom(); }, 2.0));
    engine::SceneManager::Get().LoadScene("TrainingMode");
    // Spawner() is asked first because AllPointsHaveMobs dereferences it, and the object may not
    // exist during the first steps.
    ASSERT_TRUE(world.RunUntil([&] { return Spawner() && AllPointsHaveMobs(); }, 5.0));
  }

  TrainingModeMobsSpawner* Spawner() const {
    engine::GameObject* go = engine::GameObject::Find("TrainingModeMobsSpawner");
    return go ? go->GetComponent<TrainingModeMobsSpawner>() : nullptr;
  }
  // An empty point list also gives true, which is why the first test asserts that the list is not
  // empty.
  bool AllPointsHaveMobs() const {
    for (const auto& point : Spawner()->spawnPoints()) {
      if (!point.mobHealth || point.mobHealth->isDead()) return false;
    }
    return true;
  }
  player::MobHealth* MobAt(std::size_t index) const { return Spawner()->spawnPoints().at(index).mobHealth.get(); }
  // Exact float comparison works because 15 and 30 have exact float values. Without a match the
  // failure is recorded but not fatal, and the caller goes on with point 0.
  std::size_t PointWithRespawn(float seconds) const {
    const auto& points = Spawner()->spawnPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (points[i].respawnTime == seconds) return i;
    }
    ADD_FAILURE() << "no point comes back after " << seconds << " s";
    return 0;
  }
  // The death is checked one step after the kill. A failed ASSERT leaves only this helper, not the
  // test that called it.
  void Kill(player::MobHealth& mob) {
    mob.KillMob(engine::Vector3(0));
    world.Step();
    ASSERT_TRUE(mob.isDead());
  }
  std::size_t LivingMobs() const {
    std::size_t living = 0;
    // Counts across the scene, not just the point list, so a stray or doubled mob changes the
    // total.
    for (const player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) living += mob->isDead() ? 0 : 1;
    return living;
  }

  testing_support::TestWorld world{1};
  // Declared after the world it refers to, so it is destroyed first.
  engine::ContextScope scope{world.client(0)};
};

TEST_F(TrainingMode, TheSceneMarksTheRunAndStandsAMobAtEveryPoint) {
  ASSERT_NE(TrainingModeLevelController::Get(), nullptr);
  ASSERT_TRUE(world.RunUntil([] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }, 10.0)) << "no hero";
  EXPECT_NE(engine::SceneManager::Get().GetSceneByName(TrainingModeLevelController::kLevelScene), nullptr);
  const auto& points = Spawner()->spawnPoints();
  ASSERT_FALSE(points.empty());
  for (const auto& point : points) {
    EXPECT_FALSE(point.point->activeSelf()) << point.mob << ": the marker hides";
    const engine::Vector3 offset = point.mobHealth->transform().position() - point.point->transform().position();
    EXPECT_LT(glm::length(offset), 0.5f) << point.mob;
    const auto* mob = mobs::MobController::GetMobController(&point.mobHealth->gameObject());
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->MobPrefab(), point.mob);
  }
  EXPECT_EQ(LivingMobs(), points.size());
}

// Three deaths, three returns, each respawnTime after its death; a point of another time keeps its own.
TEST_F(TrainingMode, AMobComesBackRespawnTimeAfterEachDeath) {
  const std::size_t quick = PointWithRespawn(15.0f);
  const std::size_t slow = PointWithRespawn(30.0f);
  // Killed once, just before the first quick death: at about 15.5 s only the quick point is back,
  // and 15 s later, at about 30.5 s, this one must be too.
  Kill(*MobAt(slow));
  for (int death = 0; death < 3; ++death) {
    player::MobHealth* before = MobAt(quick);
    ASSERT_NE(before, nullptr);
    Kill(*before);
    EXPECT_EQ(MobAt(quick), nullptr) << "death " << death;
    // 14.5 s and then 1 s more bracket the 15 s return with half a second on either side.
    world.RunFor(14.5);
    EXPECT_EQ(MobAt(quick), nullptr) << "back too early after death " << death;
    world.RunFor(1.0);
    ASSERT_NE(MobAt(quick), nullptr) << "not back after death " << death;
    EXPECT_FALSE(MobAt(quick)->isDead());
    if (death == 0) {
      EXPECT_EQ(MobAt(slow), nullptr) << "the 30 s point came back with the 15 s one";
      world.RunFor(15.0);
      ASSERT_NE(MobAt(slow), nullptr) << "the 30 s point never came back";
    }
  }
  EXPECT_EQ(LivingMobs(), Spawner()->spawnPoints().size());
}

TEST_F(TrainingMode, AMobOfNoPointStaysDead) {
  const std::size_t before = LivingMobs();
  player::MobHealth* stray = Spawner()->SpawnMob("SkeletonMob", std::nullopt, engine::Vector3(0, 0, -10), engine::Quat::identity(), 1);
  ASSERT_NE(stray, nullptr);
  EXPECT_EQ(LivingMobs(), before + 1);
  Kill(*stray);
  // Longer than both the 15 s and the 30 s return, so a wrongly scheduled mob would have shown up
  // by now.
  world.RunFor(40.0);
  EXPECT_EQ(LivingMobs(), before) << "a mob of no point came back";
  EXPECT_TRUE(AllPointsHaveMobs());
}

}  // namespace
