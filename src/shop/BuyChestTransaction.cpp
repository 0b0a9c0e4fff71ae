/*
 * Exchanges crystals for one rolled chest reward, saved in a single batch. StartTransaction splits
 * the price, rolls the reward, adds the items to the live owned list and queues the new balances,
 * items and hero data before writing. A failed write removes the added items again, and only a
 * successful one reaches the callback.
 */
#include "src/shop/BuyChestTransaction.h"

#include <algorithm>

#include "engine/Log.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"

namespace shop {

BuyChestTransaction::BuyChestTransaction(const core::Chest& chest, int crystals, Success onTransactionSuccess)
    : chest_(chest), crystals_(crystals), onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void BuyChestTransaction::StartTransaction() {
  items::ItemsController* owned = items::ItemsController::Get();
  // A blocked store would overwrite the stored list it could not read.
  if (owned == nullptr || owned->isSaveBlocked()) {
    engine::Log::Error("BuyChestTransaction: the owned items are not loaded; the chest is not bought");
    return;
  }
  const int bought = Crystals::GetBuyedCrystals();
  const int earned = Crystals::GetEarnedCrystals();
  Result result;
  result.chest = &chest_;
  // Bought crystals go first and earned ones cover the rest: a price of 100 with 70 bought and 50
  // earned spends 70 and 30.
  result.buyedSpent = std::min(bought, crystals_);
  result.earnedSpent = std::min(earned, crystals_ - result.buyedSpent);

  std::optional<ChestReward> reward = ChestRewardGenerator::GenerateReward(chest_);
  // Nothing has been queued or added to the owned list yet, so leaving here needs no rollback.
  if (!reward) return;
  Add("Crystals", bought - result.buyedSpent);
  Add("CrystalsEarned", earned - result.earnedSpent);
  Add("Gold", Gold::GetCurrentGold() + reward->gold);
  for (const core::ItemsCount& entry : reward->items) {
    // The items must join the live list before GetJsonForSave, which supplies the saved list.
    // Their ids are kept so that a failed write can remove them.
    for (int i = 0; i < entry.count; ++i) newItems_.push_back(owned->AddItemWithoutSave(*entry.item).id);
  }
  Add("Items", owned->GetJsonForSave());
  // A new hero rolled without parts gets an entry with 0 parts; otherwise the loop below would
  // queue no data for that hero.
  if (reward->newHero && std::none_of(reward->heroesParts.begin(), reward->heroesParts.end(),
                                      [&](const auto& parts) { return parts.first == reward->newHero; })) {
    reward->heroesParts.emplace_back(reward->newHero, 0);
  }
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    for (const auto& [hero, parts] : reward->heroesParts) {
      auto [name, json] = roster->GetTransactionData(*hero, parts);
      Add(std::move(name), std::move(json));
    }
  }
  // The reward is moved only after the loops above have finished reading it.
  result.rewards.emplace_back(&chest_, std::move(*reward));

  const bool written = WriteBatch();
  Crystals::UpdateCrystals();
  core::GlobalEventManager::Get().GetEvent<GoldChangeEvent>().Publish();
  if (!written) {
    for (int id : newItems_) owned->RemoveItemFromList(id);
    return;
  }
  if (onTransactionSuccess_) onTransactionSuccess_(result);
}

}  // namespace shop
