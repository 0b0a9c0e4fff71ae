/*
 * Checks the tasks that choose a target or a point for a mob, each run on a real MobTaskWorld.
 * TaskTree wraps a task in a tree with a common set of shared variables, the task writes its
 * choice into one of them, and the test reads it back through Target or GetValue. Heroes, the nav
 * mesh and the mode's objects are set up around the mob first. Several tests tick the same tree
 * again after changing the world, so later checks depend on the earlier steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "src/mobs/AgroController.h"
#include "src/modes/survival/SurvivalModeDamagePoint.h"
#include "src/run/GameManager.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;
using mobai_tests::MobTaskWorld;

// Only the "variables" member, without outer braces; TaskTree adds them. A task's {"shared": ...}
// name has to appear here to be read back.
const char* kVariables = R"("variables": [{"name": "target", "type": "Object"}, {"name": "point", "type": "Vector3"},
    {"name": "rotation", "type": "Quaternion"}, {"name": "curCount", "type": "Int", "value": 0}])";

std::string TaskTree(const std::string& node) {
  return std::string("{") + kVariables + R"(, "root": )" + node + "}";
}

// Null when the task has cleared the target. The variable itself must be declared in the tree, as
// the lookup is dereferenced unchecked.
engine::GameObject* Target(const MobTaskWorld& w) {
  return w.tree().variables().GetValue<engine::Ref<engine::GameObject>>("target")->get();
}

// A 20 x 20 walkable floor at height 0.
void BuildFloor() {
  engine::NavMeshGeometry geometry;
  geometry.AddFloor({0, 0, 0}, {20, 20});
  auto& surface = engine::GameObject::Create("level").AddComponent<engine::NavMeshSurface>();
  surface.SetGeometry(geometry);
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only BuildFloor, not the
  // calling test.
  ASSERT_TRUE(surface.BuildNavMesh());
}

TEST(MobTargetTasks, GetNearestPlayerSkipsAnInvisibleHeroButNotAFartherVisibleOne) {
  MobTaskWorld w;
  engine::GameObject& near = w.Hero(Vector3(2, 0, 0));
  engine::GameObject& far = w.Hero(Vector3(8, 0, 0));
  // Kept without a name: once the other two are invisible, it is recognised by being neither of
  // them.
  w.Hero(Vector3(12, 0, 0));
  w.Load(TaskTree(R"({"task": "GetNearestPlayer", "target": {"shared": "target"}})"));
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  EXPECT_EQ(Target(w), &near);
  near.GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::invisible, 1, true);
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  EXPECT_EQ(Target(w), &far);
  far.GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::invisible, 1, true);
  // The nearer hero is now the farthest and still invisible, so neither its old nor its new
  // distance may get it chosen.
  near.transform().set_position(Vector3(30, 0, 0));
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  EXPECT_NE(Target(w), &far);
  EXPECT_NE(Target(w), &near);
}

TEST(MobTargetTasks, GetMostAgroPlayerOnAnEmptyThreatTableClearsTheTargetAndFails) {
  MobTaskWorld w;
  w.mob().AddComponent<mobs::AgroController>();
  w.Load(TaskTree(R"({"task": "GetMostAgroPlayer", "target": {"shared": "target"}})"));
  // Starts with a hero in the variable, so the null below shows that the task cleared it and did
  // not just leave it empty.
  w.tree().SetVariableValue("target", engine::Ref<engine::GameObject>(&w.Hero(Vector3(1, 0, 0))));
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
  EXPECT_EQ(Target(w), nullptr);
}

TEST(MobPointTasks, GetNextRotationStepsAQuarterTurnAtATimeFromTheMobsRotation) {
  MobTaskWorld w;
  w.mob().transform().set_rotation(engine::Quat::Euler(0, 30, 0));
  w.Load(R"({"variables": [{"name": "rotation", "type": "Quaternion"}, {"name": "curCount", "type": "Int", "value": 0}],
             "root": {"task": "GetNextRotation", "rotation": {"shared": "rotation"}, "count": 4,
                      "curCount": {"shared": "curCount"}}})");
  // count 4 gives steps of 360 / 4 = 90, and the first run adds none: the yaws written are 30,
  // 120, 210 and 300. The mob itself is not turned, so each step is measured from the same 30.
  for (const float step : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(w.Tick(), TaskStatus::Success);
    const engine::Quaternion written = *w.tree().variables().GetValue<engine::Quaternion>("rotation");
    EXPECT_LT(engine::Quat::Angle(written, engine::Quat::Euler(0, 30 + step, 0)), 0.01f);
  }
  // Goes up by one a run and stands at 4 after the last step, not back at 0.
  EXPECT_EQ(*w.tree().variables().GetValue<std::int32_t>("curCount"), 4);
}

TEST(MobPointTasks, GetNavMeshRandomPointLandsOnTheMeshAtTheMobsOwnHeight) {
  MobTaskWorld w;
  BuildFloor();
  // Held 1.5 above the floor, so the height check can tell the mob's height from the mesh's.
  w.mob().transform().set_position(Vector3(1, 1.5f, 1));
  w.Load(TaskTree(R"({"task": "GetNavMeshRandomPoint", "point": {"shared": "point"}, "maxDistance": 6})"));
  // The point is random, so one run could pass by luck.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(w.Tick(), TaskStatus::Success);
    const Vector3 point = *w.tree().variables().GetValue<Vector3>("point");
    EXPECT_FLOAT_EQ(point.y, 1.5f);
    // Checked on each axis, with 2 to spare over the maxDistance of 6.
    EXPECT_LE(std::abs(point.x - 1), 8.0f);
    EXPECT_LE(std::abs(point.z - 1), 8.0f);
  }
}

TEST(MobPointTasks, GetRandomPointNotNearPlayerWritesAPointClearOfTheHeroesNotTheOrigin) {
  MobTaskWorld w;
  BuildFloor();
  w.mob().transform().set_position(Vector3(3, 0, 3));
  w.Hero(Vector3(0, 0, 0));
  w.Load(TaskTree(R"({"task": "GetRandomPointNotNearPlayer", "randomPoint": {"shared": "point"}, "distanceToPlayer": 2})"));
  EXPECT_EQ(w.Tick(), TaskStatus::Success);
  const Vector3 point = *w.tree().variables().GetValue<Vector3>("point");
  // The hero stands at the origin, so a point left at zero is at distance 0 and fails as well.
  EXPECT_GE(glm::distance(point, Vector3(0, 0, 0)), 2.0f);
}

}  // namespace

namespace {

// The mode tasks: the main target is empty until a mode sets it and then followed; the survival
// point keeps the mob's x and height and sits 2 beyond the damage point, failing when told to.
TEST(MobTargetTasks, GetMainTargetIsEmptyUntilAModeSetsItAndTheSurvivalPointLiesBeyondTheDamagePoint) {
  MobTaskWorld w;
  w.mob().transform().set_position(Vector3(3, 1, 4));
  engine::GameObject& point = engine::GameObject::Create("damagePoint");
  point.AddComponent<modes::SurvivalModeDamagePoint>();
  point.transform().set_position(Vector3(9, 0, -6));
  w.Load(TaskTree(R"({"task": "Sequence", "children": [{"task": "GetMainTarget", "target": {"shared": "target"}},
      {"task": "GetMovePointOnSurvival", "returnSuccess": false, "point": {"shared": "point"}}]})"));
  // A hero is put in first, so the null below is the task's doing.
  w.tree().SetVariableValue("target", engine::Ref<engine::GameObject>(&w.Hero(Vector3(1, 0, 0))));
  // The sequence reaches its second task only if GetMainTarget succeeds, even with no target to
  // give. The failure therefore comes from "returnSuccess": false, and the point is written all
  // the same.
  EXPECT_EQ(w.Tick(), TaskStatus::Failure);
  EXPECT_EQ(Target(w), nullptr);
  // x 3 and y 1 are the mob's; z is the damage point's -6 + 2 = -4.
  EXPECT_EQ(*w.tree().variables().GetValue<Vector3>("point"), Vector3(3, 1, -4));
  engine::GameObject& objective = engine::GameObject::Create("objective");
  run::GameManager::Get().SetMobsMainTarget(&objective);
  // The status is not checked again, as the second task goes on failing; only the new target
  // matters.
  w.Tick();
  EXPECT_EQ(Target(w), &objective);
}

}  // namespace
