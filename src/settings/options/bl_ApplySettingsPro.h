#pragma once
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasScaler;
class GameObject;
}  // namespace engine

namespace settings {

class bl_BrightnessImage;

// In scenes without the options menu: applies the options kept on the device once, when it
// starts. An absent key applies the options menu's default; without a stored mode the window keeps
// its size and mode.
class bl_ApplySettingsPro final : public engine::Component {
 public:
  static constexpr std::array<int, 3> ShadowCascadeOptions = {0, 2, 4};

  void set_HUDCanvas(engine::CanvasScaler* canvas);
  void set_FPSObject(std::vector<engine::GameObject*> objects);

  void Start() override;

  void LoadAndApply();
  // Stable fit when true, close fit when false.
  static void ShadowProjectionType(bool stableFit);

 private:
  engine::Ref<engine::CanvasScaler> HUDCanvas_;
  std::vector<engine::Ref<engine::GameObject>> FPSObject_;
  engine::Ref<bl_BrightnessImage> BrightnessImage_;
};

}  // namespace settings
