#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/MobCastProjectiles.h"
#include "src/mobskills/MobSkillProjectilesCircle.h"
#include "src/mobskills/MobSkillSpiderBossJump.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileManualDestroy.h"
#include "src/skills/projectiles/ProjectileTemplate.h"
#include "tests/mobai/MobFightNet.h"

namespace {

using engine::bt::TaskStatus;

// A boss with two one-call volleys, the shell clearing and the spider's jump, its tree given by
// each test; its plain shots fly for ever, its shells are kept for clearing.
class CastTasksNet : public mobai_tests::MobFightNet {
 protected:
  static constexpr int kSprayCount = 3;
  static constexpr int kCircleCount = 4;

  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("CastTaskBolt", [](engine::GameObject& go) {
        go.AddComponent<skills::Projectile>().SetFlight(1.0f, 100.0f, 0.1f);
      });
      templates.Register("CastTaskShell", [](engine::GameObject& go) {
        skills::ProjectileTemplate shell;
        shell.name = "CastTaskShell";
        shell.velocity = 1;
        shell.lifetime = 100;
        shell.radius = 0.1f;
        shell.manualDestroy = true;
        go.AddComponent<skills::Projectile>().Configure(shell);
      });
      templates.Register("CastTaskBoss", [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetProjectile("CastTaskBolt");
        go.AddComponent<player::MobHealth>();
        mobs::MobSkillValues spray;
        spray.count = kSprayCount;
        spray.minAngle = -20;
        spray.maxAngle = 20;
        go.AddComponent<mobskills::MobCastProjectiles>().SetValues(spray);
        mobs::MobSkillValues circle;
        circle.count = kCircleCount;
        go.AddComponent<mobskills::MobSkillProjectilesCircle>().SetValues(circle);
        go.AddComponent<mobskills::MobSkillSpiderBossJump>();
        go.AddComponent<skills::ProjectileManualDestroy>();
        go.AddComponent<engine::bt::BehaviourTree>();
      });
    });
    boss_ = Spawn("CastTaskBoss");
  }
  // Both copies run the tree; its acting branch is the master's.
  void RunCastTree(const std::string& acting, const std::string& variables = "") {
    const std::string json = R"({"restartWhenComplete": false, "variables": [)" + variables +
                             R"(], "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, )" + acting + "]}}";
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
  TaskStatus MasterTreeResult() {
    return f.In(0, [&] { return Mob(0, boss_)->GetComponent<engine::bt::BehaviourTree>()->lastStatus(); });
  }
  // The ids of the boss's plain shots, or of its kept shells, in flight on a client.
  std::set<std::int32_t> CastTaskFlying(int i, bool shells) {
    return f.In(i, [&] {
      std::set<std::int32_t> ids;
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->owner() && p->owner()->viewID() == boss_ && p->isManualDestroy() == shells) {
          ids.insert(p->ID());
        }
      }
      return ids;
    });
  }
  void CastTaskWait(double seconds) { f.RunUntil([] { return false; }, seconds); }

  std::int32_t boss_ = 0;
  engine::bt::TreeAsset asset_;
};

// A one-call cast never runs: twice in one sequence it succeeds in the tick and sends two calls,
// so client 1 sees two volleys under distinct ids.
TEST_F(CastTasksNet, AOneCallCastStartedTwiceSucceedsAtOnceAndSendsTwoCalls) {
  const struct {
    const char* task;
    int shots;
  } cases[] = {{"CastSkillMobCastProjectiles", kSprayCount}, {"CastSkillMobProjectilesCircle", kCircleCount}};
  std::set<std::int32_t> before = CastTaskFlying(1, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.task);
    const std::string node = std::string(R"({"task": ")") + c.task + R"("})";
    RunCastTree(node + ", " + node);
    f.world.Step();
    EXPECT_EQ(MasterTreeResult(), TaskStatus::Success);
    ASSERT_TRUE(f.RunUntil([&] { return CastTaskFlying(1, false).size() == before.size() + 2 * c.shots; }));
    CastTaskWait(0.2);
    const std::set<std::int32_t> after = CastTaskFlying(1, false);
    EXPECT_EQ(after.size(), before.size() + 2 * c.shots);
    EXPECT_EQ(CastTaskFlying(0, false), after);
    before = after;
  }
}

// The boss's kept shells burst on the master's call and end on both clients; its plain shots fly
// on. The same call from client 1 is refused and clears nothing.
TEST_F(CastTasksNet, ClearingTheShellsEndsTheKeptOnesOnBothClientsAndOnlyTheMasterMayAskIt) {
  f.In(0, [&] {
    mobs::MobController* boss = Mob(0, boss_);
    for (float yaw : {0.0f, 90.0f, 180.0f}) boss->CastProjectile(10, engine::Quat::Euler(0, yaw, 0), 0, "CastTaskShell", 0, false, 0);
    boss->CastProjectile(10, engine::Quat::Euler(0, 270.0f, 0), 0, "", 0, false, 0);
  });
  ASSERT_TRUE(f.RunUntil([&] { return CastTaskFlying(1, true).size() == 3 && CastTaskFlying(1, false).size() == 1; }));

  const std::int32_t sender = f.In(1, [&] { return f.client(1).localActorNumber(); });
  const std::int64_t refused = f.client(0).refusedCalls().from(sender);
  f.In(1, [&] {
    realtime::RealtimeClient::Get().FindView(boss_)->RPC<&skills::ProjectileManualDestroy::DestroyProjectilesRPC>(
        realtime::RpcTarget::Others);
  });
  CastTaskWait(0.3);
  EXPECT_EQ(f.client(0).refusedCalls().from(sender), refused + 1);
  EXPECT_EQ(CastTaskFlying(0, true).size(), 3u);
  EXPECT_EQ(f.In(0, [&] { return On<skills::ProjectileManualDestroy>(0, boss_)->recorded(); }), 3u);

  RunCastTree(R"({"task": "ManualDestroyProjectiles"})");
  f.world.Step();
  EXPECT_EQ(MasterTreeResult(), TaskStatus::Success);
  ASSERT_TRUE(f.RunUntil([&] { return CastTaskFlying(1, true).empty(); }));
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(CastTaskFlying(i, true).empty()) << i;
    EXPECT_EQ(CastTaskFlying(i, false).size(), 1u) << i;
    EXPECT_EQ(f.In(i, [&] { return On<skills::ProjectileManualDestroy>(i, boss_)->recorded(); }), 0u) << i;
  }
}

// With no target the spider's jump starts nothing and its task is done, so the tree goes on.
TEST_F(CastTasksNet, TheSpidersJumpWithNoTargetStartsNoJumpAndEnds) {
  RunCastTree(R"({"task": "SpiderBossJump", "target": {"shared": "target"}})", R"({"name": "target", "type": "Object"})");
  CastTaskWait(0.5);
  EXPECT_EQ(MasterTreeResult(), TaskStatus::Success);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(f.In(i, [&] { return On<mobskills::MobSkillSpiderBossJump>(i, boss_)->isJumping(); })) << i;
}

// The death burst casts itself from the corpse: its task succeeds in the tick, with or without it.
TEST_F(CastTasksNet, TheDeathBurstsTaskSucceedsAtOnce) {
  RunCastTree(R"({"task": "CastSkillMobRaysExplosion"})");
  f.world.Step();
  EXPECT_EQ(MasterTreeResult(), TaskStatus::Success);
}

}  // namespace
