#pragma once
#include <string>

#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// The tree's current action is the one this branch handles.
class CheckAction : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString action_;
  std::string checkingAction_;
};

}  // namespace mobai
