/*
 * Runs the MoveTo task on a built navigation mesh: round a wall to a point, after an object that
 * moves, with the agent disabled or destroyed, and with an agent that stays in place. Each test
 * sets a tree variable, enables the tree and runs the context until the tree switches itself off
 * or the time is up, then reads lastStatus. Waiting for the switch-off needs restartWhenComplete
 * to be false.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "tests/bt/TreeFixture.h"

using namespace engine;
using namespace engine::bt;
using bt_tests::TreeFixture;

namespace {

// With "target" left empty the first MoveTo fails and the Selector falls through to the second,
// which walks to movePoint. With a target set, the first one does the work.
const char* kMoveTree = R"({
  "variables": [{"name": "movePoint", "type": "Vector3"}, {"name": "target", "type": "Object"}],
  "restartWhenComplete": false,
  "root": {"task": "Selector", "children": [
    {"task": "MoveTo", "target": {"shared": "target"}, "stoppingDistance": 1.5},
    {"task": "MoveTo", "targetPosition": {"shared": "movePoint"}, "arriveDistance": 0.3}
  ]}
})";

// A 20 x 20 floor with a wall across the middle that leaves a gap at one end.
void BuildLevel() {
  NavMeshGeometry geometry;
  geometry.AddFloor({0, 0, 0}, {20, 20});
  // Centre -2 and width 16 put the wall from x = -10 to x = 6, so the only way past is between 6
  // and the floor's edge at 10.
  geometry.AddBox({-2, 1, 0}, {16, 2, 1});
  auto& surface = GameObject::Create("level").AddComponent<NavMeshSurface>();
  surface.SetGeometry(geometry);
  // ASSERT_TRUE returns from the function it stands in, so it ends BuildLevel but not the
  // constructor that called it.
  ASSERT_TRUE(surface.BuildNavMesh());
}

class MoveToTest : public ::testing::Test {
 protected:
  // The fixture member comes first because its scope makes the context current, and the objects
  // created in this body need one.
  MoveToTest() : f_(kMoveTree) {
    BuildLevel();
    f_.owner().transform().set_position({-6, 0, -6});
    agent_ = &f_.owner().AddComponent<NavMeshAgent>();
    agent_->set_speed(4);
  }
  // False means that the time ran out while the tree was still enabled.
  bool RunUntilDone(double seconds) {
    return f_.context().RunUntil([&] { return !f_.tree().isTreeEnabled(); }, seconds);
  }
  TreeFixture f_;
  NavMeshAgent* agent_ = nullptr;
};

TEST_F(MoveToTest, WalksAroundTheWallToAPoint) {
  // The straight line from (-6, -6) crosses z = 0 at x = -6, inside the wall, so arriving proves a
  // detour.
  f_.tree().SetVariableValue("movePoint", Vector3(-6, 0, 6));
  f_.tree().EnableTree();
  ASSERT_TRUE(RunUntilDone(20));
  EXPECT_EQ(f_.tree().lastStatus(), TaskStatus::Success);
  const Vector3 p = f_.owner().transform().position();
  EXPECT_LT(glm::distance(Vector3(p.x, 0, p.z), Vector3(-6, 0, 6)), 0.5f);
  EXPECT_TRUE(agent_->isStopped());
}

TEST_F(MoveToTest, FollowsAnObjectAndStopsAtTheStoppingDistance) {
  GameObject& hero = GameObject::Create("hero");
  hero.transform().set_position({6, 0, -6});
  f_.tree().SetVariableValue("target", Ref<GameObject>(hero));
  f_.tree().EnableTree();
  // At speed 4 half a second covers at most 2 of the 12 units, so the hero moves on before it is
  // reached.
  f_.context().RunFor(0.5);
  hero.transform().set_position({6, 0, 6});  // it moves on: the path follows
  ASSERT_TRUE(RunUntilDone(20));
  EXPECT_EQ(f_.tree().lastStatus(), TaskStatus::Success);
  const float left = glm::distance(f_.owner().transform().position(), hero.transform().position());
  // The two bounds enclose the stoppingDistance of 1.5 and rule out walking right up to the hero.
  EXPECT_LT(left, 2.0f);
  EXPECT_GT(left, 1.0f);
}

TEST_F(MoveToTest, KeepsRunningWhileTheAgentIsOffAndFailsWithoutOne) {
  f_.tree().SetVariableValue("movePoint", Vector3(6, 0, -6));
  agent_->set_enabled(false);  // a client that does not move the mob
  f_.tree().EnableTree();
  f_.context().RunFor(1.0);
  EXPECT_EQ(f_.tree().lastStatus(), TaskStatus::Running);
  // The first MoveTo has already failed for want of a target, so when the second loses its agent
  // the whole Selector fails.
  Destroy(*agent_);
  ASSERT_TRUE(RunUntilDone(1));
  EXPECT_EQ(f_.tree().lastStatus(), TaskStatus::Failure);
}

}  // namespace

// An agent that cannot move (held by something the navigation mesh does not know): with
// stuckTime the task gives up after that long still, without it it waits for ever.
class MoveToStuckTest : public ::testing::TestWithParam<float> {
 protected:
  MoveToStuckTest()
      : f_(std::string(R"({"variables": [{"name": "movePoint", "type": "Vector3"}], "restartWhenComplete": false,
            "root": {"task": "MoveTo", "targetPosition": {"shared": "movePoint"}, "stuckTime": )") +
           std::to_string(GetParam()) + "}}") {
    BuildLevel();
    f_.owner().transform().set_position({-6, 0, -6});
    f_.owner().AddComponent<NavMeshAgent>().set_speed(0);
    f_.tree().SetVariableValue("movePoint", Vector3(6, 0, -6));
    f_.tree().EnableTree();
  }
  TreeFixture f_;
};

TEST_P(MoveToStuckTest, GivesUpOnlyAfterStandingStillForItsStuckTime) {
  const float stuck = GetParam();
  // For 2 seconds the task must still run at 1.6 and has failed by 3.6 at the latest; for 0 it
  // must still run after 5.
  f_.context().RunFor(stuck > 0 ? stuck * 0.8 : 5.0);
  EXPECT_EQ(f_.tree().lastStatus(), TaskStatus::Running);
  if (stuck <= 0) return;
  ASSERT_TRUE(f_.context().RunUntil([&] { return !f_.tree().isTreeEnabled(); }, stuck));
  EXPECT_EQ(f_.tree().lastStatus(), TaskStatus::Failure);
}

INSTANTIATE_TEST_SUITE_P(Times, MoveToStuckTest, ::testing::Values(0.0f, 2.0f));
