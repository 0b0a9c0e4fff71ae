#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "engine/Routine.h"
#include "engine/bt/TaskStatus.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::bt {

class BehaviourTree;
class TaskReader;

// A node of a behaviour tree. Leaves derive from ActionTask or ConditionTask, parents from
// CompositeTask or DecoratorTask. The steps below run on the main thread inside the tree's tick.
class Task {
 public:
  Task() = default;
  virtual ~Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Set-up: once per task, when the tree is first enabled.
  virtual void OnAwake() {}
  // Each time the tree enters the task.
  virtual void OnStart() {}
  // Each tick while the task is active; Running keeps it active for the next tick.
  virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
  // When the task finishes, or the tree aborts or leaves it while it runs.
  virtual void OnEnd() {}
  // When the tree stops: it ended without restarting, or was disabled.
  virtual void OnTreeComplete() {}
  // Reads the task's fields from its node of the tree file.
  virtual void Load(TaskReader& /*reader*/) {}

  virtual bool isCondition() const { return false; }
  virtual std::span<const std::unique_ptr<Task>> children() const { return {}; }

  BehaviourTree& tree() const { return *tree_; }
  GameObject& gameObject() const;
  Transform& transform() const;
  // A routine hosted by the tree's component: it runs on after the task ends, until its own end.
  Coroutine StartCoroutine(Routine routine);

  // The running state, or the last result since the parent entered this pass; Inactive otherwise.
  TaskStatus status() const { return status_; }

  // For parents and the tree: starts the task when it is not running, updates it, ends it when done.
  TaskStatus Tick();
  // Ends a running task and every running task below it.
  void Abort();
  // Runs a finished condition again; a changed result is what its next Tick in this tree tick returns.
  TaskStatus Reevaluate();
  // Forgets the last result (the parent starts a new pass).
  void ResetStatus() { status_ = TaskStatus::Inactive; }
  void AttachTo(BehaviourTree& tree) { tree_ = &tree; }

 protected:
  virtual void AbortChildren() {}

 private:
  BehaviourTree* tree_ = nullptr;
  TaskStatus status_ = TaskStatus::Inactive;
  TaskStatus carried_ = TaskStatus::Inactive;
  std::uint64_t carriedTick_ = 0;
};

}  // namespace engine::bt
