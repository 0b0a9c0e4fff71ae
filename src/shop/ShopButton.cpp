#include "src/shop/ShopButton.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/offers/OffersEvents.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/BigAdsChestEvents.h"

namespace shop {

void ShopButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("highline", &ShopButton::highline_);
  t.Widget("offersAttentionMark", &ShopButton::offersAttentionMark_);
  t.Widget("rewardMark", &ShopButton::rewardMark_);
  t.Click("", &ShopButton::OnClick);
}

void ShopButton::Awake() {
  offersAttentionMark_->SetActive(false);
  subs_.Add<offers::OnNewOffersFindEvent>(this, &ShopButton::OnNewOffersFind);
  subs_.Add<OnBigAdsChestUpdatedEvent>(this, &ShopButton::OnBigAdsChestUpdated);
}

void ShopButton::Start() { OnBigAdsChestUpdated(); }

bool ShopButton::offersMarkShown() const { return offersAttentionMark_->activeSelf(); }
bool ShopButton::highlineShown() const { return highline_->activeSelf(); }

void ShopButton::OnNewOffersFind(bool found) { offersAttentionMark_->SetActive(found); }

void ShopButton::OnBigAdsChestUpdated() {
  const bool ready = BigAdsChestController::CanOpenChest();
  rewardMark_->SetActive(ready);
  highline_->SetActive(ready);
}

void ShopButton::OnClick() { highline_->SetActive(false); }

}  // namespace shop
