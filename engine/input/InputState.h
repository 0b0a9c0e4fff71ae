#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Context;

enum class CursorLockMode { None, Locked, Confined };

// One client's input devices. Back ends (the window's event pump, tests, bots) feed it between
// frames; what they feed takes effect at the start of the next frame, so "down this frame" reads
// the same for every reader in that frame.
class InputState {
 public:
  explicit InputState(Context& context);
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;
  static InputState& Get();

  // --- feeding (the back end's side) ---
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void SetMousePosition(Vector2 pixels);
  void AddMouseDelta(Vector2 delta);  // "Mouse X"/"Mouse Y" of the next frame
  void SetTouches(std::vector<Touch> touches);
  // The on-screen stick: x right, y up, length at most 1.
  void SetJoystickDirection(Vector2 direction);
  // Named on-screen buttons (the fire button).
  void SetButton(std::string name, bool held);
  void SetGamepadConnected(bool connected);
  void SetGamepadFamily(GamepadFamily family) { gamepadFamily_ = family; }
  void SetGamepadButton(GamepadButton button, bool held);
  void SetGamepadAxis(GamepadAxis axis, float value);  // clamped to -1..1
  void SetAxis(std::string name, float value);         // any other named axis

  // --- reading (what Input and InputActions ask) ---
  bool Held(KeyCode key) const;
  bool Down(KeyCode key) const;
  bool Up(KeyCode key) const;
  bool AnyHeld() const;
  bool AnyDown() const;
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  const std::vector<Touch>& touches() const { return touches_; }
  Vector2 joystickDirection() const { return joystickDirection_; }
  bool ButtonHeld(std::string_view name) const;
  bool ButtonDown(std::string_view name) const;
  bool ButtonUp(std::string_view name) const;
  bool gamepadConnected() const { return gamepadConnected_; }
  // Emitted at the start of the frame after a pad came or the last one left, with whether one is
  // connected now.
  Signal<bool>& onGamepadConnectionChange() { return onGamepadConnectionChange_; }
  // The connected pad's (the first one's when several are); Xbox when none is known.
  GamepadFamily gamepadFamily() const { return gamepadFamily_; }
  bool GamepadHeld(GamepadButton button) const;
  bool GamepadDown(GamepadButton button) const;
  bool GamepadUp(GamepadButton button) const;
  float GamepadAxisValue(GamepadAxis axis) const;
  float NamedAxis(std::string_view name) const;  // 0 for an axis never set

  CursorLockMode cursorLockState() const { return cursorLockState_; }
  void set_cursorLockState(CursorLockMode mode) { cursorLockState_ = mode; }

 private:
  struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct Pending {
    enum class Kind { Key, Button, Gamepad } kind;
    int code;
    std::string name;
    bool held;
  };

  static void Apply(Edge& edge, bool held);
  void BeginFrame();

  Context& context_;
  std::uint64_t hook_ = 0;
  std::vector<Pending> pending_;
  Vector2 pendingMouseDelta_{0, 0};
  std::vector<Touch> pendingTouches_;
  bool touchesPending_ = false;

  std::array<Edge, static_cast<std::size_t>(KeyCode::Count)> keys_{};
  std::array<Edge, static_cast<std::size_t>(GamepadButton::Count)> pad_{};
  std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> padAxes_{};
  std::unordered_map<std::string, Edge> buttons_;
  std::unordered_map<std::string, float> axes_;
  Vector2 mousePosition_{0, 0};
  Vector2 mouseDelta_{0, 0};
  std::vector<Touch> touches_;
  Vector2 joystickDirection_{0, 0};
  bool gamepadConnected_ = false;
  bool reportedGamepadConnected_ = false;
  Signal<bool> onGamepadConnectionChange_;
  GamepadFamily gamepadFamily_ = GamepadFamily::Xbox;
  CursorLockMode cursorLockState_ = CursorLockMode::None;
};

}  // namespace engine
