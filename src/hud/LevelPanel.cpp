/*
 * Writes the player's best result into the panel's text once, at Start; a later change of the
 * stored number does not show.
 */
#include "src/hud/LevelPanel.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

void LevelPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("RoomNumber", &LevelPanel::roomNumber_); }

void LevelPanel::Start() {
  engine::Text* text = roomNumber_.get();
  if (!text) return;
  const int reached = engine::DeviceSettings::GetInt("RoomNumberFinished");
  // With 7 stored and both parts left untranslated this reads "top wave: 7/25".
  text->set_text(engine::Localization::Translate("top wave: ") + std::to_string(reached) +
                 engine::Localization::Translate("/25"));
}

}  // namespace hud
