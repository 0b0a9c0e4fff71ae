/*
 * Buys the pass of the running game event and grants it once the store reports success. The event
 * is checked before payment and its record is requested again afterwards; a missing slot, event or
 * record ends in Fail.
 */
#include "src/shop/BuyHeroicPassTransaction.h"

#include <utility>

#include "engine/Log.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsManager.h"
#include "src/shop/PurchaseEvents.h"

namespace shop {

BuyHeroicPassTransaction::BuyHeroicPassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : StoreOfferTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)) {}

void BuyHeroicPassTransaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  if (!events::GameEventsManager::Get().currentEventData()) {
    engine::Log::Error("BuyHeroicPassTransaction: no current game event; nothing bought");
    Fail();
    return;
  }
  BuyProduct(
      kProductId, kPrice,
      [this] {
        // The record is fetched inside the callback, so it reflects the event as it stands after
        // payment, not at the click.
        events::GameEventsManager& manager = events::GameEventsManager::Get();
        // The event may have ended while the store answered.
        const auto record = manager.GetNewHeroicPassJsonDataForTransaction();
        if (!record) {
          engine::Log::Error("BuyHeroicPassTransaction: the event ended before the store answered");
          Fail();
          return;
        }
        Add(record->first, record->second);
        // The batch is written before the manager is told, so the pass is handed to the store
        // first and the points are added to a pass already active.
        WriteBatch();
        manager.SetHeroicPassActive();
        manager.AddPoints(events::GameEventsManager::GetHeroicPassPoints());
        Succeed();
        core::GlobalEventManager::Get().GetEvent<OnInAppPurchaseAnimationEndEvent>().Publish();
      },
      [this] { Fail(); });
}

}  // namespace shop
