#include "src/scenes/OptionsPanels.h"

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
#include "src/settings/options/ChangeSettingsController.h"

namespace scenes {

void BuildOptionsPanel(engine::Transform* safeArea, engine::GameObject* screen) {
  using engine::Layouts;
  if (engine::GameObject* options = Layouts::Instantiate("OptionsPanel", safeArea)) {
    options->AddComponent<settings::ChangeSettingsController>();
    Layouts::Instantiate("KeyOptionsPanel", Layouts::Find(options, "SettingsPanel/Pages/Controls"));
  }
  if (screen) Layouts::Instantiate("BrightnessImage", &screen->transform());
}

}  // namespace scenes
