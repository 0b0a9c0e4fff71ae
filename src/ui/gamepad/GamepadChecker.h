#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace ui {

// Tells the game when a pad comes or the last one leaves: publishes GamepadChangeStateEvent with
// whether one is connected now. It lives on the kept interface root.
class GamepadChecker final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  bool isGamepadConnected() const { return isGamepadConnected_; }

 private:
  void OnConnectionChange(bool connected);

  bool isGamepadConnected_ = false;
  std::uint64_t listener_ = 0;
};

}  // namespace ui
