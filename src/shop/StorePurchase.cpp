/*
 * Sends a product to the purchase store and routes the answer to the buyer's grant or fail. The
 * bookkeeping for a success follows grant in a fixed order: revenue, purchase count, event. Buy
 * does not call ResyncAfterFailure itself; that is a separate step for the buyer.
 */
#include "src/shop/StorePurchase.h"

#include <utility>

#include "engine/Log.h"
#include "services/PurchaseStore.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/shop/Crystals.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/PurchaseEvents.h"

namespace shop {

int StorePurchase::GetPurchasesCount() { return backend::NetworkPrefs::GetInt(kPurchasesCountKey); }

void StorePurchase::ResyncAfterFailure() {
  Crystals::UpdateCrystals();
  core::GlobalEventManager::Get().GetEvent<GoldChangeEvent>().Publish();
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) roster->ReloadHeroesData();
}

void StorePurchase::Buy(const std::string& productId, const std::string& priceText, std::weak_ptr<bool> alive,
                        std::function<void()> grant, std::function<void()> fail) {
  services::PurchaseStore::Get().Purchase(
      productId, [alive = std::move(alive), productId, priceText, grant = std::move(grant),
                  fail = std::move(fail)](services::PurchaseStore::Result result) {
        // This check comes before grant and fail because both may point into the buyer. The
        // pointer is weak, so a pending request does not keep the buyer's flag alive.
        if (alive.expired()) {
          engine::Log::Error("StorePurchase: the answer for " + productId + " came after its buyer ended");
          return;
        }
        if (result != services::PurchaseStore::Result::Success) {
          engine::Log::Info("StorePurchase: " + productId + " was not bought");
          fail();
          return;
        }
        // The reward is granted first and the event published last, so its listeners find the
        // grant run and the count already raised, for example from 4 to 5.
        grant();
        backend::GameAnalytics::UpdateTotalRevenew(priceText);
        backend::NetworkPrefs::SetInt(kPurchasesCountKey, GetPurchasesCount() + 1);
        core::GlobalEventManager::Get().GetEvent<OnInAppPurchaseSuccessEvent>().Publish();
      });
}

}  // namespace shop
