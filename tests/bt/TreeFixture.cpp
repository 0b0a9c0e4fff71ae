/*
 * Supplies two journal-writing test tasks and the fixture that runs a tree given as JSON text. The
 * tasks append to one journal shared by the whole process, which the fixture clears on
 * construction and destruction to keep tests apart. Asset registers the tasks before it reads the
 * tree, so the text may name them.
 */
#include "tests/bt/TreeFixture.h"

#include "engine/DataAssets.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskReader.h"
#include "engine/bt/TaskRegistry.h"

using namespace engine;
using namespace engine::bt;

namespace bt_tests {

namespace {

class Scripted : public ActionTask {
 public:
  void Load(TaskReader& reader) override {
    reader.Field("label", label_);
    reader.Field("result", result_);
  }
  void OnStart() override { Journal().push_back(label_ + ":start"); }
  TaskStatus OnUpdate() override {
    Journal().push_back(label_ + ":update");
    // Read on each update, so a bound variable can change the outcome while the task runs. Text
    // other than these two words counts as Success.
    const std::string& r = result_.Value();
    if (r == "Failure") return TaskStatus::Failure;
    if (r == "Running") return TaskStatus::Running;
    return TaskStatus::Success;
  }
  void OnEnd() override { Journal().push_back(label_ + ":end"); }
  void OnTreeComplete() override { Journal().push_back(label_ + ":complete"); }

 private:
  std::string label_ = "task";
  SharedString result_{"Success"};
};

class Check : public ConditionTask {
 public:
  void Load(TaskReader& reader) override {
    reader.Field("label", label_);
    reader.Field("ok", ok_);
  }
  TaskStatus OnUpdate() override {
    Journal().push_back(label_ + ":update");
    return ok_.Value() ? TaskStatus::Success : TaskStatus::Failure;
  }

 private:
  std::string label_ = "check";
  SharedBool ok_{true};
};

}  // namespace

std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

void RegisterTestTasks() {
  TaskRegistry::Register<Scripted>("Scripted");
  TaskRegistry::Register<Check>("Check");
}

TreeAsset Asset(const std::string& json) {
  RegisterTestTasks();
  const Json parsed = Json::parse(json);
  return DataReader(parsed, "test.json").As<TreeAsset>();
}

// Members are initialised in the order of the class: the context, then the scope that makes it
// current, then the asset. The objects created in the body rely on that scope.
TreeFixture::TreeFixture(const std::string& json) : scope_(context_), asset_(Asset(json)) {
  Journal().clear();
  owner_ = &GameObject::Create("mob");
  tree_ = &owner_->AddComponent<BehaviourTree>();
  tree_->SetAsset(asset_);
}

TreeFixture::~TreeFixture() {
  Journal().clear();
}

void TreeFixture::Tick() {
  context_.Step(1.0f / 60.0f);
}

std::vector<std::string> TreeFixture::TickJournal() {
  // Clearing first leaves just this frame's lines, and the returned copy is unaffected by later
  // ticks.
  Journal().clear();
  Tick();
  return Journal();
}

}  // namespace bt_tests
