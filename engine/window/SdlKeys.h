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
  // The phone's back button reads as Escape, as the game expects of it.
  static KeyCode Key(SDL_Keycode key);
  static KeyCode MouseButton(Uint8 button);
  static std::optional<GamepadButton> PadButton(Uint8 button);
  static std::optional<GamepadAxis> PadAxis(Uint8 axis);
  // The key a pad button presses too: the east button goes back, as Escape does.
  static KeyCode PadButtonKey(GamepadButton button);
  // The glyph family of a controller type; Xbox for every pad that is not a PlayStation one.
  static GamepadFamily PadFamily(SDL_GameControllerType type);
};

}  // namespace engine
