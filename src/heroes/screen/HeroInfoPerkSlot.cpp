/*
 * Shows one perk's icon and name and, when clicked, publishes the hero and perk as one choice.
 * Until SetPerk has run, both pointers are null and a click does nothing.
 */
#include "src/heroes/screen/HeroInfoPerkSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/perks/HeroStartPerk.h"

namespace heroes {

void HeroInfoPerkSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("perkIcon", &HeroInfoPerkSlot::perkIcon_);
  t.Widget("perkNameText", &HeroInfoPerkSlot::perkNameText_);
  t.Click("", &HeroInfoPerkSlot::OnClick);
}

void HeroInfoPerkSlot::SetPerk(player::HeroData* heroData, const perks::HeroStartPerk* perk) {
  heroData_ = heroData;
  perk_ = perk;
  // A null perk is accepted: it is not dereferenced here, and the null stored above makes OnClick
  // return early.
  perkIcon_->set_sprite(perk ? perk->icon : "");
  perkNameText_->set_text(perk ? perk->GetPerkName() : "");
}

void HeroInfoPerkSlot::OnClick() {
  if (!heroData_ || !perk_) return;
  core::GlobalEventManager::Get().GetEvent<OnHeroInfoPerkSlotClickEvent>().Publish(HeroPerkChoice{heroData_, perk_});
}

}  // namespace heroes
