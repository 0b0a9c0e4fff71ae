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

  // The window's showing (true) takes the pad while one is connected; its hiding gives the pad
  // back to the main window and deactivates this controller.
  void FollowWindow(bool shown);

 private:
  bool isActive_ = false;
};

}  // namespace ui
