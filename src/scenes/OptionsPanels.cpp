/*
 * Builds the options panel under the safe area and the brightness image under the screen object.
 */
#include "src/scenes/OptionsPanels.h"

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
#include "src/settings/options/ChangeSettingsController.h"

namespace scenes {

engine::GameObject* BuildOptionsPanel(engine::Transform* safeArea, engine::GameObject* screen) {
  using engine::Layouts;
  engine::GameObject* options = Layouts::Instantiate("OptionsPanel", safeArea);
  if (options) {
    options->AddComponent<settings::ChangeSettingsController>();
    // The key page hangs inside the options panel, so it can only be placed once that panel
    // exists.
    Layouts::Instantiate("KeyOptionsPanel", Layouts::Find(options, "SettingsPanel/Pages/Controls"));
  }
  // Does not depend on the options panel: the image is made even when that one failed.
  if (screen) Layouts::Instantiate("BrightnessImage", &screen->transform());
  return options;
}

}  // namespace scenes
