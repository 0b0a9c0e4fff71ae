#pragma once
#include <memory>

#include "engine/bt/Variables.h"

namespace engine::bt {

class TaskReader;

// The right-hand side of the variable tasks: a constant of the node ("value") or another variable
// of the tree ("from"), of the same kind as the variable it goes with.
class ValueSource {
 public:
  // Reads exactly one of "value" and "from"; fails on neither, both, or a variable of another kind.
  static ValueSource Read(TaskReader& reader, VariableKind kind);

  const SharedVariable& get() const { return slot_ ? *slot_->variable : *constant_; }

 private:
  std::unique_ptr<SharedVariable> constant_;
  const Variables::Slot* slot_ = nullptr;
};

}  // namespace engine::bt
