#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/Variables.h"

namespace engine::bt {

class Task;
class TreeAsset;

// The behaviour tree of its object: this owner's tasks and shared variables, ticked once per frame
// from Update while the tree is enabled. Trees tick on every client; an owner that wants otherwise
// enables its tree only where it should run.
class BehaviourTree : public Component {
 public:
  BehaviourTree();
  ~BehaviourTree() override;

  // Builds this owner's tasks and variables from the asset; a running tree is disabled first.
  // Refused (logged) during the tree's own tick.
  void SetAsset(const TreeAsset& asset);
  // SetAsset from a tree file under data/; false (and the file's error in the log) when it is unusable.
  bool Load(std::string_view relativePath);
  bool hasTree() const { return root_ != nullptr; }

  // Starts ticking from the root; the first enable runs every task's set-up step. No-op while enabled.
  void EnableTree();
  // Stops ticking: running tasks end and every task gets the tree-completion notice. Called by a
  // task during the tick, it takes effect when the tick ends.
  void DisableTree();
  bool isTreeEnabled() const { return enabled_ && !stopRequested_; }
  // The root's result of the last tick (Inactive before the first).
  TaskStatus lastStatus() const { return lastStatus_; }

  Variables& variables() { return variables_; }
  SharedVariable* GetVariable(std::string_view name) const { return variables_.GetVariable(name); }
  bool SetVariable(std::string_view name, std::unique_ptr<SharedVariable> variable) {
    return variables_.SetVariable(name, std::move(variable));
  }
  template <class T>
  bool SetVariableValue(std::string_view name, T value) {
    return variables_.SetVariableValue(name, std::move(value));
  }

  // Sends a named event ("Agro") to the tasks listening; ignored while the tree is disabled.
  void SendEvent(std::string_view name);
  std::uint64_t RegisterEvent(std::string name, std::function<void()> listener);
  void UnregisterEvent(std::uint64_t id);

  // Counts ticks from 1; tasks use it to tell one tick from the next.
  std::uint64_t tickCount() const { return ticks_; }
  Task* root() const { return root_.get(); }

  void Update() override;
  void OnDestroy() override;

 private:
  void Stop();

  Variables variables_;
  std::unique_ptr<Task> root_;
  std::vector<Task*> tasks_;  // depth first, parents before children
  bool restartWhenComplete_ = true;
  bool enabled_ = false;
  bool awoken_ = false;
  bool ticking_ = false;
  bool stopRequested_ = false;
  TaskStatus lastStatus_ = TaskStatus::Inactive;
  std::uint64_t ticks_ = 0;
  std::unordered_map<std::string, Signal<>> events_;
  struct Listener {
    std::string event;
    std::uint64_t signalId;
  };
  std::unordered_map<std::uint64_t, Listener> listeners_;
  std::uint64_t nextListener_ = 1;
};

}  // namespace engine::bt
