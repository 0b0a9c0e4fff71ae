/*
 * Runs single behaviour-tree tasks on one mob in a MobTaskWorld and checks the status of a tick
 * together with what the task wrote to the tree's shared variables or to the mob's transform. A
 * test loads a small JSON tree, fills in object variables afterwards, since the JSON declares them
 * without a value, and then ticks. State carries over from tick to tick, so the order of ticks and
 * position changes matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;
using mobai_tests::MobTaskWorld;

TEST(MobWaveAngle, ChangeWaveAngleStopsAndTurnsBackOnlyWithBothConstraintFlags) {
  struct Case {
    const char* flags;
    float angle;
    float change;
  };
  // from 80, a tenth of a turn a run, bounds ±90
  for (const Case& c : {Case{R"("useConstraints": true, "invertOnConstraints": true)", 90.0f, -0.1f},
                        Case{R"("useConstraints": true)", 116.0f, 0.1f}, Case{R"("invertOnConstraints": true)", 116.0f, 0.1f}}) {
    SCOPED_TRACE(c.flags);
    MobTaskWorld w;
    // The turn is 0.1 × 360 = 36, so 80 becomes 116. With both flags it is held at maxAngle 90 and
    // the change flips to -0.1; with one flag alone it runs past the bound. The text before the
    // flags ends in a comma, so a case needs at least one property.
    w.Load(std::string(R"({"variables": [{"name": "angle", "type": "Float", "value": 80},
                                         {"name": "change", "type": "Float", "value": 0.1}],
             "root": {"task": "ChangeWaveAngle", "waveAngle": {"shared": "angle"}, "changePercent": {"shared": "change"},
                      "maxAngle": 90, "minAngle": -90, )") + c.flags + "}}");
    EXPECT_EQ(w.Tick(), TaskStatus::Success);
    EXPECT_FLOAT_EQ(*w.tree().variables().GetValue<float>("angle"), c.angle);
    EXPECT_FLOAT_EQ(*w.tree().variables().GetValue<float>("change"), c.change);
  }
}

TEST(MobMovementTasks, InterceptFollowsTheTargetUntilTheMobIsWithinReachThenFails) {
  MobTaskWorld w;
  engine::GameObject& target = engine::GameObject::Create("target");
  target.transform().set_position(Vector3(0, 0, 10));
  w.Load(R"({"variables": [{"name": "target", "type": "Object"}, {"name": "point", "type": "Vector3"}],
             "root": {"task": "Intercept", "target": {"shared": "target"}, "atackDistance": 3,
                      "interceptPoint": {"shared": "point"}}})");
  w.tree().SetVariableValue("target", engine::Ref<engine::GameObject>(&target));
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  target.transform().set_position(Vector3(4, 0, 10));
  w.Tick();
  EXPECT_EQ(*w.tree().variables().GetValue<Vector3>("point"), Vector3(4, 0, 10));
  w.mob().transform().set_position(Vector3(4, 0, 8.5f));  // within 3 − 1
  // The mob is 1.5 from the target, under the reach of 2. This tick's status is left open; the
  // next one must be the failure.
  w.Tick();
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
}

TEST(MobMovementTasks, LookAtTargetTurnsWhileFarOffThenSnapsAndSucceeds) {
  MobTaskWorld w;
  engine::GameObject& target = engine::GameObject::Create("target");
  target.transform().set_position(Vector3(10, 3, 0));  // its height does not tilt the mob
  w.Load(R"({"variables": [{"name": "target", "type": "Object"}],
             "root": {"task": "LookAtTarget", "target": {"shared": "target"}}})");
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);  // no target yet
  w.tree().SetVariableValue("target", engine::Ref<engine::GameObject>(&target));
  EXPECT_EQ(w.Tick(), TaskStatus::Running);
  int frames = 0;
  // A turn that never ends leaves the loop with frames at 120 and fails the assertion below.
  while (w.Tick() == TaskStatus::Running && ++frames < 120) {
  }
  ASSERT_LT(frames, 120);
  // Seen from the origin the target lies at yaw 90. Following its height as well would pitch the
  // mob by about 17 degrees, far over the tolerance.
  EXPECT_LT(engine::Quat::Angle(w.mob().transform().rotation(), engine::Quat::Euler(0, 90, 0)), 0.01f);
}

}  // namespace
