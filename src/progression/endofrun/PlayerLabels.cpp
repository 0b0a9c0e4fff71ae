/*
 * Writes one player's results into a scoreboard row, or empties its texts.
 */
#include "src/progression/endofrun/PlayerLabels.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace progression {

void PlayerLabels::BindWidgets(engine::WidgetTable& t) {
  t.Widget("name", &PlayerLabels::name_);
  t.Widget("kills", &PlayerLabels::kills_);
  t.Widget("death", &PlayerLabels::death_);
  t.Widget("mainBack", &PlayerLabels::mainBack_);
}

void PlayerLabels::Clear() {
  name_->set_text("");
  kills_->set_text("");
  death_->set_text("");
}

void PlayerLabels::Show(const std::string& name, int kills, int deaths, bool isLocal) {
  name_->set_text(name);
  kills_->set_text(std::to_string(kills));
  death_->set_text(std::to_string(deaths));
  // Set for other players too, so a row reused after showing the local player loses its mark.
  mainBack_->SetActive(isLocal);
}

}  // namespace progression
