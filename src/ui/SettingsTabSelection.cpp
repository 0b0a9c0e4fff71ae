/*
 * Switches a tab header between two looks, each a sprite name paired with a label colour. Awake
 * sets only the colour; the sprite waits for EnableTab or DisableTab, so one of them must follow.
 */
#include "src/ui/SettingsTabSelection.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void SettingsTabSelection::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SettingsTabSelection::tabImage_);
  t.Widget("Label", &SettingsTabSelection::tabName_);
}

// Before the tab controller paints the start tab.
void SettingsTabSelection::Awake() { tabName_->set_color(defColor_); }

void SettingsTabSelection::EnableTab() {
  tabImage_->set_sprite(enableTabSprite_);
  tabName_->set_color(selectingColor_);
}

void SettingsTabSelection::DisableTab() {
  tabImage_->set_sprite(disableTabSprite_);
  tabName_->set_color(defColor_);
}

}  // namespace ui
