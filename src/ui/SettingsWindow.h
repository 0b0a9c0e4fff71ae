#pragma once

namespace ui {

// The settings' sound-effects switch, kept in the device-local "SFX" (on when unset).
class SettingsWindow {
 public:
  static bool SFXStateOn();
  // Stores the switch and applies it: off silences the sound effects, on gives them back the
  // options' sound volume.
  static void SetSFXState(bool on);
};

}  // namespace ui
