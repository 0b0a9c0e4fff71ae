/*
 * Sells a hero unlock at the offer's price tier and writes the hero's record once the purchase
 * goes through. The slot and the roster are checked before buying, as the grant needs the roster
 * to build that record.
 */
#include "src/shop/HeroUnlockOfferTransaction.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/heroes/HeroesController.h"

namespace shop {

HeroUnlockOfferTransaction::HeroUnlockOfferTransaction(const player::HeroConfig& heroConfig, SpecialOfferType tier,
                                                       Callback onTransactionSuccess, Callback onTransactionFailure)
    : StoreOfferTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)),
      heroConfig_(heroConfig),
      tier_(tier) {}

void HeroUnlockOfferTransaction::StartTransaction() {
  if (!HoldsSlot() || heroes::HeroesController::Get() == nullptr) {
    // The slot is tested again so that only a missing roster is logged; a missing slot fails
    // quietly.
    if (HoldsSlot()) engine::Log::Error("HeroUnlockOfferTransaction: no roster; nothing bought");
    Fail();
    return;
  }
  BuyTier(
      "hero_unlock_" + heroConfig_.heroName, tier_,
      [this] {
        auto [name, json] = heroes::HeroesController::Get()->GetTransactionData(heroConfig_, 0);
        Add(std::move(name), std::move(json));
        WriteBatch();
        // The name is copied before Succeed, so the analytics call reads no member after it.
        const std::string heroName = heroConfig_.heroName;
        Succeed();
        backend::GameAnalytics::SendEvent("UnlockHeroBuyOffer", "unlock_hero_buy_offer", heroName, true);
      },
      [this] { Fail(); });
}

}  // namespace shop
