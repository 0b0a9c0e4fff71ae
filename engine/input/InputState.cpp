/*
 * Collects device events between frames and turns them into per-frame state. Key, named button and
 * pad button changes are queued, while mouse movement and touches are staged; BeginFrame, hooked
 * to the frame start, publishes them all together. Mouse position, stick direction, axis values
 * and the connected flag are stored at once, though the connection signal waits for BeginFrame.
 * Readers then see the same down and up edges until the next frame starts.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/Context.h"

namespace engine {

InputState::InputState(Context& context) : context_(context) {
  // The hook captures this, so the destructor has to remove it before the object goes away.
  hook_ = context_.AddPhaseHook(FramePhase::FrameStart, [this] { BeginFrame(); });
}

InputState::~InputState() { context_.RemovePhaseHook(hook_); }

InputState& InputState::Get() { return ClientStatic<InputState>(); }

void InputState::PressKey(KeyCode key) { pending_.push_back({Pending::Kind::Key, static_cast<int>(key), {}, true}); }
void InputState::ReleaseKey(KeyCode key) { pending_.push_back({Pending::Kind::Key, static_cast<int>(key), {}, false}); }
void InputState::SetMousePosition(Vector2 pixels) { mousePosition_ = pixels; }
// Adds up all movement since the last frame: (3, 0) then (2, 1) is published as (5, 1).
void InputState::AddMouseDelta(Vector2 delta) { pendingMouseDelta_ += delta; }

// A second call before the frame starts replaces the first list. The flag lets an empty list clear
// the touches, whereas feeding nothing leaves the previous ones in place.
void InputState::SetTouches(std::vector<Touch> touches) {
  pendingTouches_ = std::move(touches);
  touchesPending_ = true;
}

void InputState::SetJoystickDirection(Vector2 direction) {
  const float length = glm::length(direction);
  // Only longer vectors are scaled, so (3, 4) becomes (0.6, 0.8) and a zero vector is never
  // divided by its length.
  joystickDirection_ = length > 1.0f ? direction / length : direction;
}

void InputState::SetButton(std::string name, bool held) {
  pending_.push_back({Pending::Kind::Button, 0, std::move(name), held});
}

void InputState::SetGamepadConnected(bool connected) { gamepadConnected_ = connected; }

void InputState::SetGamepadButton(GamepadButton button, bool held) {
  pending_.push_back({Pending::Kind::Gamepad, static_cast<int>(button), {}, held});
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value) {
  const auto index = static_cast<std::size_t>(axis);
  // An axis outside the array, Count included, is ignored.
  if (index < padAxes_.size()) padAxes_[index] = std::clamp(value, -1.0f, 1.0f);
}

void InputState::SetAxis(std::string name, float value) { axes_[std::move(name)] = value; }

// An edge is raised only on a real change, so repeated presses of a held key give no second down.
void InputState::Apply(Edge& edge, bool held) {
  if (held == edge.held) return;
  edge.held = held;
  (held ? edge.down : edge.up) = true;
}

// Last frame's edges are cleared before the queue is replayed in order. A press and release queued
// in the same gap therefore end with held false but down and up both true, so a quick tap is not
// lost.
void InputState::BeginFrame() {
  for (auto& e : keys_) e.down = e.up = false;
  for (auto& e : pad_) e.down = e.up = false;
  for (auto& [name, e] : buttons_) e.down = e.up = false;
  for (const Pending& p : pending_) {
    switch (p.kind) {
      case Pending::Kind::Key:
        // Code 0 is KeyCode::None and is dropped here, which keeps its slot released for good.
        if (p.code > 0 && p.code < static_cast<int>(KeyCode::Count)) Apply(keys_[static_cast<std::size_t>(p.code)], p.held);
        break;
      case Pending::Kind::Gamepad:
        if (p.code >= 0 && p.code < static_cast<int>(GamepadButton::Count)) Apply(pad_[static_cast<std::size_t>(p.code)], p.held);
        break;
      case Pending::Kind::Button:
        // Creates the entry the first time a name is fed; the read methods use find and add
        // nothing.
        Apply(buttons_[p.name], p.held);
        break;
    }
  }
  pending_.clear();
  mouseDelta_ = pendingMouseDelta_;
  pendingMouseDelta_ = Vector2(0, 0);
  if (touchesPending_) {
    touches_ = std::move(pendingTouches_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    pendingTouches_.clear();
    touchesPending_ = false;
  }
  // Compares with the last reported value, so a pad that drops out and returns between two frames
  // emits nothing. Handlers run after this frame's input has been applied.
  if (reportedGamepadConnected_ != gamepadConnected_) {
    reportedGamepadConnected_ = gamepadConnected_;
    onGamepadConnectionChange_.Emit(gamepadConnected_);
  }
}

bool InputState::Held(KeyCode key) const {
  // A negative code turns into a huge unsigned value, so the single size check below covers both
  // ends of the range.
  const auto i = static_cast<std::size_t>(key);
  return i < keys_.size() && keys_[i].held;
}
bool InputState::Down(KeyCode key) const {
  const auto i = static_cast<std::size_t>(key);
  return i < keys_.size() && keys_[i].down;
}
bool InputState::Up(KeyCode key) const {
  const auto i = static_cast<std::size_t>(key);
  return i < keys_.size() && keys_[i].up;
}
bool InputState::AnyHeld() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Edge& e) { return e.held; });
}
bool InputState::AnyDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Edge& e) { return e.down; });
}

bool InputState::ButtonHeld(std::string_view name) const {
  auto it = buttons_.find(std::string(name));
  return it != buttons_.end() && it->second.held;
}
bool InputState::ButtonDown(std::string_view name) const {
  auto it = buttons_.find(std::string(name));
  return it != buttons_.end() && it->second.down;
}
bool InputState::ButtonUp(std::string_view name) const {
  auto it = buttons_.find(std::string(name));
  return it != buttons_.end() && it->second.up;
}

bool InputState::GamepadHeld(GamepadButton button) const {
  const auto i = static_cast<std::size_t>(button);
  return i < pad_.size() && pad_[i].held;
}
bool InputState::GamepadDown(GamepadButton button) const {
  const auto i = static_cast<std::size_t>(button);
  return i < pad_.size() && pad_[i].down;
}
bool InputState::GamepadUp(GamepadButton button) const {
  const auto i = static_cast<std::size_t>(button);
  return i < pad_.size() && pad_[i].up;
}
float InputState::GamepadAxisValue(GamepadAxis axis) const {
  const auto i = static_cast<std::size_t>(axis);
  return i < padAxes_.size() ? padAxes_[i] : 0.0f;
}

float InputState::NamedAxis(std::string_view name) const {
  auto it = axes_.find(std::string(name));
  // Named axes persist from frame to frame until they are set again.
  return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace engine
