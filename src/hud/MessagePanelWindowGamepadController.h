#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace hud {

// The gamepad focus of the message feed's buttons. While it holds them it counts among the HUD's
// open windows, so the hero casts nothing; Activate and Deactivate pair up, and a second call of
// either changes nothing.
class MessagePanelWindowGamepadController final : public engine::Component {
 public:
  void Activate(engine::Button* buttonOk, engine::Button* buttonReject);
  // Also hides the shared tooltip that a focused button may have opened.
  void Deactivate();

  bool isActive() const { return isActive_; }
  engine::Button* buttonOk() const { return buttonOk_.get(); }
  engine::Button* buttonReject() const { return buttonReject_.get(); }

 private:
  engine::Ref<engine::Button> buttonOk_;
  engine::Ref<engine::Button> buttonReject_;
  bool isActive_ = false;
};

}  // namespace hud
