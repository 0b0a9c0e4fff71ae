/*
 * Converts key codes to names and back through one table indexed by the enumerator's value, and
 * supplies the list of real keys for scanning. Everything depends on the table and the KeyCode
 * enumeration keeping the same order.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// A new enumerator needs its name at the same position. A missing name leaves a null last entry,
// which the assertion below rejects, but two swapped names would still compile.
constexpr std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Semicolon", "Quote", "Comma", "Period", "Slash",
    "Backslash", "BackQuote",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9", "KeypadEnter", "KeypadPlus", "KeypadMinus",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "CapsLock",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4",
    "JoystickButton0", "JoystickButton1", "JoystickButton2", "JoystickButton3", "JoystickButton4",
    "JoystickButton5", "JoystickButton6", "JoystickButton7", "JoystickButton8", "JoystickButton9",
    "JoystickButton10", "JoystickButton11", "JoystickButton12", "JoystickButton13", "JoystickButton14",
    "JoystickButton15",
};
// A name left out above would shift every later one.
static_assert(kNames.back() != nullptr, "one name per key code");

// Built on the first call and kept for the program's life, so spans over it stay valid.
const std::array<KeyCode, static_cast<std::size_t>(KeyCode::Count) - 1>& Codes() {
  static const auto codes = [] {
    std::array<KeyCode, static_cast<std::size_t>(KeyCode::Count) - 1> all{};
    // The shift by one skips None: slot 0 holds code 1, Backspace, and the last slot holds the
    // code just before Count.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<KeyCode>(i + 1);
    return all;
  }();
  return codes;
}

}  // namespace

std::span<const KeyCode> AllKeyCodes() { return Codes(); }

std::string KeyCodeName(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : "None";
}

// Needs an exact, case-sensitive match: "Tab" is found at index 2, but "tab" gives None. The name
// "None" gives the same result as an unknown one, so callers can't tell them apart by the return
// value.
KeyCode KeyCodeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

}  // namespace engine
