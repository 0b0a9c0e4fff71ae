/*
 * Checks that a starter pack exists and that a store tier sells it, then starts its purchase and
 * lays down what follows success or failure. The two outcomes are callbacks given to the
 * transaction, and they own the caller's failed and bought functions, either of which may be
 * empty. The pack's contents are copied into a StarterPackReward, so neither callback goes back to
 * the table of packs.
 */
#include "src/offers/StarterPackPurchase.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "src/core/data/StarterPacks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ShopStarterPack.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/SpecialOfferType.h"
#include "src/shop/StorePurchase.h"
#include "src/shop/StarterPackTransaction.h"

namespace offers {
namespace {
// The caller names Event; the arguments are deduced and forwarded to its Publish.
template <class Event, class... Args>
void PublishPackEvent(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}
}  // namespace

// A refused pack runs neither callback: the null return is the caller's only sign of it, so any
// waiting state in the shop has to be cleared on null as well.
std::unique_ptr<shop::StarterPackTransaction> StarterPackPurchase::Start(int packNumber, std::function<void()> failed,
                                                                         std::function<void()> bought) {
  const auto& packs = core::StarterPacks::Get().rewards;
  // With 3 packs, 0 to 2 pass and 3 is refused.
  if (packNumber < 0 || packNumber >= static_cast<int>(packs.size())) {
    engine::Log::Error("StarterPackPurchase: no pack " + std::to_string(packNumber));
    return nullptr;
  }
  const core::StarterPacks::StarterPackReward& pack = packs[static_cast<std::size_t>(packNumber)];
  const std::optional<shop::SpecialOfferType> tier = shop::TierOf(pack.price);
  if (!tier) {
    engine::Log::Error("StarterPackPurchase: no store tier sells pack " + std::to_string(packNumber) + " at " +
                       ShopStarterPack::PriceText(pack.price));
    return nullptr;
  }
  auto transaction = std::make_unique<shop::StarterPackTransaction>(
      StarterPackReward{pack.gold, pack.crystals, pack.chest, pack.chestsCount}, packNumber, *tier,
      [failed = std::move(failed)] {
        shop::StorePurchase::ResyncAfterFailure();
        if (failed) failed();
      },
      [bought = std::move(bought)](const std::vector<shop::ChestRoll>& rewards, int packBought) {
        PublishPackEvent<items::OnItemsListChangeEvent>();
        shop::Crystals::UpdateCrystals();
        PublishPackEvent<shop::GoldChangeEvent>();
        PublishPackEvent<shop::OnChestsRewardsEvent>(rewards);
        // Marked before the two offer events below, so a listener that looks the pack up again
        // finds it bought.
        ShopStarterPack::SetPackAsBought(packBought);
        PublishPackEvent<OnSpetialOffersChanges>();
        PublishPackEvent<OnSpetialOfferBuyEvent>(packBought);
        if (bought) bought();
        PublishPackEvent<shop::OnInAppPurchaseAnimationEndEvent>();
      });
  transaction->StartTransaction();
  return transaction;
}

}  // namespace offers
