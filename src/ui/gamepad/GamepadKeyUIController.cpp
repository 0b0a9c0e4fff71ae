/*
 * Keeps a key's glyph in step with the connected pad. Awake derives both sprite names from the
 * image's Xbox name; Update then calls Apply, which changes the image only when the pad's presence
 * or family has changed.
 */
#include "src/ui/gamepad/GamepadKeyUIController.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace ui {

void GamepadKeyUIController::Awake() {
  keyImage_ = GetComponent<engine::Image>();
  engine::Image* image = keyImage_.get();
  if (!image) {
    engine::Log::Error("GamepadKeyUIController on '" + gameObject().name() + "' has no image");
    return;
  }
  const std::string& sprite = image->sprite();
  // A name without the prefix leaves xboxImage_ empty, and Apply then leaves the image as it is.
  if (!sprite.starts_with(kXboxPrefix)) {
    engine::Log::Error("GamepadKeyUIController on '" + gameObject().name() + "': sprite '" + sprite +
                       "' names no pad key (" + kXboxPrefix + "<key>)");
    return;
  }
  xboxImage_ = sprite;
  // Swaps the prefix and keeps the key: "PadXboxUp" would give "PadPlayStationUp".
  psImage_ = kPlayStationPrefix + sprite.substr(std::string_view(kXboxPrefix).size());
}

void GamepadKeyUIController::Update() { Apply(); }

void GamepadKeyUIController::Apply() {
  engine::Image* image = keyImage_.get();
  if (!image || xboxImage_.empty()) return;
  const bool pad = engine::Input::gamepadConnected();
  const bool playStation = engine::Input::gamepadFamily() == engine::GamepadFamily::PlayStation;
  // Both flags start false, so the first Apply passes these two checks and sets the image.
  if (pad && isGamepadSetted_ && playStation == playStationShown_) return;
  if (!pad && isKeyboardSetted_) return;
  isGamepadSetted_ = pad;
  isKeyboardSetted_ = !pad;
  playStationShown_ = playStation;
  image->set_enabled(pad);
  if (pad) image->set_sprite(playStation ? psImage_ : xboxImage_);
}

}  // namespace ui
