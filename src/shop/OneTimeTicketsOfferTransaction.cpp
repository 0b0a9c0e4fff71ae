/*
 * Buys the current event's tickets offer in two stages: the store purchase, then the event
 * server's credit. The offer is recorded as bought between the two, so the server's answer decides
 * only when the success callback runs. Both the event and the credit sender must exist before the
 * store is asked.
 */
#include "src/shop/OneTimeTicketsOfferTransaction.h"

#include <utility>

#include "engine/Log.h"
#include "src/events/GoldTicketsCredit.h"
#include "src/events/GameEventsManager.h"

namespace shop {

OneTimeTicketsOfferTransaction::OneTimeTicketsOfferTransaction(SpecialOfferType tier, Callback onTransactionFailure,
                                                               Callback onTransactionSuccess)
    : tier_(tier),
      onTransactionFailure_(std::move(onTransactionFailure)),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void OneTimeTicketsOfferTransaction::StartTransaction() {
  if (!events::GameEventsManager::Get().currentEventData() || events::GoldTicketsCredit::Get() == nullptr) {
    engine::Log::Error("OneTimeTicketsOfferTransaction: no current game event or no sender; nothing bought");
    Fail();
    return;
  }
  BuyTier(
      kProductPack, tier_,
      [this] {
        // The event is looked up again because it may be gone by the time the store answers, and
        // TryToSetGoldTickets dereferences it.
        if (!events::GameEventsManager::Get().currentEventData()) {
          engine::Log::Error("OneTimeTicketsOfferTransaction: the event ended before the store answered");
          Fail();
          return;
        }
        SetOfferAsBought();
        TryToSetGoldTickets();
      },
      [this] { Fail(); });
}

void OneTimeTicketsOfferTransaction::SetOfferAsBought() {
  events::GameEventsManager& manager = events::GameEventsManager::Get();
  const auto record = manager.GetSpecialTicketsOfferJsonDataForTransaction();
  Add(record->first, record->second);
  WriteBatch();
  // From here the purchase stands, so the caller must no longer be told of a failure.
  onTransactionFailure_ = {};
  manager.SetSpecialTicketsOfferBought();
  manager.AddPoints(events::GameEventsManager::GetHeroicPassPoints());
}

void OneTimeTicketsOfferTransaction::TryToSetGoldTickets() {
  const events::GameEventChallengeData& event = *events::GameEventsManager::Get().currentEventData();
  events::GoldTicketsCredit::Get()->Buy(event.eventName, event.eventNumber, true,
                                          [alive = Alive(), success = std::move(onTransactionSuccess_)] {
                                            if (!alive.expired() && success) success();
                                          });
}

void OneTimeTicketsOfferTransaction::Fail() {
  // The callback runs from a local, so it may destroy the transaction; no member is touched after
  // it.
  const Callback failure = std::move(onTransactionFailure_);
  onTransactionSuccess_ = {};
  if (failure) failure();
}

}  // namespace shop
