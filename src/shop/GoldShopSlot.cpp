/*
 * Sells gold for crystals. Awake takes the price and the amount from the data, and a click checks
 * the crystal balance before it starts the transaction. The transaction's result leads to
 * OnBought, which refreshes the crystals, sends the gold flying to the counter and reports the
 * purchase.
 */
#include "src/shop/GoldShopSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/BuyGoldForCrystalsTransaction.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/CurrencyShopSlotsData.h"
#include "src/shop/GoldEvents.h"

namespace shop {

void GoldShopSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("buyButton", &GoldShopSlot::buyButton_);
  t.Widget("gold", &GoldShopSlot::goldText_);
  t.Widget("buyButton/price", &GoldShopSlot::priceText_);
  t.Click("buyButton", &GoldShopSlot::OnBuyClick);
}

void GoldShopSlot::Awake() {
  const CurrencyShopSlotsData::GoldSlot* slot = CurrencyShopSlotsData::Get().FindGoldSlot(gameObject().name());
  if (!slot) {
    engine::Log::Error("GoldShopSlot: no gold slot \"" + gameObject().name() + "\" in the shop's data; hidden");
    gameObject().SetActive(false);
    return;
  }
  price_ = slot->price;
  gold_ = slot->gold;
  goldText_->set_text(std::to_string(gold_));
  priceText_->set_text(std::to_string(price_));
}

void GoldShopSlot::OnBuyClick() {
  // price_ stays 0 when Awake found no entry, so a click on such a slot starts nothing.
  if (price_ <= 0) return;
  if (!Crystals::CanBuy(price_)) {
    core::GlobalEventManager::Get().GetEvent<OnPurchaseForCrystalsFailEvent>().Publish();
    return;
  }
  // The result may arrive after the slot is destroyed, so the callback holds a Ref it can test
  // instead of a bare this. With the slot gone OnBought is skipped; the gold itself does not
  // depend on it, since the transaction stores it.
  engine::Ref<GoldShopSlot> self(this);
  BuyGoldForCrystalsTransaction(
      price_, gold_, [] {},
      [self](int gold, int earnedSpent, int buyedSpent) {
        if (self) self->OnBought(gold, earnedSpent, buyedSpent);
      })
      .StartTransaction();
}

void GoldShopSlot::OnBought(int gold, int earnedSpent, int buyedSpent) {
  Crystals::UpdateCrystals();
  // The transaction stored the gold: the wallet only flies it.
  core::GlobalEventManager::Get().GetEvent<OnGoldRewardEventGet>().Publish(
      GoldRewardArgs{gold, &buyButton_->transform(), 30, {}, true});
  backend::GameAnalytics::SendEvent(
      "BuyGold", "buy_gold",
      engine::Json{{"gold_val", gold}, {"crystals_earned_spent", earnedSpent}, {"crystals_buyed_spent", buyedSpent}},
      true);
  backend::GameAnalytics::SendBuyVirtualResourceToDevToDev("gold", "currency", gold, price_, "crystals");
}

}  // namespace shop
