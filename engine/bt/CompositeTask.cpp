/*
 * Drives the children of ordered composites and decides when a running child gives way to an
 * earlier one. Prepare builds the order and the watcher lists, OnStart rewinds for a new pass, and
 * RunInOrder then moves position_ forward until a child stops it. CheckAborts is the only step
 * that moves position_ back within a pass.
 */
#include "engine/bt/CompositeTask.h"

#include <numeric>

#include "engine/bt/TaskReader.h"

namespace engine::bt {

void CompositeTask::Load(TaskReader& reader) {
  std::string abort = "None";
  reader.Field("abort", abort);
  if (abort == "None") {
    abortType_ = AbortType::None;
  } else if (abort == "Self") {
    abortType_ = AbortType::Self;
  } else if (abort == "LowerPriority") {
    abortType_ = AbortType::LowerPriority;
  } else if (abort == "Both") {
    abortType_ = AbortType::Both;
  } else {
    reader.Fail("abort", "expected None, Self, LowerPriority or Both, not '" + abort + "'");
  }
}

// Has to run before the first tick: with order_ still empty, RunInOrder would skip its loop and
// report as if all children were done.
void CompositeTask::Prepare() {
  order_.resize(childCount());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  watchers_.assign(childCount(), {});
  for (std::size_t i = 0; i < childCount(); ++i) CollectLowerPriority(child(i), watchers_[i]);
}

// Tests the task itself and then its whole subtree, going on below a match, so nested composites
// are collected too.
void CompositeTask::CollectLowerPriority(const Task& task, std::vector<CompositeTask*>& out) {
  if (auto* composite = dynamic_cast<const CompositeTask*>(&task);
      composite && HasAbort(composite->abortType_, AbortType::LowerPriority)) {
    out.push_back(const_cast<CompositeTask*>(composite));
  }
  for (const auto& c : task.children()) CollectLowerPriority(*c, out);
}

void CompositeTask::OnStart() {
  position_ = 0;
  // Clears the results of the previous pass, so an Inactive child is one this pass has not
  // reached; the abort checks skip such conditions.
  for (const auto& c : children()) c->ResetStatus();
}

TaskStatus CompositeTask::RunInOrder(TaskStatus stopOn) {
  const std::size_t n = order_.size();
  // Only a child left running by an earlier tick can be aborted, so a fresh pass skips the check.
  if (position_ < n && child(order_[position_]).status() == TaskStatus::Running) CheckAborts();
  while (position_ < n) {
    const TaskStatus result = child(order_[position_]).Tick();
    if (result == TaskStatus::Running || result == stopOn) return result;
    ++position_;
  }
  // Running out of children gives the opposite of stopOn: a sequence stops on Failure, so
  // finishing all of them is Success.
  return stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

// Scans earlier children in running order and acts on the first change. With position_ at 2 and a
// change at 0, the child at 2 is aborted and RunInOrder goes on from 0 in the same tick.
void CompositeTask::CheckAborts() {
  for (std::size_t p = 0; p < position_; ++p) {
    const std::size_t index = order_[p];
    Task& earlier = child(index);
    bool changed = false;
    if (HasAbort(abortType_, AbortType::Self) && earlier.isCondition() && earlier.status() != TaskStatus::Inactive) {
      const TaskStatus before = earlier.status();
      changed = earlier.Reevaluate() != before;
    }
    // Watchers are stored by child index, not by position, so they still match after order() is
    // shuffled.
    for (std::size_t w = 0; !changed && w < watchers_[index].size(); ++w) changed = watchers_[index][w]->ConditionsChanged();
    if (changed) {
      child(order_[position_]).Abort();
      position_ = p;
      return;
    }
  }
}

bool CompositeTask::ConditionsChanged() {
  for (const auto& c : children()) {
    if (!c->isCondition() || c->status() == TaskStatus::Inactive) continue;
    const TaskStatus before = c->status();
    if (c->Reevaluate() != before) return true;
  }
  return false;
}

}  // namespace engine::bt
