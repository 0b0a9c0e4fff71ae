#pragma once
#include "engine/Component.h"

namespace ui {

// The gamepad side of one window: the controller that has the pad is the active one
// (GamepadWindowManager hands the pad from one to another).
class GamepadWindowController : public engine::Component {
 public:
  virtual void Activate() { isActive_ = true; }
  virtual void Deactivate() { isActive_ = false; }
  bool IsActive() const { return isActive_; }

 private:
  bool isActive_ = false;
};

}  // namespace ui
