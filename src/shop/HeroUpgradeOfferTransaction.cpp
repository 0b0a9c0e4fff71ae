/*
 * Sells a power level for an owned hero. StartTransaction checks the hero and the level before the
 * store is asked for payment; the callback then changes the hero's record, saves it, refreshes the
 * hero's figures and reports success.
 */
#include "src/shop/HeroUpgradeOfferTransaction.h"

#include <string>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/shop/PurchaseEvents.h"

namespace shop {

HeroUpgradeOfferTransaction::HeroUpgradeOfferTransaction(const player::HeroConfig& heroConfig, int level,
                                                         SpecialOfferType tier, Callback onTransactionSuccess,
                                                         Callback onTransactionFailure)
    : StoreOfferTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)),
      heroConfig_(heroConfig),
      level_(level),
      tier_(tier) {}

void HeroUpgradeOfferTransaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // Both ends of the range are allowed: with a maximum power level of 10, levels 0 to 10 pass and
  // 11 fails. Ownership is checked here because the grant writes into the hero's existing record.
  if (roster == nullptr || !roster->IsHeroOpen(heroConfig_) || level_ < 0 || level_ > roster->GetMaxPowerLevel()) {
    engine::Log::Error("HeroUpgradeOfferTransaction: " + heroConfig_.heroName + " cannot be raised to level " +
                       std::to_string(level_) + "; nothing bought");
    Fail();
    return;
  }
  BuyTier(
      "hero_upgrade_" + heroConfig_.heroName, tier_,
      [this] {
        heroes::HeroesController& heroes = *heroes::HeroesController::Get();
        player::HeroData* hero = heroes.GetHeroDataByConfig(heroConfig_);
        // The level is set on the live record first, since the saved JSON is built from that
        // record.
        hero->powerLevel = level_;
        Add(heroConfig_.heroName, heroes.GetHeroJonData(*hero));
        WriteBatch();
        // Health and damage follow the new level.
        heroes.RefreshHeroData(heroConfig_);
        // The analytics data is built before Succeed, so no member is read after it. The animation
        // event is published last, with the batch already written.
        const engine::Json data{{"name", heroConfig_.heroName}, {"level", level_}};
        Succeed();
        backend::GameAnalytics::SendEvent("UpgradeHeroBuyOffer", "upgrade_hero_buy_offer", data, true);
        core::GlobalEventManager::Get().GetEvent<OnInAppPurchaseAnimationEndEvent>().Publish();
      },
      [this] { Fail(); });
}

}  // namespace shop
