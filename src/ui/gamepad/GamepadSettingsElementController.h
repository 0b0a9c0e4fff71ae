#pragma once
#include "engine/Component.h"

namespace ui {

// One row of the options window the pad can take up. A plain row (switches, arrows) only keeps
// whether it is taken; dropdowns and sliders open for editing.
class GamepadSettingsElementController : public engine::Component {
 public:
  virtual void Activate() { isActive_ = true; }
  virtual void Deactivate() { isActive_ = false; }
  bool isActive() const { return isActive_; }

 private:
  bool isActive_ = false;
};

}  // namespace ui
