#pragma once
#include "engine/bt/ConditionTask.h"

namespace mobai {

// Fails on its first evaluation after the tree wakes and succeeds on every later one, so a branch
// keyed to it runs once.
class IsMinesSet : public engine::bt::ConditionTask {
 public:
  void OnAwake() override { isSet_ = false; }
  void OnTreeComplete() override { isSet_ = false; }
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool isSet_ = false;
};

}  // namespace mobai
