#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/ValueSource.h"

namespace engine::bt {

// Sets the tree's variable named by "variable" to "value" or to the variable named by "from".
class SetVariable : public ActionTask {
 public:
  void Load(TaskReader& reader) override;
  TaskStatus OnUpdate() override;

 private:
  const Variables::Slot* variable_ = nullptr;
  ValueSource source_;
};

}  // namespace engine::bt
