/*
 * Runs one behaviour tree task at a time against a live boss fight in a two-client room and checks
 * the status the task ends with. FightWith builds arena 1 on both clients, lets the heroes summon
 * the boss and adds extra mobs; RunOnMaster then wraps a task's JSON in a one-node tree and starts
 * it on the master. Status and Kill act on that same client, since the tree and the mob count that
 * the tests compare live there. The fight has to exist before the tree starts, because the tasks
 * look at the mobs of the running fight.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "src/mobai/MobTasks.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/mobskills/BossArena.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::bt::TaskStatus;

// Arena 1 on both clients, its fight started by both heroes at the summon point: the boss, and
// adds from the arena beside it; a tree of one node ticking on the master.
class BossPhaseTasks : public BossRoomFixture {
 protected:
  // The count includes the boss, so FightWith(1) is the boss alone and FightWith(2) is the boss
  // and one add. Afterwards fightMobs holds the boss's view id first and the adds behind it, so
  // back() is the newest add whenever there is one.
  void FightWith(int mobs) {
    ASSERT_TRUE(Arena(0, 1, List(2, 2)));
    // The master's choice of boss travels as a room property. Client 1 builds its arena after that
    // key has arrived, so that both arenas stand for the same boss.
    ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
    ASSERT_TRUE(Arena(1, 1, List(2, 2)));
    const engine::Vector3 aside(-10, 0, 0);
    const engine::Vector3 summonPoint(mobskills::BossArena::kSummonOffset, 0, 0);
    const std::int32_t heroes[2] = {SpawnHero(0, aside), SpawnHero(1, aside)};
    MoveHero(0, heroes[0], summonPoint);
    MoveHero(1, heroes[1], summonPoint);
    ASSERT_TRUE(room.RunUntil([&] { return BossesOf(1, 1).size() == 1; }, 5.0));
    fightMobs = BossesOf(0, 1);
    // Starts at 1 because the summoned boss is already counted. Adds stand 2 apart: the first at x
    // = -10 + 2 = -8, the next at -6.
    for (int m = 1; m < mobs; ++m) {
      const std::int32_t id = In(0, [&] {
        engine::GameObject* mob = mobskills::BossSpawner::GetBossSpawner(1)->SpawnMob(
            "BossC", engine::Vector3(-10.0f + 2.0f * static_cast<float>(m), 0, 0), engine::Quaternion(1, 0, 0, 0), 1);
        return mob ? mob->GetComponent<realtime::NetworkView>()->viewID() : 0;
      });
      ASSERT_NE(id, 0);
      fightMobs.push_back(id);
    }
    EXPECT_EQ(In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetMobsCount(); }), mobs);
  }
  // May be called again within a test: it makes a new host object and points tree at it, so Status
  // then reports the newest tree and no longer the one before.
  void RunOnMaster(const std::string& node) {
    mobai::MobTasks::Register();
    // Without a restart the finished tree keeps its last status, which lets a test look some time
    // after the task has ended.
    const engine::Json document = engine::Json::parse(R"({"restartWhenComplete": false, "root": )" + node + "}");
    assets.push_back(std::make_unique<engine::bt::TreeAsset>(
        engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>()));
    In(0, [&] {
      tree = &engine::GameObject::Create("phaseTaskHost").AddComponent<engine::bt::BehaviourTree>();
      tree->SetAsset(*assets.back());
      tree->EnableTree();
    });
  }
  TaskStatus Status() {
    return In(0, [&] { return tree->lastStatus(); });
  }
  // Goes through the master's copy of the mob and does nothing when that client has no view with
  // the id.
  void Kill(std::int32_t id) {
    In(0, [&] {
      if (realtime::NetworkView* view = room.client(0).FindView(id)) view->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0));
    });
  }

  // Held through pointers so that an asset's address does not move when a later RunOnMaster call
  // appends another one.
  std::vector<std::unique_ptr<engine::bt::TreeAsset>> assets;
  engine::bt::BehaviourTree* tree = nullptr;
  std::vector<std::int32_t> fightMobs;
};

TEST_F(BossPhaseTasks, TheWaitForTheAddsEndsAtOnceAloneAndAtTwentySecondsWithAddsLeft) {
  FightWith(2);
  // No waitingTime is given, so the default applies. The two looks fall at 19.5 s and at 19.5 +
  // 0.6 = 20.1 s, on either side of 20 s.
  RunOnMaster(R"({"task": "BossWaitForKillAllMobs"})");
  Wait(19.5);
  EXPECT_EQ(Status(), TaskStatus::Running) << "an add lives and the default 20 s are not over";
  Wait(0.6);
  EXPECT_EQ(Status(), TaskStatus::Success);
  EXPECT_EQ(In(0, [] { return mobskills::BossSpawner::GetBossSpawner(1)->GetMobsCount(); }), 2) << "the add still lives";
}

TEST_F(BossPhaseTasks, TheWaitForTheAddsEndsOnTheFirstUpdateWithOnlyTheBossOrOnceTheLastAddDies) {
  struct Case {
    const char* what;
    int mobs;
    double killAddAfter;  // < 0: no kill
    double checkAfter;
  };
  // The order matters: the second case goes on in the arena and with the boss that the first one
  // set up, and its add brings the fight to two mobs. It could not build arena 1 anew, as a number
  // already in use is refused.
  const Case cases[] = {
      {"only the boss", 1, -1, 1.0 / 30.0},
      {"the add dies 3 s in", 2, 3.0, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.mobs == 1) {
      FightWith(1);
    } else {
      // The arena of the case before, with its boss, gets an add.
      const std::int32_t add = In(0, [&] {
        engine::GameObject* mob = mobskills::BossSpawner::GetBossSpawner(1)->SpawnMob(
            "BossD", engine::Vector3(-6.0f, 0, 0), engine::Quaternion(1, 0, 0, 0), 1);
        return mob ? mob->GetComponent<realtime::NetworkView>()->viewID() : 0;
      });
      ASSERT_NE(add, 0);
      fightMobs.push_back(add);
    }
    RunOnMaster(R"({"task": "BossWaitForKillAllMobs", "waitingTime": 20.0})");
    if (c.killAddAfter >= 0) {
      Wait(c.killAddAfter);
      // At 3 s of 20 the task must still be running, which shows that the Success seen 0.2 s after
      // the kill comes from the add's death and not from the time limit.
      EXPECT_EQ(Status(), TaskStatus::Running);
      Kill(fightMobs.back());
    }
    Wait(c.checkAfter);
    EXPECT_EQ(Status(), TaskStatus::Success);
  }
}

TEST_F(BossPhaseTasks, ActiveMobsOnTheBossCountMoreThanTheBossAlone) {
  FightWith(1);
  RunOnMaster(R"({"task": "IsActiveMobsOnBoss"})");
  Wait(0.1);
  EXPECT_EQ(Status(), TaskStatus::Failure) << "only the boss";
  // One mob gave Failure; this add makes it two. The task is started afresh below because the
  // first tree has already finished with its answer.
  In(0, [] {
    mobskills::BossSpawner::GetBossSpawner(1)->SpawnMob("BossD", engine::Vector3(-6.0f, 0, 0), engine::Quaternion(1, 0, 0, 0), 1);
  });
  RunOnMaster(R"({"task": "IsActiveMobsOnBoss"})");
  Wait(0.1);
  EXPECT_EQ(Status(), TaskStatus::Success) << "the boss and an add";
}

}  // namespace
}  // namespace mobskills_tests
