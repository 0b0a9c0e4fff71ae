/*
 * Ties the two hero panels' fields to layout widgets by name and fills the picture with its label,
 * which takes a localization term rather than finished text.
 */
#include "src/items/HeroClassPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"

namespace items {

void HeroClassPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &HeroClassPanel::icon_);
  t.Widget("localize", &HeroClassPanel::localize_);
}

void HeroClassPanel::SetHeroInfo(const std::string& sprite, const std::string& term) {
  icon_->set_sprite(sprite);
  localize_->SetTerm(term);
}

void HeroNameInfoPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("heroName", &HeroNameInfoPanelController::heroName_);
}

}  // namespace items
