#pragma once
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Keyboard keys, mouse buttons and gamepad buttons in one enumeration, in the order a key scan
// walks them.
enum class KeyCode {
  None,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadEnter, KeypadPlus, KeypadMinus,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
  JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
  JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
  JoystickButton15,
  Count,
};

// Every key code but None and Count, in enumeration order.
std::span<const KeyCode> AllKeyCodes();
// The enumerator's name ("Space", "Mouse0"); "None" for anything outside the enumeration.
std::string KeyCodeName(KeyCode key);
// KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace engine
