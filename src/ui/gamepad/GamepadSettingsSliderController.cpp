/*
 * Lets the pad take up a slider row and shift its value in steps scaled to the slider's range.
 * Taking up and letting go publish the same event with true and false, so listeners rely on the
 * two calls being paired.
 */
#include "src/ui/gamepad/GamepadSettingsSliderController.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/GamepadSettingsEvents.h"

namespace ui {

void GamepadSettingsSliderController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Slider", &GamepadSettingsSliderController::slider_);
}

void GamepadSettingsSliderController::Activate() {
  // The base call comes first, so isActive() already holds the new state when listeners run.
  GamepadSettingsElementController::Activate();
  core::GlobalEventManager::Get().GetEvent<core::GamepadDropdownShowEvent>().Publish(true);
}

void GamepadSettingsSliderController::Deactivate() {
  GamepadSettingsElementController::Deactivate();
  core::GlobalEventManager::Get().GetEvent<core::GamepadDropdownShowEvent>().Publish(false);
}

void GamepadSettingsSliderController::Move(int direction) {
  engine::Slider& slider = *slider_;
  // With 0.01 and a range of 0 to 50 the step is 0.5, which a whole-number slider raises to 1.
  float step = sliderMoveVal_ * (slider.maxValue() - slider.minValue());
  // A whole-number slider would round a small step away.
  if (slider.wholeNumbers()) step = std::max(step, 1.0f);
  slider.set_value(slider.value() + static_cast<float>(direction) * step);
}

}  // namespace ui
