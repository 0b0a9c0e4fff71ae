#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

class GamepadWindowController;

// Which window's controller has the pad: the main window's one, or the window opened over it. It
// lives on the kept interface root; the pad's back button returns the pad to the main window. The
// controller that has the pad lets it go when the last pad leaves and takes it again when one comes.
class GamepadWindowManager final : public engine::Component {
 public:
  // Null when the client has none.
  static GamepadWindowManager* Get();

  void Activate() { isActive_ = true; }
  void Deactivate() { isActive_ = false; }
  bool isActive() const { return isActive_; }

  // The main window's controller; it takes the pad when no other window has it.
  void SetMain(GamepadWindowController* controller);
  // Gives the pad back to the main window's controller.
  void SetMainWindowController();
  // Deactivates the controller that has the pad and activates controller (null: none has it).
  void SetWindowController(GamepadWindowController* controller);
  // When controller has the pad, gives it back to the main window's controller (a window closing).
  void ReturnFrom(GamepadWindowController* controller);
  // True while neither controller is set.
  bool IsMainWindowActive() const;

  void Awake() override;
  void Update() override;

 private:
  void OnGamepadChangeState(const bool& connected);

  bool isActive_ = true;
  engine::Ref<GamepadWindowController> mainWindowController_;
  engine::Ref<GamepadWindowController> currentWindowController_;
  core::Subscriptions subs_;
};

}  // namespace ui
