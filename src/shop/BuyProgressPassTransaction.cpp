/*
 * Buys the premium pass through the base class's slot and product handling, then updates the
 * stored premium document in one batch. Analytics and the purchase-ended event follow the success
 * callback.
 */
#include "src/shop/BuyProgressPassTransaction.h"

#include <utility>

#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/PurchaseEvents.h"
#include "src/progression/progresspass/PremiumProgressDocument.h"

namespace shop {

BuyProgressPassTransaction::BuyProgressPassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : StoreOfferTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)) {}

void BuyProgressPassTransaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  BuyProduct(
      kProductId, kPrice,
      [this] {
        // A purchase made again keeps what the earlier one collected.
        progression::PremiumProgressDocument premium = progression::PremiumProgressDocument::Stored();
        // Only this flag changes in the document. It is loaded after payment, so rewards collected
        // while the store was open are still in it when it is written back.
        premium.isPremium = true;
        Add(progression::PremiumProgressDocument::key, premium.Write());
        WriteBatch();
        Succeed();
        backend::GameAnalytics::SendEvent("BuyProgressPass", "buy_progress_pass", true);
        core::GlobalEventManager::Get().GetEvent<OnInAppPurchaseAnimationEndEvent>().Publish();
      },
      [this] { Fail(); });
}

}  // namespace shop
