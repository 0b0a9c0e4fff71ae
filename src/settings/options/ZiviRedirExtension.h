#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/input/KeyCode.h"

namespace settings {

// Pushes the key bindings into the input manager and tells hot-key labels the shown name of each
// key. Sits on the kept bootstrap objects, so the bindings load once per launch.
class ZiviRedirExtension final : public engine::Component {
 public:
  // The action's name and the shown name of its key.
  using Listener = std::function<void(const std::string&, const std::string&)>;

  void Start() override;

  // Binds the action's primary key in the input manager and tells the listeners.
  static void RebindKey(std::string_view action, engine::KeyCode key);
  static void Publish(std::string_view action, engine::KeyCode key);
  static std::uint64_t Subscribe(Listener listener);
  static void Unsubscribe(std::uint64_t id);
  // "0".."9" for the top-row digits, "Num 0".."Num 9" for the keypad's, "LMB" and "RMB" for the
  // mouse buttons, else the key code's name.
  static std::string GetHotKeyName(engine::KeyCode key);

 private:
  engine::Routine LoadBindings();
};

}  // namespace settings
