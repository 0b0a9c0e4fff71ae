/*
 * Shows one skin offer in a window and carries out its try and buy buttons. The offer click event
 * enters through the subscription made in Awake; an offer that passes the checks is kept in
 * offerData_ and skin_, which the later button handlers act on. HeroSkinWindow does the showing,
 * hiding and training start, so this code fills the texts and runs the purchase. Buying checks the
 * balance, takes the crystals, grants the skin, tells the listeners and then closes the window.
 */
#include "src/heroes/screen/HeroSkinOfferInfo.h"

#include <algorithm>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/screen/HeroSkinTexts.h"
#include "src/heroes/screen/HeroSkinWindow.h"
#include "src/offers/HeroesSkinsOffersController.h"
#include "src/offers/OfferTimerText.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/offers/OffersEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace heroes {

// One path may be bound to two fields: "content" serves both as the object switched on and off and
// as the animation that shows and hides it.
void HeroSkinOfferInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroSkinOfferInfo::content_);
  t.Widget("content", &HeroSkinOfferInfo::windowAnimation_);
  t.Widget("content/Frame/skinName", &HeroSkinOfferInfo::skinName_);
  t.Widget("content/Frame/skinQuality", &HeroSkinOfferInfo::skinQualityText_);
  t.Widget("content/Frame/skinDescription", &HeroSkinOfferInfo::skinDescriptionText_);
  t.Widget("content/Frame/buyButton/price", &HeroSkinOfferInfo::priceText_);
  t.Widget("content/Frame/timer", &HeroSkinOfferInfo::timerText_);
  t.Widget("content/Frame/tryButton", &HeroSkinOfferInfo::tryButton_);
  t.Click("content/Frame/closeButton", &HeroSkinOfferInfo::OnCloseClick);
  t.Click("content/Frame/tryButton", &HeroSkinOfferInfo::OnTryClick);
  t.Click("content/Frame/buyButton", &HeroSkinOfferInfo::OnBuyClick);
}

void HeroSkinOfferInfo::Awake() {
  if (content_) content_->SetActive(false);
  // The try button is hidden once here, by the test group read at this moment; opening an offer
  // does not look at it again.
  if (tryButton_ && !backend::ABTestManager::IsTryButtonActive()) tryButton_->SetActive(false);
  subs_.Add<offers::OnHeroSkinOfferClickEvent>(this, &HeroSkinOfferInfo::OnHeroSkinOfferClick);
}

bool HeroSkinOfferInfo::shown() const { return content_ && content_->activeSelf(); }

// Checks everything before touching the window, so a refused offer is only logged and leaves the
// previous offerData_, skin_ and texts as they were. A price of 0 is accepted, a price of -1 is
// not.
void HeroSkinOfferInfo::OnHeroSkinOfferClick(const offers::HeroSkinOfferData& offer) {
  const player::HeroSkinConfig* skin = offer.heroConfig ? offer.heroConfig->GetSkinConfig(offer.skinName) : nullptr;
  // HeroDataOf yields null only when there is no roster, so this last test keeps the window from
  // opening without one.
  if (!skin || offer.price < 0 || !content_ || !HeroSkinWindow::HeroDataOf(*offer.heroConfig)) {
    engine::Log::Error("Skin offer of \"" + offer.skinName + "\" for " +
                       (offer.heroConfig ? offer.heroConfig->heroName : std::string("no known hero")) + " at " +
                       std::to_string(offer.price) + " crystals; not shown");
    return;
  }
  using engine::Localization;
  offerData_ = offer;
  skin_ = offer.skinName;
  if (skinName_) skinName_->set_text(Localization::Translate(skin_));
  if (priceText_) priceText_->set_text(std::to_string(offer.price));
  // Anything neither rare nor epic gets the legendary title.
  const char* quality = skin->skinQuality == player::HeroSkinQuality::rare   ? "tkRareSkin"
                        : skin->skinQuality == player::HeroSkinQuality::epic ? "tkEpicSkin"
                                                                             : "tkLegendarySkin";
  if (skinQualityText_) skinQualityText_->set_text(Localization::Translate(quality));
  if (skinDescriptionText_) skinDescriptionText_->set_text(HeroSkinTexts::Includes(skin->skinQuality));
  // Set once per opening: nothing in this class moves the countdown on while the window stays
  // open.
  if (timerText_) timerText_->set_text(TimerText());
  HeroSkinWindow::Open(*content_, windowAnimation_.get(), *offer.heroConfig, skin_);
}

// The offers' day from their start; a day already over reads as nothing left.
std::string HeroSkinOfferInfo::TimerText() const {
  // With a start at 00:00 and the time now 18:00, 24 h - 18 h leaves 6 h; at 02:00 the next day
  // the result is -2 h, which the max below turns into zero.
  engine::TimeSpan left = offers::HeroesSkinsOffersController::GetOffersStartTime() + engine::TimeSpan::FromDays(1) -
                          core::TimeManager::GetUtcNow();
  return offers::OfferTimerText::DailySlotsTime(std::max(left, engine::TimeSpan::Zero));
}

void HeroSkinOfferInfo::OnCloseClick() {
  if (content_) HeroSkinWindow::Close(*content_, windowAnimation_.get());
}

void HeroSkinOfferInfo::OnTryClick() {
  // Closing the window doesn't clear offerData_, so this test asks for a stored hero and not for
  // an open window.
  if (!offerData_.heroConfig) return;
  HeroSkinWindow::Try(*offerData_.heroConfig, skin_);
  ui::MainMenuUIStateLoader::SetHeroSkinOfferWindow(offerData_);
}

void HeroSkinOfferInfo::OnBuyClick() {
  const player::HeroConfig* hero = offerData_.heroConfig;
  if (!hero || !shown()) return;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Too few crystals: the failure is announced and the window closes, with nothing taken and
  // nothing granted.
  if (!shop::Crystals::CanBuy(offerData_.price)) {
    bus.GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
    OnCloseClick();
    return;
  }
  // Paid before anything is granted: a grant never goes out unpaid.
  shop::Crystals::ReduceCrystals(offerData_.price);
  shop::Crystals::UpdateCrystals();
  // The shop's set writes the skin with its bought mark; an offer outside it opens the skin alone.
  offers::HeroesSkinsOffersController* skinOffers = offers::HeroesSkinsOffersController::Get();
  // Without a controller, or when GrantOffer returns false, the open event unlocks the skin
  // instead; the two ways exclude each other. The event gets a pointer to a local, so a handler
  // must not keep it after this block.
  if (!skinOffers || !skinOffers->GrantOffer(offerData_)) {
    OnNewHeroSkinOpenEventArgs open{hero, skin_};
    bus.GetEvent<OnNewHeroSkinOpenEvent>().Publish(&open);
  }
  // From here on both ways of granting meet: the unlock and roster update events go out after the
  // skin has been granted.
  bus.GetEvent<shop::OnHeroSkinUnlockEvent>().Publish(shop::HeroSkinUnlock{hero, skin_});
  bus.GetEvent<OnHeroesDataUpdateEvent>().Publish();
  backend::GameAnalytics::SendEvent("HeroSkinOfferBuy", "hero_skin_offer_buy",
                                    engine::Json{{"skin_name", skin_}, {"skin_cost", offerData_.price}}, true);
  // Listeners receive the member itself, and it still holds the bought offer while the window
  // closes.
  bus.GetEvent<offers::OnHeroSkinOfferBuyEvent>().Publish(offerData_);
  OnCloseClick();
}

}  // namespace heroes
