/*
 * Checks how JSON text becomes a TreeAsset and then live tasks, and what a refused tree reports.
 * The fixture test reads a file, copies the asset's variables and builds the tasks against that
 * copy, so a shared field can be followed from the JSON to the variable it reads. A table of
 * broken trees then goes through bt_tests::Asset, where each row must throw a DataError containing
 * a given text. The last test uses the component's own Load, which reports failure through its
 * return value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Quat.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskReader.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeAsset.h"
#include "tests/bt/TreeFixture.h"

using namespace engine;
using namespace engine::bt;

namespace {

// A list of records whose members are shared fields, as game conditions use.
class SkillsReady : public ConditionTask {
 public:
  // A plain struct rather than a task; its Load reads the members of one element of the
  // "skillsTimes" list.
  struct SkillTime {
    SharedFloat lastUseSkillTime;
    SharedFloat skillCd;
    void Load(TaskReader& reader) {
      reader.Field("lastUseSkillTime", lastUseSkillTime);
      reader.Field("skillCd", skillCd);
    }
  };
  void Load(TaskReader& reader) override { reader.Records("skillsTimes", skillsTimes); }
  std::vector<SkillTime> skillsTimes;
};

TreeAsset ReadFixture(const std::string& name) {
  std::ifstream in(std::string(BT_FIXTURES) + "/" + name);
  // The parsed value stays in a named local so that it is alive for as long as the reader works on
  // it.
  const Json json = Json::parse(in);
  return DataReader(json, "tests/bt/fixtures/" + name).As<TreeAsset>();
}

TEST(LoadTest, AFixtureFileLoadsWithItsVariablesAndNestedRecords) {
  // Has to come before the tree is read: a "task" name without a registered class is refused, as
  // the 'Chase' row below shows.
  TaskRegistry::Register<SkillsReady>("SkillsReady");
  const TreeAsset asset = ReadFixture("skills.json");
  EXPECT_FALSE(asset.restartWhenComplete());
  EXPECT_EQ(*asset.variables().GetValue<Vector3List>("points"), (Vector3List{{1, 0, 2}, {3, 0, 4}}));
  const Quaternion facing = *asset.variables().GetValue<Quaternion>("facing");
  // Compared as an angle within a tolerance, since going through a quaternion and back rounds in
  // float.
  EXPECT_NEAR(Quat::EulerAngles(facing).y, 90.0f, 1e-3f);

  // The tasks are built against this copy, not the asset's own set, so the write further down must
  // go to the copy to be seen. It is declared before root and therefore outlives the tasks that
  // read it.
  Variables variables(asset.variables());
  auto root = asset.BuildRoot(variables);
  // The cast is unchecked and relies on the fixture naming SkillsReady as the first child of the
  // root.
  auto& skills = static_cast<SkillsReady&>(*root->children()[0]);
  ASSERT_EQ(skills.skillsTimes.size(), 2u);
  EXPECT_EQ(skills.skillsTimes[0].skillCd.name(), "skillCd");
  EXPECT_EQ(skills.skillsTimes[0].lastUseSkillTime.Value(), 1.5f);
  // The second record holds a literal 0.5 where the first names a variable, so both forms of a
  // shared field are covered.
  EXPECT_FALSE(skills.skillsTimes[1].skillCd.isBound());
  EXPECT_EQ(skills.skillsTimes[1].skillCd.Value(), 0.5f);
  // Changing the variable after the build shows that a bound field looks it up on reading: the
  // first record now gives 6 without being loaded again.
  variables.SetVariableValue("skillCd", 6.0f);
  EXPECT_EQ(skills.skillsTimes[0].skillCd.Value(), 6.0f);
}

// Both pointers refer to string literals, which live as long as the program, so the table needs no
// copies.
struct BadTree {
  const char* json;
  const char* message;  // what() must contain it
};

TEST(LoadTest, MalformedTreesAreRefusedNamingTheFileAndNode) {
  // An expected text is a file name, the path of the node with indexes from zero, and the reason.
  // The unknown 'Chase' is the first child of the root, hence root.children[0].task. Rows may
  // leave out the file name because the text is searched for, not compared whole.
  const std::vector<BadTree> cases = {
      {R"({"root": {"task": "Sequence", "children": [{"task": "Chase"}]}})",
       "test.json: root.children[0].task: no task class is registered as 'Chase'"},
      {R"({"root": {"task": "Wait", "waitTme": 2}})", "test.json: root.waitTme: unknown field"},
      {R"({"root": {"task": "Wait", "waitTime": "long"}})", "test.json: root.waitTime: expected a number"},
      {R"({"root": {"task": "Wait", "waitTime": {"shared": "delay"}}})",
       "root.waitTime.shared: the tree declares no variable 'delay'"},
      {R"({"variables": [{"name": "delay", "type": "Int"}], "root": {"task": "Wait", "waitTime": {"shared": "delay"}}})",
       "root.waitTime.shared: variable 'delay' is Int, the field takes Float"},
      {R"({"root": {"task": "Inverter", "children": [{"task": "Wait"}, {"task": "Wait"}]}})",
       "root.children: Inverter takes exactly one child, not 2"},
      {R"({"root": {"task": "Sequence"}})", "root.children: Sequence takes at least one child, not 0"},
      {R"({"root": {"task": "Wait", "children": []}})", "root.children: Wait takes no children"},
      {R"({"root": {"task": "Selector", "abort": "Sometimes", "children": [{"task": "Wait"}]}})",
       "root.abort: expected None, Self, LowerPriority or Both, not 'Sometimes'"},
      {R"({"root": {"task": "Parallel", "abort": "Self", "children": [{"task": "Wait"}]}})", "root.abort: unknown field"},
      {R"({"variables": [{"name": "a", "type": "Int"}, {"name": "a", "type": "Int"}], "root": {"task": "Wait"}})",
       "variables[1].name: variable 'a' is declared twice"},
      {R"({"variables": [{"name": "a", "type": "Number"}], "root": {"task": "Wait"}})",
       "variables[0].type: unknown variable type 'Number'"},
      {R"({"variables": [{"name": "t", "type": "Object", "value": 1}], "root": {"task": "Wait"}})",
       "variables[0].value: object variables take no value in a tree file"},
      {R"({"variables": [{"name": "n", "type": "Int", "value": 1}], "root": {"task": "CompareVariable", "variable": "n", "value": 1.5}})",
       "root.value: expected a whole number"},
      {R"({"variables": [{"name": "s", "type": "String"}], "root": {"task": "CompareVariable", "variable": "s", "comparison": "Less", "value": "a"}})",
       "root.comparison: Less needs an Int or Float variable, not String"},
      {R"({"variables": [{"name": "n", "type": "Int"}], "root": {"task": "SetVariable", "variable": "n"}})",
       "root.value: missing (or give \"from\")"},
      {R"({"root": {"task": "WaitForEvent"}})", "root.eventName: missing"},
      {R"({"root": []})", "test.json: root: expected an object"},
      {R"({"tree": {}})", "test.json: tree: unknown field"},
  };
  for (const BadTree& c : cases) {
    try {
      bt_tests::Asset(c.json);
      // Reached only when the tree loaded without an exception. The failure is recorded and the
      // loop goes on, so one run reports every wrong row.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(LoadTest, AnUnusableFileLeavesTheComponentWithoutATree) {
  bt_tests::TreeFixture f(R"({"root": {"task": "Wait"}})");
  // A second component on the same object, beside the fixture's own, which already has an asset;
  // this one has none until Load succeeds.
  auto& other = f.owner().AddComponent<BehaviourTree>();
  EXPECT_FALSE(other.Load("bt/missing-tree.json"));
  EXPECT_FALSE(other.hasTree());
  other.EnableTree();  // logged, not a crash
  EXPECT_FALSE(other.isTreeEnabled());
}

}  // namespace
