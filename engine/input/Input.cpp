/*
 * Forwards static calls to the current client's InputState, which is looked up anew on each call,
 * so nothing is stored here. The code adds only small translations: mouse button numbers become
 * key codes, keys and the left stick merge into two named axes, and touch indices are checked.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

// Other numbers map to None, which InputState never marks as held, so the mouse queries then read
// false. The addition relies on Mouse0 to Mouse4 being consecutive in KeyCode.
KeyCode MouseKey(int button) {
  if (button < 0 || button > 4) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// Two keys for the same direction count once, and opposite directions held together cancel to 0.
float KeyAxis(const InputState& s, KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
  float v = 0;
  if (s.Held(negative) || s.Held(negativeAlt)) v -= 1;
  if (s.Held(positive) || s.Held(positiveAlt)) v += 1;
  return v;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return InputState::Get().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return InputState::Get().Down(key); }
bool Input::GetKeyUp(KeyCode key) { return InputState::Get().Up(key); }
// Scans the key table, which includes the mouse buttons but not named on-screen buttons or the
// buttons fed through SetGamepadButton.
bool Input::anyKey() { return InputState::Get().AnyHeld(); }
bool Input::anyKeyDown() { return InputState::Get().AnyDown(); }
bool Input::GetMouseButton(int button) { return InputState::Get().Held(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return InputState::Get().Down(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return InputState::Get().Up(MouseKey(button)); }
Vector2 Input::mousePosition() { return InputState::Get().mousePosition(); }

// The four built-in names are matched first, so a value stored under one of them with SetAxis is
// not what this returns.
float Input::GetAxis(std::string_view name) {
  const InputState& s = InputState::Get();
  if (name == "Mouse X") return s.mouseDelta().x;
  if (name == "Mouse Y") return s.mouseDelta().y;
  if (name == "Horizontal") {
    const float keys = KeyAxis(s, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    // Keys and stick add up before clamping: D with the stick at 0.5 gives 1.5, cut to 1, while A
    // with the stick at 0.25 gives -0.75.
    return std::clamp(keys + s.GamepadAxisValue(GamepadAxis::LeftX), -1.0f, 1.0f);
  }
  if (name == "Vertical") {
    const float keys = KeyAxis(s, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    return std::clamp(keys + s.GamepadAxisValue(GamepadAxis::LeftY), -1.0f, 1.0f);
  }
  return s.NamedAxis(name);
}

int Input::touchCount() { return static_cast<int>(InputState::Get().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = InputState::Get().touches();
  // The negative test comes first because the index is later cast to an unsigned type.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of " + std::to_string(touches.size()));
    return {};
  }
  return touches[static_cast<std::size_t>(index)];
}

Vector2 Input::joystickDirection() { return InputState::Get().joystickDirection(); }
bool Input::GetButton(std::string_view name) { return InputState::Get().ButtonHeld(name); }
bool Input::GetButtonDown(std::string_view name) { return InputState::Get().ButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return InputState::Get().ButtonUp(name); }
bool Input::gamepadConnected() { return InputState::Get().gamepadConnected(); }
GamepadFamily Input::gamepadFamily() { return InputState::Get().gamepadFamily(); }
bool Input::GetGamepadButton(GamepadButton button) { return InputState::Get().GamepadHeld(button); }
bool Input::GetGamepadButtonDown(GamepadButton button) { return InputState::Get().GamepadDown(button); }
bool Input::GetGamepadButtonUp(GamepadButton button) { return InputState::Get().GamepadUp(button); }
float Input::GetGamepadAxis(GamepadAxis axis) { return InputState::Get().GamepadAxisValue(axis); }
CursorLockMode Input::cursorLockState() { return InputState::Get().cursorLockState(); }
void Input::set_cursorLockState(CursorLockMode mode) { InputState::Get().set_cursorLockState(mode); }

}  // namespace engine
