#pragma once
#include "engine/Component.h"

namespace ui {

// The ifrit trader's panel: tells the bus when it has opened and when it has closed, each at the end
// of the window's animation (at once without one).
class IfritPanel final : public engine::Component {
 public:
  void Show();
  void Hide();
  bool isOpen() const { return isOpen_; }

 private:
  bool isOpen_ = false;
};

}  // namespace ui
