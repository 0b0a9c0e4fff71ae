/*
 * Sells crystal packs through a store transaction, one purchase at a time. Awake fills in the
 * labels of the packs found in the layout and hides those without a price. A click leads to
 * Purchase, which marks the purchase as running and starts the transaction; either answer clears
 * that mark. Success also sends the crystals flying, reports to analytics and announces the end of
 * the animation after a delay.
 */
#include "src/shop/CrystalsShopSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/BuyCrystalsTrasaction.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/ShopWindow.h"

namespace shop {

namespace {
// Gives "pack80" for 80. Click bindings and lookups share it, so the layout's object names must
// follow this form.
std::string PackPath(int crystals) { return "pack" + std::to_string(crystals); }
}  // namespace

CrystalsShopSlot::CrystalsShopSlot() = default;
CrystalsShopSlot::~CrystalsShopSlot() = default;

void CrystalsShopSlot::BindWidgets(engine::WidgetTable& t) {
  using S = CrystalsShopSlot;
  t.Click(PackPath(80) + "/buyButton", &S::Purchase_80_crystalst);
  t.Click(PackPath(500) + "/buyButton", &S::Purchase_500_crystalst);
  t.Click(PackPath(1200) + "/buyButton", &S::Purchase_1200_crystalst);
  t.Click(PackPath(2500) + "/buyButton", &S::Purchase_2500_crystalst);
  t.Click(PackPath(6500) + "/buyButton", &S::Purchase_6500_crystalst);
  t.Click(PackPath(14000) + "/buyButton", &S::Purchase_14000_crystalst);
}

engine::Transform* CrystalsShopSlot::Pack(int crystals) const { return transform().Find(PackPath(crystals)); }

void CrystalsShopSlot::Awake() {
  for (const int crystals : kPacks) {
    engine::Transform* pack = Pack(crystals);
    // A layout may leave out a pack or either of its labels; what is absent is skipped.
    if (!pack) continue;
    const std::string price = BuyCrystalsTrasaction::PriceText(crystals);
    if (price.empty()) {
      engine::Log::Error("CrystalsShopSlot: the store sells no pack of " + std::to_string(crystals) + " crystals; hidden");
      pack->gameObject().SetActive(false);
      continue;
    }
    if (engine::Transform* count = pack->Find("count")) {
      if (auto* text = count->gameObject().GetComponent<engine::Text>()) text->set_text(std::to_string(crystals));
    }
    if (engine::Transform* label = pack->Find("buyButton/price")) {
      if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->set_text(price + "$");
    }
  }
}

void CrystalsShopSlot::Purchase(int crystals) {
  // The store answers one purchase at a time.
  if (buying_) return;
  // Set before StartTransaction, so an answer that comes inside that call can clear it without
  // being overwritten.
  buying_ = true;
  buyingPack_ = crystals;
  ShopWindow::SetInAppBuyingState(true);
  // The callbacks test this Ref first, so an answer that arrives after the component is gone does
  // not touch it.
  engine::Ref<CrystalsShopSlot> self(this);
  // Replaces the previous transaction, which has answered by now, since buying_ turns false only
  // in the callbacks.
  transaction_ = std::make_unique<BuyCrystalsTrasaction>(
      crystals,
      [self] {
        if (self) self->OnFailed();
      },
      [self](int bought) {
        if (self) self->OnBought(bought);
      });
  transaction_->StartTransaction();
}

void CrystalsShopSlot::OnBought(int crystals) {
  buying_ = false;
  // The flight starts at the clicked pack, or at this section if the pack is not found; the amount
  // is the one the store reported.
  engine::Transform* pack = Pack(buyingPack_);
  core::GlobalEventManager::Get().GetEvent<OnCrystalsBuyTransactionSuccessEvent>().Publish(
      CrystalsRewardArgs{crystals, pack ? pack : &transform(), 30});
  ShopWindow::SetInAppBuyingState(false);
  backend::GameAnalytics::SendEvent("BuyCrystals", "buy_crystals", crystals, true);
  backend::GameAnalytics::SendBoughtResourceToDevToDev("crystals", crystals, "shop");
  StartCoroutine(AnimationEndLater());
}

void CrystalsShopSlot::OnFailed() {
  buying_ = false;
  ShopWindow::SetInAppBuyingState(false);
}

engine::Routine CrystalsShopSlot::AnimationEndLater() {
  co_await engine::WaitForSeconds{kAnimationEndDelay};
  core::GlobalEventManager::Get().GetEvent<OnInAppPurchaseAnimationEndEvent>().Publish();
}

}  // namespace shop
