#pragma once
#include "engine/Component.h"

namespace social {

// Gamepad control of the party's disband panel.
class DisbandPanelGamepadController final : public engine::Component {
 public:
  void Activate() {}
  void Deactivate() { isActive_ = false; }
  bool isActive() const { return isActive_; }

 private:
  bool isActive_ = false;
};

}  // namespace social
