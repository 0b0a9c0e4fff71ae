/*
 * Keeps a per-client list of named actions and answers whether one is held, went down or went up.
 * The three queries share Read, handing it small functions that choose which InputState test to
 * apply to keys and pad buttons. Bindings are looked up by name on each query, so a rebind shows
 * in the next one.
 */
#include "engine/input/InputActions.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/input/InputState.h"

namespace engine {

InputActions& InputActions::Get() { return ClientStatic<InputActions>(); }

// An existing action is overwritten in place, which keeps names unique and the listing order
// stable. All three bindings are replaced, so leaving out the optional arguments clears the
// secondary key and the pad button.
void InputActions::AddAction(std::string name, KeyCode primary, KeyCode secondary, std::optional<GamepadButton> gamepad) {
  for (Action& a : actions_) {
    if (a.name == name) {
      a.primary = primary;
      a.secondary = secondary;
      a.gamepad = gamepad;
      return;
    }
  }
  actions_.push_back({std::move(name), primary, secondary, gamepad});
}

// The pointer goes into actions_, so it must not be kept across an AddAction, which may reallocate
// the list.
const InputActions::Action* InputActions::Find(std::string_view name) const {
  auto it = std::find_if(actions_.begin(), actions_.end(), [&](const Action& a) { return a.name == name; });
  return it == actions_.end() ? nullptr : &*it;
}

std::vector<std::string> InputActions::actionNames() const {
  std::vector<std::string> names;
  for (const Action& a : actions_) names.push_back(a.name);
  return names;
}

bool InputActions::HasAction(std::string_view name) const { return Find(name) != nullptr; }

// Changes only the primary key; binding KeyCode::None disables it, since Read skips None.
bool InputActions::RebindKey(std::string_view action, KeyCode key) {
  for (Action& a : actions_) {
    if (a.name == action) {
      a.primary = key;
      return true;
    }
  }
  Log::Error("InputActions: no action named \"" + std::string(action) + "\" to rebind");
  return false;
}

void InputActions::BindPrimaryKey(std::string_view action, KeyCode key) {
  // Checked first so that a new name is added rather than logged as an error by RebindKey.
  if (!HasAction(action)) {
    AddAction(std::string(action), key);
    return;
  }
  RebindKey(action, key);
}

KeyCode InputActions::GetPrimaryKey(std::string_view action) const {
  const Action* a = Find(action);
  return a ? a->primary : KeyCode::None;
}

// Any one binding is enough: with both keys down, releasing one makes GetActionUp true while
// GetAction stays true. Blocking hides input without stopping InputState from tracking it, so a
// key pressed during the block and still held afterwards reads as held, with no down edge.
template <class KeyRead, class PadRead>
bool InputActions::Read(std::string_view name, KeyRead key, PadRead pad) const {
  if (isBlock_) return false;
  const Action* a = Find(name);
  if (!a) return false;
  const InputState& s = InputState::Get();
  if (a->primary != KeyCode::None && key(s, a->primary)) return true;
  if (a->secondary != KeyCode::None && key(s, a->secondary)) return true;
  return a->gamepad && pad(s, *a->gamepad);
}

bool InputActions::GetAction(std::string_view name) const {
  return Read(name, [](const InputState& s, KeyCode k) { return s.Held(k); },
              [](const InputState& s, GamepadButton b) { return s.GamepadHeld(b); });
}

bool InputActions::GetActionDown(std::string_view name) const {
  return Read(name, [](const InputState& s, KeyCode k) { return s.Down(k); },
              [](const InputState& s, GamepadButton b) { return s.GamepadDown(b); });
}

bool InputActions::GetActionUp(std::string_view name) const {
  return Read(name, [](const InputState& s, KeyCode k) { return s.Up(k); },
              [](const InputState& s, GamepadButton b) { return s.GamepadUp(b); });
}

}  // namespace engine
