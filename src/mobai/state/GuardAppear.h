#pragma once
#include <memory>

#include "engine/bt/ActionTask.h"

namespace mobai {

// A cage guard waits here until its appearance has ended.
class GuardAppear : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  // Shared with the guard's callback, which may outlive the tree.
  std::shared_ptr<bool> isAppearEnd_ = std::make_shared<bool>(false);
};

}  // namespace mobai
