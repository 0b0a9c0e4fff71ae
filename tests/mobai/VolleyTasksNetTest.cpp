/*
 * Runs a boss's charged spray and its multi-shot volleys from a behaviour tree on two networked
 * clients and counts the bolts each client sees. Each test hands Run a piece of tree JSON, which
 * is put behind an IsMaster check, so that only client 0 acts on it. The tests then let network
 * time pass and compare the status of the master's tree with the bolts running on both sides. What
 * client 1 shows of the skill has therefore reached it from the master.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/CoboldSkillCastChargeProjectiles.h"
#include "src/mobskills/OneHandGolemBossCastMultiProjectiles.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobai/MobFightNet.h"

namespace {

using engine::bt::TaskStatus;

// A boss with the charged spray and the one-hand volleys, its tree given by each test.
class VolleyTasksNet : public mobai_tests::MobFightNet {
 protected:
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("SprayBolt", [](engine::GameObject& go) {
        go.AddComponent<skills::Projectile>().SetFlight(1.0f, 100.0f, 0.1f);
      });
      templates.Register("VolleyBoss", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetProjectile("SprayBolt");
        go.AddComponent<player::MobHealth>();
        mobs::MobSkillValues spray;
        spray.spreadAngle = 60;
        spray.projectileCount = 4;
        spray.castDelay = 0.1f;
        spray.castTime = 20;
        go.AddComponent<mobskills::CoboldSkillCastChargeProjectiles>().SetValues(spray);
        mobs::MobSkillValues volleys;
        // Four casts of three bolts make the 12 shots the volleys test expects, and four waits of
        // 0.2 s make its task last about 0.8 s.
        volleys.castsCount = 4;
        volleys.projectileCount = 3;
        volleys.castDelay = 0.2f;
        go.AddComponent<mobskills::OneHandGolemBossCastMultiProjectiles>().SetValues(volleys);
        go.AddComponent<engine::bt::BehaviourTree>();
      });
    });
    boss_ = Spawn("VolleyBoss");
  }
  // Both copies run the tree; its acting branch is the master's.
  void Run(const std::string& acting) {
    // The text is pasted in behind the IsMaster task, so it must be one or more whole task objects
    // separated by commas. As the tree does not restart, the status of the finished run stays
    // there for MasterResult to read.
    const std::string json = R"({"restartWhenComplete": false, "variables": [], "root": {"task": "Sequence", "children": [)"
                             R"({"task": "IsMaster"}, )" + acting + "]}}";
    const engine::Json document = engine::Json::parse(json);
    asset_ = engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        auto* tree = Mob(i, boss_)->GetComponent<engine::bt::BehaviourTree>();
        tree->SetAsset(asset_);
        tree->EnableTree();
      });
    }
  }
  TaskStatus MasterResult() {
    return f.In(0, [&] { return Mob(0, boss_)->GetComponent<engine::bt::BehaviourTree>()->lastStatus(); });
  }
  int Shots(int i) {
    return f.In(i, [&] {
      int n = 0;
      // Ended bolts and those of other owners are left out, and a bolt without an owner is skipped
      // before its view id is read.
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->owner() && p->owner()->viewID() == boss_) ++n;
      }
      return n;
    });
  }
  // The condition is never true, so the world runs for the full time.
  void Wait(double seconds) { f.RunUntil([] { return false; }, seconds); }

  std::int32_t boss_ = 0;
  engine::bt::TreeAsset asset_;
};

// The spray lasts while the tree stays in its task: when the branch's timer fails the parallel,
// the task's end stops the spray on both clients.
TEST_F(VolleyTasksNet, TheSprayRunsUntilTheTreeLeavesItsTaskAndThenStopsOnBothClients) {
  Run(R"({"task": "Parallel", "children": [{"task": "CastSkillCoboldChargeprojectiles", "damage": 30},
          {"task": "Inverter", "children": [{"task": "Wait", "waitTime": 1.0}]}]})");
  Wait(0.6);
  EXPECT_EQ(MasterResult(), TaskStatus::Running);
  EXPECT_GT(Shots(1), 0);
  // At 1.4 s the 1.0 s wait has succeeded; the inverter turns that into a failure, which fails the
  // parallel and then the sequence above it.
  Wait(0.8);
  EXPECT_EQ(MasterResult(), TaskStatus::Failure);
  // The master's count is the measure for both clients: a second later neither may have gained a
  // bolt, and client 1 must hold as many as client 0.
  const int stopped = Shots(0);
  Wait(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Shots(i), stopped) << i;
}

// A tree stopped mid-spray (its mob put to rest, a master handing over) stops the spray as well.
TEST_F(VolleyTasksNet, StoppingTheTreeMidSprayStopsTheSprayOnBothClients) {
  Run(R"({"task": "CastSkillCoboldChargeprojectiles", "damage": 30})");
  Wait(0.6);
  EXPECT_EQ(MasterResult(), TaskStatus::Running);
  EXPECT_GT(Shots(1), 0);
  // Only the master's tree is disabled, so client 1 can stop only by word from the master.
  f.In(0, [&] { Mob(0, boss_)->GetComponent<engine::bt::BehaviourTree>()->DisableTree(); });
  const int stopped = Shots(0);
  Wait(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Shots(i), stopped) << i;
}

TEST_F(VolleyTasksNet, TheVolleysTaskRunsUntilTheLastVolleysWaitIsOver) {
  Run(R"({"task": "CastSkillOneHandGolemBossProjectiles"})");
  // The two checks, at 0.5 s and 1.0 s, lie on either side of the 4 x 0.2 = 0.8 s the volleys
  // take.
  Wait(0.5);
  EXPECT_EQ(MasterResult(), TaskStatus::Running);
  Wait(0.5);
  EXPECT_EQ(MasterResult(), TaskStatus::Success);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Shots(i), 12) << i;
}

}  // namespace
