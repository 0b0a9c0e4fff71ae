#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;

// A mob whose model plays the mobs' clips, so the tasks hear their events.
struct AnimatedMob {
  mobai_tests::MobTaskWorld world;
  engine::Animator& bones = world.mob().AddComponent<engine::Animator>();
  player::MobHealth* health = nullptr;
  double elapsed = 0;

  AnimatedMob() {
    bones.set_runtimeAnimatorController(mobai_tests::MobAnimator());
    engine::GameObject& mob = world.mob();
    mob.AddComponent<player::AnimationEventsController>();
    mob.AddComponent<player::PlayerAnimator>();
    mob.AddComponent<player::PlayerParams>();
    mob.AddComponent<player::PlayerPerks>();
    health = &mob.AddComponent<player::MobHealth>();
  }
  std::string State() const { return bones.GetCurrentAnimatorStateInfo(0).name; }
  // Frames of 1/60 s while the tree runs, at most this long.
  void Run(double seconds) {
    for (const double until = elapsed + seconds; elapsed < until - 1e-9 && world.Tick() == TaskStatus::Running;) elapsed += 1.0 / 60.0;
  }
};

// The armour ends at stateTime or at the defence clip's end event (1.45 s in), whichever comes
// later; the pose goes at the event.
TEST(ArmorState, TheArmourHoldsForItsTimeAndUntilTheDefenceClipEndsWhicheverIsLater) {
  struct Case {
    float stateTime;
    double lasts;
  };
  for (const Case c : {Case{0.5f, 1.45}, Case{2.5f, 2.5}}) {
    SCOPED_TRACE(c.stateTime);
    AnimatedMob m;
    auto& buffs = m.world.mob().AddComponent<effects::CurrentBuffs>();
    m.world.Load(R"({"restartWhenComplete": false, "root": {"task": "ArmorState", "stateTime": )" + std::to_string(c.stateTime) + "}}");
    m.Run(0.1);
    EXPECT_TRUE(m.health->isImmortal());
    EXPECT_TRUE(buffs.IsIgnoreConcretteBuffsEnable());
    EXPECT_EQ(m.State(), "Defence");
    m.Run(1.5);
    EXPECT_EQ(m.health->isImmortal(), c.lasts > 1.6);
    if (c.lasts > 1.6) {
      EXPECT_NE(m.State(), "Defence") << "the pose goes at the clip's end";
    }
    m.Run(5.0);
    EXPECT_EQ(m.world.tree().lastStatus(), TaskStatus::Success);
    EXPECT_NEAR(m.elapsed, c.lasts, 0.05);
    EXPECT_FALSE(m.health->isImmortal());
    EXPECT_FALSE(buffs.IsIgnoreConcretteBuffsEnable());
    m.world.Wait(0.1);
    EXPECT_EQ(m.State(), "Stand");
  }
}

// Winding up 0.75 s (the clip's end event), then 12 units in 0.5 s at the target 20 units off,
// unless a wall stops it short by its body's half width or a control effect cancels it.
TEST(UseChargeSkill, TheDashStartsAtTheWindUpsEndAndStopsAtItsTimeAWallOrAControlEffect) {
  struct Case {
    const char* what;
    bool wall;
    bool controlled;
    float endZ;
    double lasts;
  };
  for (const Case c : {Case{"open ground", false, false, 12.0f, 1.25}, Case{"a wall at 6", true, false, 5.5f, 0.96},
                       Case{"stunned while winding up", false, true, 0.0f, 0.3}}) {
    SCOPED_TRACE(c.what);
    AnimatedMob m;
    engine::GameObject& hero = m.world.Hero(Vector3(0, 0, 20));
    if (c.wall) {
      engine::GameObject& wall = engine::GameObject::Create("wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      wall.transform().set_position(Vector3(0, 3, 6.5f));
      wall.AddComponent<engine::BoxCollider>().set_size(Vector3(10, 10, 1));
    }
    m.world.Load(R"({"variables": [{"name": "target", "type": "Object"}, {"name": "used", "type": "Float", "value": -1}],
      "restartWhenComplete": false,
      "root": {"task": "UseChargeSkill", "target": {"shared": "target"}, "chargeTime": 0.5, "chargeMaxDistance": 12,
               "lastTimeUsedCharge": {"shared": "used"}, "hitLayers": 768}})");
    m.world.tree().SetVariableValue("target", engine::Ref<engine::GameObject>(&hero));
    m.Run(0.3);
    EXPECT_EQ(m.State(), "Charge");
    EXPECT_TRUE(m.bones.GetBool("Charge"));
    EXPECT_GE(*m.world.tree().variables().GetValue<float>("used"), 0.0f);
    if (c.controlled) m.world.mob().GetComponent<player::PlayerPerks>()->onControlPerkApply.Emit();
    m.Run(0.4);
    EXPECT_FLOAT_EQ(m.world.mob().transform().position().z, 0.0f) << "still winding up";
    m.Run(5.0);
    EXPECT_EQ(m.world.tree().lastStatus(), TaskStatus::Success);
    EXPECT_NEAR(m.elapsed, c.lasts, 0.05);
    EXPECT_NEAR(m.world.mob().transform().position().z, c.endZ, 0.45f);  // a frame's step
    EXPECT_FALSE(m.bones.GetBool("Charge"));
  }
}

}  // namespace

namespace {

// The chest phase only poses the boss: it stops its walk, and a second later it is done, its health
// and state as they were.
TEST(DropChests, TheChestPhaseStopsTheWalkAndEndsASecondLaterChangingNothingElse) {
  AnimatedMob m;
  m.world.mob().GetComponent<player::PlayerAnimator>()->MoveAnim(3.0f, 0.0f);
  const int health = m.health->health();
  m.world.Load(R"({"restartWhenComplete": false, "root": {"task": "DropChests"}})");
  m.Run(0.1);
  EXPECT_FLOAT_EQ(m.bones.GetFloat("Speed"), 0.0f);
  m.Run(5.0);
  EXPECT_EQ(m.world.tree().lastStatus(), TaskStatus::Success);
  EXPECT_NEAR(m.elapsed, 1.0, 0.05);
  EXPECT_EQ(m.health->health(), health);
  EXPECT_FALSE(m.health->isImmortal());
}

}  // namespace
