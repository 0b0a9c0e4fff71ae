/*
 * Shows one daily deal and reports a tap on its buy button. SetOffer copies the deal, fills the
 * picture and the count and picks a price panel; Clear undoes this, and both end in
 * ShowPricePanel, which keeps at most one of the four panels visible. hasOffer_ tells whether
 * offer_ holds a real deal, so a tap on a cleared slot sends nothing. Update only animates the
 * panel of a free deal.
 */
#include "src/offers/DailyOfferSlot.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/player/roster/HeroConfig.h"

namespace offers {
namespace {
// The free deal's button breathes: one scale cycle per second.
constexpr float kPulseAmplitude = 0.06f;
}  // namespace

void DailyOfferSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("itemPanel", &DailyOfferSlot::itemPanel_);
  t.Widget("itemPanel/bg", &DailyOfferSlot::bg_);
  t.Widget("itemPanel/icon", &DailyOfferSlot::icon_);
  t.Widget("itemPanel/count", &DailyOfferSlot::count_);
  t.Widget("buyButton", &DailyOfferSlot::buyButton_);
  t.Widget("buyButton/adsPanel", &DailyOfferSlot::adsPanel_);
  t.Widget("buyButton/freePanel", &DailyOfferSlot::freePanel_);
  t.Widget("buyButton/goldPanel", &DailyOfferSlot::goldPanel_);
  t.Widget("buyButton/crystalsPanel", &DailyOfferSlot::crystalsPanel_);
  t.Widget("buyButton/goldPanel/price", &DailyOfferSlot::goldPrice_);
  t.Widget("buyButton/crystalsPanel/price", &DailyOfferSlot::crystalsPrice_);
  t.Click("buyButton", &DailyOfferSlot::OnBuyClick);
}

void DailyOfferSlot::Update() {
  engine::GameObject* free = freePanel_.get();
  if (!free || !free->activeSelf()) return;
  pulse_ += engine::Time::deltaTime();
  // The sine makes a full turn per second, so the scale swings between 0.94 and 1.06: at 0.25 s it
  // is 1.06, at 0.5 s it is back at 1.
  const float scale = 1.0f + kPulseAmplitude * std::sin(pulse_ * 6.2831853f);
  free->transform().set_localScale({scale, scale, 1});
}

void DailyOfferSlot::Clear() {
  hasOffer_ = false;
  offer_ = OfferInfo{};
  if (itemPanel_) itemPanel_->SetActive(false);
  if (buyButton_) buyButton_->set_interactable(false);
  // No bound panel equals null, so this hides all of them.
  ShowPricePanel(nullptr);
}

void DailyOfferSlot::SetOffer(const OfferInfo& offer) {
  offer_ = offer;
  hasOffer_ = true;
  if (itemPanel_) itemPanel_->SetActive(true);
  if (buyButton_) buyButton_->set_interactable(true);
  if (offer.item) {
    if (bg_ && offer.item->itemsQualityData) bg_->set_sprite(offer.item->GetBackGround());
    if (icon_) icon_->set_sprite(offer.item->icon);
    // An item deal shows no number; the text must be emptied because the slot may have shown hero
    // copies before.
    if (count_) count_->set_text("");
  } else {
    const heroes::HeroesController* roster = heroes::HeroesController::Get();
    // With no roster or an unknown hero the previous sprites stay, while the count below is still
    // updated.
    if (const player::HeroConfig* hero = roster ? roster->GetHeroConfig(offer.heroName) : nullptr) {
      if (bg_) bg_->set_sprite(hero->qualityBg);
      if (icon_) icon_->set_sprite(hero->icon);
    }
    if (count_) count_->set_text("<size=35>X</size>" + std::to_string(offer.count));
  }
  // The first flag that is set decides the panel, so the order matters when a deal carries
  // several.
  if (offer.isAds) SetAds();
  else if (offer.isFree) SetFree();
  else if (offer.isGold) SetForGold(offer.cost);
  else if (offer.isCrystals) SetForCrystals(offer.cost);
  else ShowPricePanel(nullptr);
}

void DailyOfferSlot::SetAds() { ShowPricePanel(adsPanel_.get()); }

void DailyOfferSlot::SetFree() {
  // Restarts the cycle at its neutral point: sin(0) is 0, so the scale begins at 1.
  pulse_ = 0;
  ShowPricePanel(freePanel_.get());
}

void DailyOfferSlot::SetForGold(int cost) {
  if (goldPrice_) goldPrice_->set_text(std::to_string(cost));
  ShowPricePanel(goldPanel_.get());
}

void DailyOfferSlot::SetForCrystals(int cost) {
  if (crystalsPrice_) crystalsPrice_->set_text(std::to_string(cost));
  ShowPricePanel(crystalsPanel_.get());
}

void DailyOfferSlot::ShowPricePanel(engine::GameObject* shown) {
  for (engine::GameObject* panel : {adsPanel_.get(), freePanel_.get(), goldPanel_.get(), crystalsPanel_.get()}) {
    if (panel) panel->SetActive(panel == shown);
  }
}

void DailyOfferSlot::OnBuyClick() {
  if (!hasOffer_) return;
  // Nothing is charged or marked as taken here; the deal travels as plain data, and the controller
  // later finds its slot by comparing values.
  core::GlobalEventManager::Get().GetEvent<OnBuyOfferItemClickEvent>().Publish(offer_);
}

}  // namespace offers
