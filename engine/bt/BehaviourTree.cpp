/*
 * Builds a task tree from an asset, ticks it once per Update while enabled, and passes named
 * events to listeners. SetAsset builds and attaches the tasks, EnableTree wakes them once, and
 * Stop aborts the root and tells every task. While ticking_ is set, a disable waits for the tick
 * to return and a new tree is refused, because tasks are still on the stack.
 */
#include "engine/bt/BehaviourTree.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/bt/CompositeTask.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeAsset.h"

namespace engine::bt {

namespace {

// Puts a parent before its children, and the loops over tasks_ follow that order.
void Collect(Task& task, std::vector<Task*>& out) {
  out.push_back(&task);
  for (const auto& c : task.children()) Collect(*c, out);
}

}  // namespace

BehaviourTree::BehaviourTree() = default;
BehaviourTree::~BehaviourTree() {
  // Tasks leave the event lists as they go, so they go first.
  tasks_.clear();
  root_.reset();
}

void BehaviourTree::SetAsset(const TreeAsset& asset) {
  if (ticking_) {
    Log::Error("Behaviour tree on '" + name() + "': a new tree cannot be set while the tree ticks");
    return;
  }
  // The old tree is stopped while its tasks still exist. The pointers in tasks_ are then dropped
  // before the root they lead into, and the variables are replaced before BuildRoot receives them.
  DisableTree();
  tasks_.clear();
  root_.reset();
  variables_ = Variables(asset.variables());
  root_ = asset.BuildRoot(variables_);
  Collect(*root_, tasks_);
  for (Task* task : tasks_) {
    task->AttachTo(*this);
    if (auto* composite = dynamic_cast<CompositeTask*>(task)) composite->Prepare();
  }
  restartWhenComplete_ = asset.restartWhenComplete();
  // The new tasks have not had OnAwake yet, so the next EnableTree must call it.
  awoken_ = false;
  lastStatus_ = TaskStatus::Inactive;
}

bool BehaviourTree::Load(std::string_view relativePath) {
  try {
    SetAsset(TreeAsset::Load(relativePath));
    return true;
  } catch (const DataError& error) {
    Log::Error(std::string("Behaviour tree not loaded: ") + error.what());
    return false;
  }
}

void BehaviourTree::EnableTree() {
  if (enabled_) {
    // Enabling again within a tick cancels a stop requested earlier in it.
    stopRequested_ = false;
    return;
  }
  if (!root_) {
    Log::Error("Behaviour tree on '" + name() + "' has no tree to enable");
    return;
  }
  enabled_ = true;
  if (!awoken_) {
    awoken_ = true;
    for (Task* task : tasks_) task->OnAwake();
  }
}

void BehaviourTree::DisableTree() {
  if (!enabled_) return;
  if (ticking_) {
    stopRequested_ = true;  // the tasks on the stack finish this tick first
    return;
  }
  Stop();
}

// Needs a root, which enabled_ guarantees, since EnableTree refuses without one.
void BehaviourTree::Stop() {
  enabled_ = false;
  root_->Abort();
  for (Task* task : tasks_) task->OnTreeComplete();
}

void BehaviourTree::Update() {
  if (!enabled_) return;
  ++ticks_;
  ticking_ = true;
  lastStatus_ = root_->Tick();
  ticking_ = false;
  // A tree that restarts enters the root again on the next tick.
  if (stopRequested_ || (lastStatus_ != TaskStatus::Running && !restartWhenComplete_)) {
    stopRequested_ = false;
    Stop();
  }
}

void BehaviourTree::OnDestroy() {
  DisableTree();
}

void BehaviourTree::SendEvent(std::string_view name) {
  if (!enabled_) return;
  // Uses find so that an unknown name adds no entry.
  auto it = events_.find(std::string(name));
  if (it != events_.end()) it->second.Emit();
}

std::uint64_t BehaviourTree::RegisterEvent(std::string name, std::function<void()> listener) {
  const std::uint64_t signalId = events_[name].Subscribe(std::move(listener));
  const std::uint64_t id = nextListener_++;
  // Ties the returned id to the event name and signal id, both needed to unsubscribe.
  listeners_.emplace(id, Listener{std::move(name), signalId});
  return id;
}

// An unknown or already removed id is ignored.
void BehaviourTree::UnregisterEvent(std::uint64_t id) {
  auto it = listeners_.find(id);
  if (it == listeners_.end()) return;
  events_[it->second.event].Unsubscribe(it->second.signalId);
  listeners_.erase(it);
}

}  // namespace engine::bt
