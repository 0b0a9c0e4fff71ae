/*
 * Runs one task's life cycle and forwards object, transform and routine requests to the tree, so
 * AttachTo must come before any of these calls. Tick starts, updates and ends the task as status_
 * changes. Reevaluate reruns a finished condition and leaves a changed result in carried_ for Tick
 * to pick up.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviourTree.h"

namespace engine::bt {

GameObject& Task::gameObject() const {
  return tree_->gameObject();
}

Transform& Task::transform() const {
  return tree_->transform();
}

Coroutine Task::StartCoroutine(Routine routine) {
  return tree_->StartCoroutine(std::move(routine));
}

TaskStatus Task::Tick() {
  // A carried result is handed out once, without running the steps again. Zero means nothing is
  // carried, and a result from an earlier tree tick no longer matches, so the task then runs
  // normally.
  if (carriedTick_ != 0 && carriedTick_ == tree_->tickCount()) {
    carriedTick_ = 0;
    status_ = carried_;
    return status_;
  }
  if (status_ != TaskStatus::Running) OnStart();
  TaskStatus result = OnUpdate();
  if (result == TaskStatus::Inactive) result = TaskStatus::Failure;  // not a result a task may give
  status_ = result;
  if (result != TaskStatus::Running) OnEnd();
  return result;
}

void Task::Abort() {
  if (status_ != TaskStatus::Running) return;
  AbortChildren();
  // Cleared before OnEnd, so an Abort called from within OnEnd returns at once and OnEnd does not
  // run twice.
  status_ = TaskStatus::Inactive;
  OnEnd();
}

TaskStatus Task::Reevaluate() {
  const TaskStatus before = status_;
  OnStart();
  const TaskStatus result = OnUpdate();
  OnEnd();
  // A condition that would run on is taken as unchanged.
  if (result == TaskStatus::Running || result == TaskStatus::Inactive || result == before) return before;
  status_ = result;
  carried_ = result;
  carriedTick_ = tree_->tickCount();
  return result;
}

}  // namespace engine::bt
