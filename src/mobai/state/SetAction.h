#pragma once
#include <string>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes actionNameToSet into the tree's action variable. Succeeds.
class SetAction : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString actionName_;
  std::string actionNameToSet_;
};

}  // namespace mobai
