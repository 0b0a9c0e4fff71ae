#pragma once
#include "engine/Ref.h"
#include "src/ui/gamepad/GamepadSettingsElementController.h"

namespace engine {
class Slider;
class WidgetTable;
}  // namespace engine

namespace ui {

// A slider row: while the pad has it taken up, each frame the stick or the d-pad is held moves the
// value by sliderMoveVal of the slider's range.
class GamepadSettingsSliderController final : public GamepadSettingsElementController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Activate() override;
  void Deactivate() override;
  // direction -1 towards the minimum, 1 towards the maximum.
  void Move(int direction);
  engine::Slider* slider() const { return slider_.get(); }

 private:
  engine::Ref<engine::Slider> slider_;
  float sliderMoveVal_ = 0.01f;
};

}  // namespace ui
