/*
 * Checks how tree variables behave when code writes, replaces or adds them, and when an object
 * they refer to is destroyed. The tests share one tree, a Sequence in which the comparison on
 * "range" gates the copy of "target" into "lastTarget". The status therefore tells which range the
 * tasks saw, and lastTarget tells whether the copy ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/bt/SharedVariableOf.h"
#include "tests/bt/TreeFixture.h"

using namespace engine;
using namespace engine::bt;
using bt_tests::TreeFixture;

namespace {

// A condition on the Float "range" and a copy of the Object "target" into "lastTarget".
const char* kVariablesTree = R"({
  "variables": [
    {"name": "range", "type": "Float", "value": 2.5},
    {"name": "target", "type": "Object"},
    {"name": "lastTarget", "type": "Object"}
  ],
  "root": {"task": "Sequence", "children": [
    {"task": "CompareVariable", "variable": "range", "comparison": "Greater", "value": 4},
    {"task": "SetVariable", "variable": "lastTarget", "from": "target"}
  ]}
})";

TEST(VariablesTest, ValuesSetFromCodeAreSeenByTasks) {
  TreeFixture f(kVariablesTree);
  GameObject& hero = GameObject::Create("hero");
  f.tree().SetVariableValue("target", Ref<GameObject>(hero));
  f.tree().EnableTree();
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Failure);  // 2.5 is not above 4
  f.tree().SetVariableValue("range", 5.0f);
  // The tree ended in Failure on the tick before, yet runs again here, since its JSON does not
  // turn restarting off.
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Success);
  EXPECT_EQ(f.tree().variables().GetValue<Ref<GameObject>>("lastTarget")->get(), &hero);
}

TEST(VariablesTest, AnInstalledVariableObjectReplacesTheOneTasksWereBoundTo) {
  TreeFixture f(kVariablesTree);
  f.tree().EnableTree();
  // Installed after the tree is enabled, when tasks may already hold the old object. Success is
  // possible only if they compare 9 with 4 and not the former 2.5. The unique_ptr hands the new
  // variable over to the tree.
  ASSERT_TRUE(f.tree().SetVariable("range", std::make_unique<SharedVariableOf<float>>(9.0f)));
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Success);
  EXPECT_EQ(*f.tree().variables().GetValue<float>("range"), 9.0f);
}

TEST(VariablesTest, AnotherKindUnderAHeldNameIsRefusedAndANewNameIsCreated) {
  TreeFixture f(kVariablesTree);
  std::vector<std::string> errors;
  // The listener captures the vector by reference, so it has to be removed before the vector goes
  // out of scope.
  const auto listener = Log::AddListener([&](const LogMessage& m) {
    if (m.type == LogType::Error) errors.emplace_back(m.message);
  });
  // The literal 7 is an int, and the value is not converted to fit the Float variable; 7.0f would
  // match.
  EXPECT_FALSE(f.tree().SetVariableValue("range", 7));
  EXPECT_FALSE(f.tree().SetVariable("range", std::make_unique<SharedVariableOf<bool>>(true)));
  Log::RemoveListener(listener);
  EXPECT_EQ(*f.tree().variables().GetValue<float>("range"), 2.5f);
  // Fatal on a mismatch because errors[0] is indexed next.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("'range' is Float, not Int"), std::string::npos);

  // No variable of this name is declared in the JSON, so the write creates one with the type of
  // its argument.
  EXPECT_TRUE(f.tree().SetVariableValue("haveMainTarget", false));
  ASSERT_NE(f.tree().variables().GetValue<bool>("haveMainTarget"), nullptr);
  EXPECT_FALSE(*f.tree().variables().GetValue<bool>("haveMainTarget"));
}

TEST(VariablesTest, AnObjectVariableReadsEmptyOnceItsObjectIsDestroyed) {
  TreeFixture f(kVariablesTree);
  GameObject& hero = GameObject::Create("hero");
  f.tree().SetVariableValue("target", Ref<GameObject>(hero));
  // Lifts the range above 4 so that the first tick gets as far as the copy; otherwise lastTarget
  // would be empty from the start.
  f.tree().SetVariableValue("range", 5.0f);
  f.tree().EnableTree();
  f.Tick();
  ASSERT_EQ(f.tree().variables().GetValue<Ref<GameObject>>("lastTarget")->get(), &hero);
  Destroy(hero);
  f.Tick();  // destruction takes effect at the end of the frame
  // The variable itself remains, so GetValue still returns a pointer to it; it is the Ref inside
  // that now reads null.
  EXPECT_EQ(f.tree().variables().GetValue<Ref<GameObject>>("target")->get(), nullptr);
  EXPECT_EQ(f.tree().variables().GetValue<Ref<GameObject>>("lastTarget")->get(), nullptr);
}

TEST(VariablesTest, EachOwnerHasItsOwnVariables) {
  TreeFixture f(kVariablesTree);
  auto& second = GameObject::Create("second").AddComponent<BehaviourTree>();
  second.SetAsset(bt_tests::Asset(kVariablesTree));
  // Both trees come from the same text, so a shared set of variables would show 8 in the second
  // one instead of its declared 2.5.
  f.tree().SetVariableValue("range", 8.0f);
  EXPECT_EQ(*second.variables().GetValue<float>("range"), 2.5f);
}

}  // namespace
