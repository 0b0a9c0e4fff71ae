/*
 * Checks how SDL's key, mouse button, controller button, axis and controller type codes turn into
 * the engine's own input codes. The calls are plain static lookups, so no SDL window or device is
 * opened. Inputs without an engine counterpart are tested beside the mapped ones, because each
 * lookup has its own way of saying that nothing matches.
 */
#include <gtest/gtest.h>

#include <SDL_keyboard.h>
#include <SDL_mouse.h>

#include "engine/window/SdlKeys.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using engine::SdlKeys;

TEST(SdlKeysTest, KeysMouseButtonsAndPadMapToTheEngineCodes) {
  struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // Two SDL keys may share one engine key: SDLK_ESCAPE and SDLK_AC_BACK both give Escape. Keys the
  // engine has no code for, here F13 and Menu, give None.
  const KeyCase keys[] = {
      {SDLK_a, KeyCode::A},          {SDLK_w, KeyCode::W},           {SDLK_d, KeyCode::D},
      {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
      {SDLK_F1, KeyCode::F1},        {SDLK_F12, KeyCode::F12},       {SDLK_KP_0, KeyCode::Keypad0},
      {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_F13, KeyCode::None},  {SDLK_MENU, KeyCode::None},
  };
  for (const KeyCase& c : keys) EXPECT_EQ(SdlKeys::Key(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

  EXPECT_EQ(SdlKeys::MouseButton(SDL_BUTTON_LEFT), KeyCode::Mouse0);
  EXPECT_EQ(SdlKeys::MouseButton(SDL_BUTTON_RIGHT), KeyCode::Mouse1);
  EXPECT_EQ(SdlKeys::MouseButton(SDL_BUTTON_X2), KeyCode::Mouse4);
  // SDL numbers its named buttons 1 to 5, so 9 stands for an extra button on a mouse and must
  // press nothing.
  EXPECT_EQ(SdlKeys::MouseButton(9), KeyCode::None);

  EXPECT_EQ(SdlKeys::PadButton(SDL_CONTROLLER_BUTTON_A), GamepadButton::South);
  EXPECT_EQ(SdlKeys::PadButton(SDL_CONTROLLER_BUTTON_B), GamepadButton::East);
  EXPECT_EQ(SdlKeys::PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), GamepadButton::DpadLeft);
  // Pad lookups return an optional, so an unmapped button is nullopt, not a None code as for keys.
  EXPECT_EQ(SdlKeys::PadButton(SDL_CONTROLLER_BUTTON_MISC1), std::nullopt);
  EXPECT_EQ(SdlKeys::PadAxis(SDL_CONTROLLER_AXIS_LEFTY), GamepadAxis::LeftY);
  EXPECT_EQ(SdlKeys::PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), GamepadAxis::RightTrigger);
  // SDL_CONTROLLER_AXIS_MAX is the count of axes, one past the last real one.
  EXPECT_EQ(SdlKeys::PadAxis(SDL_CONTROLLER_AXIS_MAX), std::nullopt);

  // The pad's east button goes back as the phone's back button does; the others press no key.
  EXPECT_EQ(SdlKeys::PadButtonKey(GamepadButton::East), KeyCode::Escape);
  EXPECT_EQ(SdlKeys::PadButtonKey(GamepadButton::South), KeyCode::None);
  EXPECT_EQ(SdlKeys::PadButtonKey(GamepadButton::Back), KeyCode::None);

  for (const auto type : {SDL_CONTROLLER_TYPE_PS3, SDL_CONTROLLER_TYPE_PS4, SDL_CONTROLLER_TYPE_PS5}) {
    EXPECT_EQ(SdlKeys::PadFamily(type), engine::GamepadFamily::PlayStation) << type;
  }
  // An unknown controller type falls into the Xbox family, so a family is given even for an
  // unrecognised pad.
  for (const auto type : {SDL_CONTROLLER_TYPE_XBOXONE, SDL_CONTROLLER_TYPE_XBOX360, SDL_CONTROLLER_TYPE_UNKNOWN}) {
    EXPECT_EQ(SdlKeys::PadFamily(type), engine::GamepadFamily::Xbox) << type;
  }
}
