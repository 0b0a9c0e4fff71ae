#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace ui {

// The glyph of one pad key, drawn by the image on its own object: the PlayStation or the Xbox
// sprite, after the pad that is connected; without a pad the image is hidden. A layout names the
// key by the Xbox sprite on the image, "PadXbox<key>", and "PadPlayStation<key>" is its partner.
class GamepadKeyUIController final : public engine::Component {
 public:
  static constexpr const char* kXboxPrefix = "PadXbox";
  static constexpr const char* kPlayStationPrefix = "PadPlayStation";

  void Awake() override;
  void Update() override;

  bool isGamepadSetted() const { return isGamepadSetted_; }
  bool isKeyboardSetted() const { return isKeyboardSetted_; }

 private:
  // Shows the glyph of the connected pad's family, or hides it without a pad.
  void Apply();

  std::string psImage_;
  std::string xboxImage_;
  engine::Ref<engine::Image> keyImage_;
  bool isGamepadSetted_ = false;
  bool isKeyboardSetted_ = false;
  bool playStationShown_ = false;
};

}  // namespace ui
