/*
 * Sells a hero pack through the store and grants its gold, crystals and hero copies in one batch.
 * StartTransaction checks the pack before buying; the purchase callback then builds the batch,
 * writes it, refreshes the hero and reports success, with analytics last.
 */
#include "src/shop/HeroPackOfferTransaction.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/heroes/HeroesController.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"

namespace shop {

// The base takes the failure callback first, the reverse of the order here. heroConfig_ is a
// reference, so the config must outlive the transaction.
HeroPackOfferTransaction::HeroPackOfferTransaction(Kind kind, offers::NinjaPackOfferConfig offerConfig,
                                                   const player::HeroConfig& heroConfig, Callback onTransactionSuccess,
                                                   Callback onTransactionFailure)
    : StoreOfferTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)),
      kind_(kind),
      offerConfig_(offerConfig),
      heroConfig_(heroConfig) {}

void HeroPackOfferTransaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  if (heroes::HeroesController::Get() == nullptr || offerConfig_.gold < 0 || offerConfig_.crystals < 0 ||
      offerConfig_.heroCopiesCount < 0) {
    engine::Log::Error(std::string(kind_.eventName) + ": the pack of " + heroConfig_.heroName +
                       " cannot be granted; nothing bought");
    Fail();
    return;
  }
  BuyTier(
      std::string(kind_.product) + "_" + heroConfig_.heroName, offerConfig_.price,
      [this] {
        GenerateReward();
        WriteBatch();
        heroes::HeroesController::Get()->RefreshHeroData(heroConfig_);
        // What the analytics need is copied before Succeed, so nothing after it reads a member.
        const Kind kind = kind_;
        const int crystals = offerConfig_.crystals;
        const std::string heroName = heroConfig_.heroName;
        Succeed();
        if (crystals > 0) backend::GameAnalytics::SendBoughtResourceToDevToDev("crystals", crystals, kind.source);
        backend::GameAnalytics::SendEvent(kind.eventName, kind.altName, heroName, true);
      },
      [this] { Fail(); });
}

// The batch holds new totals, not differences: with 1000 gold and a pack of 500, "Gold" is written
// as 1500. The balances are read at the grant, so changes made during the purchase are kept.
void HeroPackOfferTransaction::GenerateReward() {
  Add("Gold", Gold::GetCurrentGold() + offerConfig_.gold);
  Add("Crystals", Crystals::GetBuyedCrystals() + offerConfig_.crystals);
  auto [name, json] = heroes::HeroesController::Get()->GetHeroJsonForSave(heroConfig_, offerConfig_.heroCopiesCount);
  Add(std::move(name), std::move(json));
}

}  // namespace shop
