/*
 * Binds each interface action to one keyboard key, where it has one, and one gamepad button. The
 * window controllers then poll the actions by name and need not know which device was pressed.
 */
#include "src/ui/gamepad/PadActions.h"

#include "engine/input/GamepadButton.h"
#include "engine/input/InputActions.h"
#include "engine/input/KeyCode.h"

namespace ui {

// Controllers look the actions up by the constants in PadActions, so a constant added there also
// needs its binding here. The second key slot stays None throughout.
void PadActions::Register() {
  using engine::GamepadButton;
  using engine::KeyCode;
  engine::InputActions& actions = engine::InputActions::Get();
  actions.AddAction(kUp, KeyCode::UpArrow, KeyCode::None, GamepadButton::DpadUp);
  actions.AddAction(kDown, KeyCode::DownArrow, KeyCode::None, GamepadButton::DpadDown);
  actions.AddAction(kLeft, KeyCode::LeftArrow, KeyCode::None, GamepadButton::DpadLeft);
  actions.AddAction(kRight, KeyCode::RightArrow, KeyCode::None, GamepadButton::DpadRight);
  actions.AddAction(kUse, KeyCode::Return, KeyCode::None, GamepadButton::South);
  actions.AddAction(kBack, KeyCode::Escape, KeyCode::None, GamepadButton::East);
  actions.AddAction(kPrevTab, KeyCode::PageUp, KeyCode::None, GamepadButton::LeftShoulder);
  actions.AddAction(kNextTab, KeyCode::PageDown, KeyCode::None, GamepadButton::RightShoulder);
  actions.AddAction(kHelp, KeyCode::None, KeyCode::None, GamepadButton::Back);
}

}  // namespace ui
