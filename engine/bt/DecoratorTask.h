#pragma once
#include "engine/bt/ParentTask.h"

namespace engine::bt {

// A parent of exactly one child that changes how it runs or what it reports.
class DecoratorTask : public ParentTask {
 public:
  std::size_t minChildren() const override { return 1; }
  std::size_t maxChildren() const override { return 1; }

 protected:
  Task& decorated() const { return child(0); }
};

}  // namespace engine::bt
