/*
 * Turns a tree file into variables plus the JSON of its root node, and builds task trees from that
 * JSON on demand. FromData reads the variables first, because the nodes' bindings are looked up
 * among them, then builds the whole tree once as a check. BuildRoot repeats the build for each
 * owner with that owner's variables. Both go through BuildNode, which recurses over the children.
 */
#include "engine/bt/TreeAsset.h"

#include "engine/DataAssets.h"
#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskReader.h"
#include "engine/bt/TaskRegistry.h"

namespace engine::bt {

TreeAsset TreeAsset::FromData(const DataReader& reader) {
  TreeAsset asset;
  asset.file_ = reader.file();
  TaskReader top(reader, asset.variables_);
  top.Field("restartWhenComplete", asset.restartWhenComplete_);
  // "variables" and "root" are read directly from the reader below, so they carry no mark and have
  // to be allowed here.
  top.CheckAllRead({"variables", "root"});

  if (reader.Has("variables")) {
    const DataReader list = reader.Child("variables");
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
      const DataReader decl = list.At(i);
      const auto name = decl.Required<std::string>("name");
      if (name.empty()) decl.Fail("name", "empty");
      // Variables::Add does not check for duplicates, so a repeated name has to be stopped here.
      if (asset.variables_.FindSlot(name)) decl.Fail("name", "variable '" + name + "' is declared twice");
      const auto typeName = decl.Required<std::string>("type");
      const auto kind = ParseVariableKind(typeName);
      if (!kind) decl.Fail("type", "unknown variable type '" + typeName + "'");
      auto variable = SharedVariable::Make(*kind);
      if (decl.Has("value")) variable->ReadValue(decl.Child("value"));
      // No field is read through this reader, so just the three allowed names pass.
      TaskReader declFields(decl, asset.variables_);
      declFields.CheckAllRead({"name", "type", "value"});
      asset.variables_.Add(name, std::move(variable));
    }
  }

  const DataReader root = reader.Child("root");
  // The built tasks are discarded at once; what matters is that a bad node fails here and not when
  // an owner is set up.
  BuildNode(root, asset.variables_);  // checks every node now; owners build their own later
  asset.root_ = root.json();
  return asset;
}

const TreeAsset& TreeAsset::Load(std::string_view relativePath) {
  return DataAssets::Load<TreeAsset>(relativePath);
}

std::unique_ptr<Task> TreeAsset::BuildRoot(const Variables& variables) const {
  // ValueSource keeps pointers to slots of these variables, so they must outlive the returned
  // tasks. The path starts at "root" so that errors name the node's place in the file.
  return BuildNode(DataReader(root_, file_, "root"), variables);
}

std::unique_ptr<Task> TreeAsset::BuildNode(const DataReader& node, const Variables& variables) {
  TaskReader reader(node, variables);
  const auto className = node.Required<std::string>("task");
  std::unique_ptr<Task> task = TaskRegistry::Create(className);
  if (!task) node.Fail("task", "no task class is registered as '" + className + "'");
  // Load has to run before CheckAllRead, as it marks the names the task understands.
  task->Load(reader);
  reader.CheckAllRead({"task", "children"});

  auto* parent = dynamic_cast<ParentTask*>(task.get());
  if (!parent) {
    // An empty "children" list on a leaf fails too, since the test is for the member's presence.
    if (node.Has("children")) node.Fail("children", className + " takes no children");
    return task;
  }
  // A missing list counts as zero children and meets the same range check as an empty one.
  const std::size_t count = node.Has("children") ? node.Child("children").size() : 0;
  if (count < parent->minChildren() || count > parent->maxChildren()) {
    const std::string wanted = parent->maxChildren() == 1 ? "exactly one child" : "at least one child";
    node.Fail("children", className + " takes " + wanted + ", not " + std::to_string(count));
  }
  const DataReader children = node.Child("children");
  for (std::size_t i = 0; i < count; ++i) parent->AddChild(BuildNode(children.At(i), variables));
  return task;
}

}  // namespace engine::bt
