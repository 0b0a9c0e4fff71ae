#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The client's named actions ("Fire", "Interact") with rebindable keys. While isBlock is set,
// every action reads as released (keyboard and gamepad alike).
class InputActions {
 public:
  static InputActions& Get();

  // Adds the action or replaces its bindings.
  void AddAction(std::string name, KeyCode primary, KeyCode secondary = KeyCode::None,
                 std::optional<GamepadButton> gamepad = std::nullopt);
  bool HasAction(std::string_view name) const;
  // Binds the action's primary key; false (logged) for an unknown action.
  bool RebindKey(std::string_view action, KeyCode key);
  // Binds the action's primary key and keeps its other bindings; a new action gets that key alone
  // (rebinding data may name actions that no code has added yet).
  void BindPrimaryKey(std::string_view action, KeyCode key);
  KeyCode GetPrimaryKey(std::string_view action) const;  // KeyCode::None for an unknown action
  std::vector<std::string> actionNames() const;  // in the order they were added

  bool GetAction(std::string_view name) const;      // held
  bool GetActionDown(std::string_view name) const;  // went down this frame
  bool GetActionUp(std::string_view name) const;    // went up this frame

  bool isBlock() const { return isBlock_; }
  void set_isBlock(bool block) { isBlock_ = block; }

 private:
  struct Action {
    std::string name;
    KeyCode primary = KeyCode::None;
    KeyCode secondary = KeyCode::None;
    std::optional<GamepadButton> gamepad;
  };
  const Action* Find(std::string_view name) const;
  template <class KeyRead, class PadRead>
  bool Read(std::string_view name, KeyRead key, PadRead pad) const;

  std::vector<Action> actions_;
  bool isBlock_ = false;
};

}  // namespace engine
