#pragma once
#include "engine/Component.h"

namespace engine {

// A cloth simulation as observable state: each enable restarts it from the model's pose.
class Cloth : public Component {
 public:
  int restarts() const { return restarts_; }
  void OnEnable() override { ++restarts_; }

 private:
  int restarts_ = 0;
};

}  // namespace engine
