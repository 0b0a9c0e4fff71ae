/*
 * Checks the leaf tasks through their visible effects: the status they report, a variable they
 * write, the owner's facing direction or a log line. Each test puts one leaf at the root, so the
 * tree's status is the leaf's own, except for the last, which needs a sequence to show what still
 * runs after a task disables its tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskRegistry.h"
#include "tests/bt/TreeFixture.h"

using namespace engine;
using namespace engine::bt;
using bt_tests::TreeFixture;

namespace {

TEST(LeafTest, WaitRunsForItsTimeAndAZeroWaitSucceedsAtOnce) {
  TreeFixture f(R"({"variables": [{"name": "delay", "type": "Float", "value": 0.5}],
                    "root": {"task": "Wait", "waitTime": {"shared": "delay"}}})");
  f.tree().EnableTree();
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Running);
  EXPECT_TRUE(f.context().RunUntil([&] { return f.tree().lastStatus() == TaskStatus::Success; }, 1.0));
  // Only the lower bound is checked here, as ticks come in steps and may pass 0.5 before the wait
  // is seen to end.
  EXPECT_GE(f.context().time().time, 0.5);

  // The wait time is bound to the variable, so the same tree can be tried again with no delay.
  f.tree().SetVariableValue("delay", 0.0f);
  f.Tick();
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Success);
}

// The variable is the left operand: 0.5 Greater 0.25 succeeds. Comparing 3 with 3 separates Less,
// which fails, from LessOrEqual, which succeeds. Values are pasted as raw JSON, so strings carry
// their own quotes.
TEST(LeafTest, CompareVariableComparesNumbersAndEqualsOtherKinds) {
  struct Case {
    const char* type;
    const char* value;
    const char* comparison;
    const char* other;
    TaskStatus expected;
  };
  const std::vector<Case> cases = {
      {"Int", "3", "Equal", "3", TaskStatus::Success},
      {"Int", "3", "Less", "3", TaskStatus::Failure},
      {"Int", "3", "LessOrEqual", "3", TaskStatus::Success},
      {"Float", "0.5", "Greater", "0.25", TaskStatus::Success},
      {"Float", "0.5", "GreaterOrEqual", "0.75", TaskStatus::Failure},
      {"String", "\"idle\"", "NotEqual", "\"run\"", TaskStatus::Success},
      {"Vector3", "[1, 2, 3]", "Equal", "[1, 2, 3]", TaskStatus::Success},
      {"Bool", "true", "Equal", "false", TaskStatus::Failure},
  };
  for (const Case& c : cases) {
    TreeFixture f(std::string(R"({"variables": [{"name": "v", "type": ")") + c.type + R"(", "value": )" + c.value +
                  R"(}], "root": {"task": "CompareVariable", "variable": "v", "comparison": ")" + c.comparison +
                  R"(", "value": )" + c.other + "}}");
    f.tree().EnableTree();
    f.Tick();
    EXPECT_EQ(f.tree().lastStatus(), c.expected) << c.type << " " << c.comparison;
  }
}

TEST(LeafTest, SetVariableWritesAConstant) {
  // The variable is declared without a value, so "attack" can only come from the task.
  TreeFixture f(R"({"variables": [{"name": "action", "type": "String"}],
                    "root": {"task": "SetVariable", "variable": "action", "value": "attack"}})");
  f.tree().EnableTree();
  f.Tick();
  EXPECT_EQ(*f.tree().variables().GetValue<std::string>("action"), "attack");
}

TEST(LeafTest, LookAtTurnsTowardsTheTargetOnTheGround) {
  TreeFixture f(R"({"variables": [{"name": "target", "type": "Object"}],
                    "root": {"task": "LookAt", "target": {"shared": "target"}}})");
  f.tree().EnableTree();
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Failure);  // nothing to look at

  GameObject& hero = GameObject::Create("hero");
  // The target is placed higher on purpose. Seen from the origin, a direction that kept the height
  // would give a forward of about (0.86, 0.51, 0); on the ground it is (1, 0, 0).
  hero.transform().set_position({5, 3, 0});
  f.tree().SetVariableValue("target", Ref<GameObject>(hero));
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Success);
  const Vector3 forward = f.owner().transform().forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

TEST(LeafTest, LookAtAPosition) {
  TreeFixture f(R"({"root": {"task": "LookAt", "targetPosition": [0, 0, -4]}})");
  f.tree().EnableTree();
  f.Tick();
  // The target lies 4 units away, but forward has unit length, so z is -1.
  EXPECT_NEAR(f.owner().transform().forward().z, -1.0f, 1e-4f);
}

TEST(LeafTest, LogTextWritesItsText) {
  TreeFixture f(R"({"root": {"task": "LogText", "text": "Bot finish last boss"}})");
  std::vector<std::string> lines;
  const auto id = Log::AddListener([&](const LogMessage& m) { lines.emplace_back(m.message); });
  f.tree().EnableTree();
  f.Tick();
  // The listener holds a reference to the local vector, so it must be removed before that vector
  // goes out of scope.
  Log::RemoveListener(id);
  EXPECT_EQ(lines, std::vector<std::string>{"Bot finish last boss"});
}

// Stops its own tree, as a mob's "disable behaviour" task does.
class StopTree : public ActionTask {
 public:
  // Success lets the parent sequence move on to its next child in the same tick, even though the
  // tree was just disabled.
  TaskStatus OnUpdate() override {
    tree().DisableTree();
    return TaskStatus::Success;
  }
};

TEST(LeafTest, ATaskDisablingItsTreeStopsItWhenTheTickEnds) {
  // Registered before the fixture is built, because the tree's JSON refers to the task by this
  // name.
  TaskRegistry::Register<StopTree>("StopTree");
  TreeFixture f(R"({"root": {"task": "Sequence", "children": [
      {"task": "StopTree"}, {"task": "Scripted", "label": "after", "result": "Running"}]}})");
  f.tree().EnableTree();
  // The rest of this tick runs; then the running task ends and the tree stops.
  EXPECT_EQ(f.TickJournal(),
            (std::vector<std::string>{"after:start", "after:update", "after:end", "after:complete"}));
  EXPECT_FALSE(f.tree().isTreeEnabled());
  EXPECT_TRUE(f.TickJournal().empty());
}

}  // namespace
