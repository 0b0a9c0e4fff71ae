#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/bt/Task.h"

namespace engine::bt {

// A task that runs other tasks: the base of composites and decorators.
class ParentTask : public Task {
 public:
  std::span<const std::unique_ptr<Task>> children() const override { return children_; }
  void AddChild(std::unique_ptr<Task> child) { children_.push_back(std::move(child)); }
  // How many children the tree file must give.
  virtual std::size_t minChildren() const = 0;
  virtual std::size_t maxChildren() const = 0;

 protected:
  Task& child(std::size_t index) const { return *children_[index]; }
  std::size_t childCount() const { return children_.size(); }
  void AbortChildren() override;

 private:
  std::vector<std::unique_ptr<Task>> children_;
};

}  // namespace engine::bt
