/*
 * Turns shop events into marks on the menu's button. The offers mark follows the flag its event
 * carries, the gold mark goes on and off by two separate events, and the chest's mark and
 * highlight are read from BigAdsChestController, at the start and at each update event.
 */
#include "src/shop/ShopButton.h"

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/offers/OffersEvents.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/BigAdsChestEvents.h"
#include "src/shop/GoldShopSlotAds.h"
#include "src/shop/ShopEvents.h"

namespace shop {

void ShopButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("highline", &ShopButton::highline_);
  t.Widget("offersAttentionMark", &ShopButton::offersAttentionMark_);
  t.Widget("rewardMark", &ShopButton::rewardMark_);
  t.Widget("goldAd", &ShopButton::goldAd_);
  t.Click("", &ShopButton::OnClick);
}

void ShopButton::Awake() {
  // These two wait for an event to light them; the chest's mark and highlight get their first
  // state in Start.
  offersAttentionMark_->SetActive(false);
  goldAd_->SetActive(false);
  subs_.Add<offers::OnNewOffersFindEvent>(this, &ShopButton::OnNewOffersFind);
  subs_.Add<OnBigAdsChestUpdatedEvent>(this, &ShopButton::OnBigAdsChestUpdated);
  subs_.Add<OnGoldAdsActiveEvent>(this, &ShopButton::OnGoldAdsActive);
  subs_.Add<OnResourceTabActiveEvent>(this, &ShopButton::OnResourceTabActive);
}

void ShopButton::Start() { OnBigAdsChestUpdated(); }

bool ShopButton::offersMarkShown() const { return offersAttentionMark_->activeSelf(); }
bool ShopButton::highlineShown() const { return highline_->activeSelf(); }

bool ShopButton::goldAdShown() const { return goldAd_->activeSelf(); }

void ShopButton::OnNewOffersFind(bool found) { offersAttentionMark_->SetActive(found); }

void ShopButton::OnGoldAdsActive() { goldAd_->SetActive(true); }

// The free gold was seen: the mark stays off until the slot fills again.
void ShopButton::OnResourceTabActive() {
  // A key not yet written reads as 1, so the first sight of the resources stores 0 and later
  // frames find nothing to write.
  goldAd_->SetActive(false);
  // Heard every frame the resources stay in view: written once.
  if (engine::DeviceSettings::GetInt(GoldShopSlotAds::kMarkKey, 1) != 0) {
    engine::DeviceSettings::SetInt(GoldShopSlotAds::kMarkKey, 0);
  }
}

void ShopButton::OnBigAdsChestUpdated() {
  const bool ready = BigAdsChestController::CanOpenChest();
  rewardMark_->SetActive(ready);
  highline_->SetActive(ready);
}

// The reward mark stays, since the chest is still unopened; the next chest update lights the
// highlight again if the chest is ready.
void ShopButton::OnClick() { highline_->SetActive(false); }

}  // namespace shop
