#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"

namespace bt_tests {

// What the scripted test tasks did, in order ("a:start", "a:update", "a:end", ...).
std::vector<std::string>& Journal();
// Registers the scripted test tasks once: "Scripted" (an action whose result is its shared string
// "result": Success, Failure or Running) and "Check" (a condition succeeding while its shared
// bool "ok" holds); both write label:step lines to the journal.
void RegisterTestTasks();
// A tree asset from JSON text; a DataError names the file "test.json".
engine::bt::TreeAsset Asset(const std::string& json);

// One client with one object carrying a behaviour tree.
class TreeFixture {
 public:
  explicit TreeFixture(const std::string& json);
  ~TreeFixture();

  engine::bt::BehaviourTree& tree() const { return *tree_; }
  engine::GameObject& owner() const { return *owner_; }
  engine::Context& context() { return context_; }
  // One frame: the tree ticks once.
  void Tick();
  // The journal lines written during the last Tick.
  std::vector<std::string> TickJournal();

 private:
  engine::Context context_;
  engine::ContextScope scope_;
  engine::bt::TreeAsset asset_;
  engine::GameObject* owner_ = nullptr;
  engine::bt::BehaviourTree* tree_ = nullptr;
};

}  // namespace bt_tests
