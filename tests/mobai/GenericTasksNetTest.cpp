/*
 * Runs one generic behaviour-tree task per case on a networked mob and compares the result on two
 * clients, 0 being the master. The loop wraps the case's task in a Sequence behind IsMaster,
 * spawns a fresh mob, applies the setup to the master's copy, starts the tree on both copies,
 * reads the master's status after one step and then looks at each copy 0.8 s later. Spawning per
 * case keeps a turned, shielded or dead mob from leaking into the next one. The order matters:
 * setup, one step, tree, one step, status, wait, check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillImmortal.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobai/MobFightNet.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Quaternion;
using engine::bt::TaskStatus;

// A mob with clips, aggro and the immortality skill, its tree given by each case.
class GenericTasksNet : public mobai_tests::MobFightNet {
 protected:
  // The mob is registered without a tree asset, so nothing acts on it until Run supplies one.
  // Navigation is off because the cases need the mob to turn on the spot, not to walk.
  void SetUp() override {
    Gather([](engine::TemplateRegistry& templates) {
      templates.Register("CueMob", [](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Mob);
        go.AddComponent<engine::Animator>().set_runtimeAnimatorController(mobai_tests::MobAnimator());
        go.AddComponent<player::AnimationEventsController>();
        go.AddComponent<player::PlayerAnimator>();
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
        go.AddComponent<player::MobHealth>();
        go.AddComponent<mobs::AgroController>();
        // The shield starts inactive, so finding it active later shows that the skill switched it
        // on. It hangs under the mob by the name the checks look up with Find.
        engine::GameObject& shield = engine::GameObject::Create("Shield", &go.transform());
        shield.SetActive(false);
        go.AddComponent<mobskills::MobSkillImmortal>().SetShieldFx(&shield);
        go.AddComponent<engine::bt::BehaviourTree>();
      });
    });
  }
  // Both copies of the mob run the tree; its acting branch is the master's.
  void Run(std::int32_t mob, const engine::bt::TreeAsset& asset) {
    // The asset is set before the tree is enabled, so the first tick already runs the case's
    // tasks. The other client runs the same tree and stops at IsMaster, which makes any change on
    // its copy one that came over the network.
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        auto* tree = Mob(i, mob)->GetComponent<engine::bt::BehaviourTree>();
        tree->SetAsset(asset);
        tree->EnableTree();
      });
    }
  }
  // The root is a Sequence whose first child succeeds on the master, so its status is that of the
  // acting task: Success, Failure, or Running while the task is still at work.
  TaskStatus MasterResult(std::int32_t mob) {
    return f.In(0, [&] { return Mob(0, mob)->GetComponent<engine::bt::BehaviourTree>()->lastStatus(); });
  }
  Quaternion Rotation(int i, std::int32_t mob) { return f.In(i, [&] { return Mob(i, mob)->transform().rotation(); }); }
};

struct Case {
  // Shown by SCOPED_TRACE, so a failing check names its case.
  const char* what;
  const char* tree;  // the acting task, after IsMaster
  // A JSON array of the tree's shared variables, "[]" when the task reads none; it is pasted into
  // the document as it stands.
  const char* variables;
  // On the master's copy before the tree starts.
  std::function<void(engine::GameObject&)> setup;
  // The status after a single step, before a longer task has had time to finish.
  TaskStatus firstResult;
  // Both clients' copies once the calls have arrived.
  std::function<void(engine::GameObject&, int client)> check;
};

// Angles are in degrees, given to Euler in the order x, y, z.
void Face(engine::GameObject& mob, float pitch, float yaw, float roll) {
  mob.transform().set_rotation(engine::Quat::Euler(pitch, yaw, roll));
}

float ClipSpeed(engine::GameObject& mob) { return mob.GetComponent<engine::Animator>()->speed(); }

TEST_F(GenericTasksNet, TurnsClipSpeedsAndImmortalityAsTheTreeSays) {
  // An empty setup means the mob is used as spawned. The two speed cases differ just in the
  // variable: at 0 the task falls back on speedVal 0.7, at 1.3 the variable wins. The last two
  // cases share one task and differ in whether the mob is alive when it runs.
  const Case cases[] = {
      {"Rotate 90 at yaw 300 gives 30, upright", R"({"task": "Rotate", "angle": 90})", "[]",
       [](engine::GameObject& mob) { Face(mob, 20, 300, 10); }, TaskStatus::Success,
       [](engine::GameObject& mob, int client) {
         // Turns are checked on the master's copy alone; the other client's rotation is left out
         // of the test.
         if (client == 0) {
           // 300 + 90 = 390, which is the same heading as 30, and the pitch of 20 and roll of 10
           // must be gone. Measuring the angle between the two rotations avoids comparing 390 with
           // 30 as numbers.
           EXPECT_LT(engine::Quat::Angle(mob.transform().rotation(), engine::Quat::Euler(0, 30, 0)), 0.01f);
         }
       }},
      {"RotatePlayer 1.5 is within 2 degrees already: no turn", R"({"task": "RotatePlayer", "rot": 1.5})", "[]",
       [](engine::GameObject& mob) { Face(mob, 0, 300, 0); }, TaskStatus::Success,
       [](engine::GameObject& mob, int client) {
         if (client == 0) {
           // Had the task turned the mob, it would be 1.5 degrees off, far outside this bound.
           EXPECT_LT(engine::Quat::Angle(mob.transform().rotation(), engine::Quat::Euler(0, 300, 0)), 1e-3f);
         }
       }},
      {"RotatePlayer 90 eases round and stops short of the last 2 degrees", R"({"task": "RotatePlayer", "rot": 90})", "[]",
       [](engine::GameObject& mob) { Face(mob, 0, 300, 0); }, TaskStatus::Running,
       [](engine::GameObject& mob, int client) {
         if (client != 0) return;
         // What is left of the turn to 390, that is 30 degrees. The task was still Running after
         // the first step, so this reads where the easing came to rest.
         const float left = engine::Quat::Angle(mob.transform().rotation(), engine::Quat::Euler(0, 30, 0));
         EXPECT_LE(left, 2.0f);
         // A turn that snapped onto its target at the end would leave 0 and fail here.
         EXPECT_GT(left, 0.0f);
       }},
      {"SetAnimatorSpeedNet bound to 0 uses speedVal",
       R"({"task": "SetAnimatorSpeedNet", "sharedSpeedVal": {"shared": "speed"}, "speedVal": 0.7})",
       R"([{"name": "speed", "type": "Float", "value": 0}])", nullptr, TaskStatus::Success,
       [](engine::GameObject& mob, int client) { EXPECT_FLOAT_EQ(ClipSpeed(mob), 0.7f) << client; }},
      {"SetAnimatorSpeedNet bound above 0 uses the variable",
       R"({"task": "SetAnimatorSpeedNet", "sharedSpeedVal": {"shared": "speed"}, "speedVal": 0.7})",
       R"([{"name": "speed", "type": "Float", "value": 1.3}])", nullptr, TaskStatus::Success,
       [](engine::GameObject& mob, int client) { EXPECT_FLOAT_EQ(ClipSpeed(mob), 1.3f) << client; }},
      {"SetMobImmortal on a living mob shields it everywhere", R"({"task": "SetMobImmortal", "isImmortal": true})", "[]",
       nullptr, TaskStatus::Success,
       [](engine::GameObject& mob, int client) {
         EXPECT_TRUE(mob.GetComponent<player::MobHealth>()->isImmortal()) << client;
         // Find must reach the child while it is inactive as well, since the dead-mob case looks
         // it up in that state.
         EXPECT_TRUE(mob.transform().Find("Shield")->gameObject().activeSelf()) << client;
       }},
      {"SetMobImmortal on a dead mob fails and sends nothing", R"({"task": "SetMobImmortal", "isImmortal": true})", "[]",
       [](engine::GameObject& mob) { mob.GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); }, TaskStatus::Failure,
       [](engine::GameObject& mob, int client) {
         // The kill was made on the master's copy, so this also proves that the death itself
         // reached the other client before the two absences below are judged.
         EXPECT_TRUE(mob.GetComponent<player::MobHealth>()->isDead()) << client;
         EXPECT_FALSE(mob.GetComponent<player::MobHealth>()->isImmortal()) << client;
         EXPECT_FALSE(mob.transform().Find("Shield")->gameObject().activeSelf()) << client;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For the first case this gives a Sequence of IsMaster and then Rotate with angle 90. With
    // restartWhenComplete false the tree runs once; a restart would turn the mob by another 90
    // degrees and overwrite the status read below.
    const std::string json = std::string(R"({"restartWhenComplete": false, "variables": )") + c.variables +
                             R"(, "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, )" + c.tree + "]}}";
    const engine::Json document = engine::Json::parse(json);
    const auto asset = engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
    const std::int32_t mob = Spawn("CueMob");
    if (c.setup) {
      f.In(0, [&] { c.setup(Mob(0, mob)->gameObject()); });
      // Lets the setup take hold before the tree's first tick, so that SetMobImmortal meets a mob
      // that is already dead.
      f.world.Step();
    }
    Run(mob, asset);
    f.world.Step();
    // Must be read straight after the one step: the eased turn is expected to be Running here.
    EXPECT_EQ(MasterResult(mob), c.firstResult);
    // The calls reach the other client and a turn runs its course.
    f.RunUntil([] { return false; }, 0.8);
    for (int i = 0; i < 2; ++i) f.In(i, [&] { c.check(Mob(i, mob)->gameObject(), i); });
  }
}

}  // namespace
