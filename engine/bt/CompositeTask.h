#pragma once
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/bt/AbortType.h"
#include "engine/bt/ParentTask.h"

namespace engine::bt {

// A parent of one or more children. Ordered composites run their children one after another within
// a tick and honour conditional aborts: while a later child runs, the conditions that decided the
// earlier ones are run again each tick, and a changed result aborts the running child and resumes
// from the changed branch.
class CompositeTask : public ParentTask {
 public:
  void Load(TaskReader& reader) override;  // the optional "abort": None, Self, LowerPriority, Both
  void OnStart() override;
  std::size_t minChildren() const override { return 1; }
  std::size_t maxChildren() const override { return std::numeric_limits<std::size_t>::max(); }

  AbortType abortType() const { return abortType_; }
  // Called once the tree is built: finds the lower-priority watchers below each child.
  void Prepare();

 protected:
  // Runs the children in order() until one gives stopOn (returned) or all are done.
  TaskStatus RunInOrder(TaskStatus stopOn);
  std::vector<std::size_t>& order() { return order_; }

 private:
  void CheckAborts();
  // Runs the finished conditions among the direct children again; true when one changed.
  bool ConditionsChanged();
  static void CollectLowerPriority(const Task& task, std::vector<CompositeTask*>& out);

  AbortType abortType_ = AbortType::None;
  std::vector<std::size_t> order_;
  std::size_t position_ = 0;
  std::vector<std::vector<CompositeTask*>> watchers_;  // by child index
};

}  // namespace engine::bt
