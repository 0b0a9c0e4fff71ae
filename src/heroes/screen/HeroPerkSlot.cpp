/*
 * Binds the perk slot's widgets and publishes the stored hero and perk when the slot is clicked.
 * The owner sets the two through separate setters, and the texts and marks through the accessors.
 */
#include "src/heroes/screen/HeroPerkSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"

namespace heroes {

void HeroPerkSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("perkIcon", &HeroPerkSlot::perkIcon_);
  t.Widget("perkLevel", &HeroPerkSlot::perkLevel_);
  t.Widget("perkName", &HeroPerkSlot::perkName_);
  t.Widget("lockPanel", &HeroPerkSlot::lockPanel_);
  t.Widget("arrowMark", &HeroPerkSlot::arrowMark_);
  t.Click("", &HeroPerkSlot::OnClick);
}

void HeroPerkSlot::OnClick() {
  // With only one of the two set, the click is ignored.
  if (!heroData_ || !perk_) return;
  core::GlobalEventManager::Get().GetEvent<OnHeroPerkSlotClickEvent>().Publish(HeroPerkChoice{heroData_, perk_});
}

}  // namespace heroes
