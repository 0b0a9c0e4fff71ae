#pragma once
#include <string_view>

#include "engine/Math.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The current client's input, read the way game code reads it. Main thread only.
struct Input {
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // 0 primary, 1 secondary, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  // "Mouse X"/"Mouse Y" (this frame's mouse movement), "Horizontal"/"Vertical" (arrows, WASD and the
  // left stick, -1..1), or any axis a back end set; 0 for an unknown name.
  static float GetAxis(std::string_view name);
  static int touchCount();
  // The index-th touch of this frame; a default touch (logged) for a bad index.
  static Touch GetTouch(int index);
  static Vector2 joystickDirection();
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool gamepadConnected();
  static GamepadFamily gamepadFamily();
  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonDown(GamepadButton button);
  static bool GetGamepadButtonUp(GamepadButton button);
  static float GetGamepadAxis(GamepadAxis axis);
  static CursorLockMode cursorLockState();
  static void set_cursorLockState(CursorLockMode mode);
};

}  // namespace engine
