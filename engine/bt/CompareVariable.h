#pragma once
#include <cstdint>

#include "engine/bt/ConditionTask.h"
#include "engine/bt/ValueSource.h"

namespace engine::bt {

// Succeeds when the tree's variable named by "variable" stands in "comparison" (Equal, the default,
// NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual; the ordered ones for Int and Float only) to
// "value" or to the variable named by "from".
class CompareVariable : public ConditionTask {
 public:
  void Load(TaskReader& reader) override;
  TaskStatus OnUpdate() override;

 private:
  enum class Comparison : std::uint8_t { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  const Variables::Slot* variable_ = nullptr;
  ValueSource source_;
  Comparison comparison_ = Comparison::Equal;
};

}  // namespace engine::bt
