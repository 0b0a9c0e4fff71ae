#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <optional>

#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"

namespace engine {

// SDL's key, mouse-button and controller codes in the engine's terms; none for what it lacks.
class SdlKeys {
 public:
  static KeyCode Key(SDL_Keycode key);
  static KeyCode MouseButton(Uint8 button);
  static std::optional<GamepadButton> PadButton(Uint8 button);
  static std::optional<GamepadAxis> PadAxis(Uint8 axis);
};

}  // namespace engine
