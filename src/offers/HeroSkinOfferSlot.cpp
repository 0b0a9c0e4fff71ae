/*
 * Shows one hero skin offer and publishes that offer when its buy button is clicked. SetOfferData
 * keeps a copy and redraws from it, so the click carries the same data that is on screen.
 */
#include "src/offers/HeroSkinOfferSlot.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OffersEvents.h"

namespace offers {

void HeroSkinOfferSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("picture", &HeroSkinOfferSlot::picture_);
  t.Widget("skinName", &HeroSkinOfferSlot::name_);
  t.Widget("buyButton/price", &HeroSkinOfferSlot::price_);
  t.Click("buyButton", &HeroSkinOfferSlot::OnBuyClick);
}

void HeroSkinOfferSlot::SetOfferData(const HeroSkinOfferData& offer) {
  offer_ = offer;
  UpdateUI();
}

void HeroSkinOfferSlot::UpdateUI() {
  if (picture_) picture_->set_sprite(offer_.heroImage);
  // skinName is a localization key, so the text shown depends on the language, not on the stored
  // string.
  if (name_) name_->set_text(engine::Localization::Translate(offer_.skinName));
  if (price_) price_->set_text(std::to_string(offer_.price));
}

void HeroSkinOfferSlot::OnBuyClick() {
  core::GlobalEventManager::Get().GetEvent<OnHeroSkinOfferClickEvent>().Publish(offer_);
}

}  // namespace offers
