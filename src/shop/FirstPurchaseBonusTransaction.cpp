/*
 * Grants a list of rewards without payment as one write to the store. PackRoll first turns the
 * rewards into totals, then each total that is not empty adds a key and its new value to two
 * parallel lists, and SetPrefs stores them together. Whatever can refuse the grant is checked
 * before the first balance or list changes, so a failure leaves nothing half granted.
 */
#include "src/shop/FirstPurchaseBonusTransaction.h"

#include <string>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/PackRoll.h"

namespace shop {

FirstPurchaseBonusTransaction::FirstPurchaseBonusTransaction(std::vector<items::Reward> rewards,
                                                             Failure onTransactionFail, Success onTransactionSuccess)
    : rewards_(std::move(rewards)),
      onTransactionFail_(std::move(onTransactionFail)),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void FirstPurchaseBonusTransaction::StartTransaction() {
  // Both callbacks move to locals, so they stay valid even if the one called destroys this
  // transaction. It is meant to start once.
  const Failure failure = std::move(onTransactionFail_);
  const Success success = std::move(onTransactionSuccess_);
  PackRoll roll;
  std::vector<RewardData> rewardsData;
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  // The order matters: the store is tested before the roll, and the owned items are asked for only
  // when the roll holds items or ingots.
  if (prefs == nullptr || !roll.Walk(rewards_, rewardsData) ||
      ((roll.HasItems() || roll.ingots() > 0) && !PackRoll::OwnedItemsReady("FirstPurchaseBonusTransaction"))) {
    if (prefs == nullptr) engine::Log::Error("FirstPurchaseBonusTransaction: no store; nothing granted");
    if (failure) failure();
    return;
  }
  std::vector<std::string> keys;
  std::vector<engine::Json> values;
  if (roll.gold() > 0) {
    keys.emplace_back("Gold");
    // The store takes the new total, not the difference: 500 held and 200 rolled writes 700.
    values.emplace_back(Gold::GetCurrentGold() + roll.gold());
  }
  if (roll.crystals() > 0) {
    keys.emplace_back("Crystals");
    values.emplace_back(Crystals::GetBuyedCrystals() + roll.crystals());
  }
  items::ItemsController* owned = items::ItemsController::Get();
  if (roll.ingots() > 0) {
    // The ingots join the owned amount first, so the value read back below is already the new
    // total; saving is left to the common batch.
    owned->AddItemResourceWithoutSave(roll.ingots());
    keys.emplace_back(items::ItemsController::ITEM_RESOURCE);
    values.emplace_back(owned->GetItemResource());
  }
  if (roll.HasItems()) {
    roll.AddItemsWithoutSave();
    keys.emplace_back("Items");
    values.emplace_back(owned->GetJsonForSave());
  }
  if (heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    for (const auto& [hero, parts] : roll.heroes()) {
      auto [name, json] = roster->GetTransactionData(*hero, parts);
      keys.push_back(std::move(name));
      values.emplace_back(std::move(json));
    }
  }
  // A failed device save keeps the values cached and queued: the grant stands.
  prefs->SetPrefs(keys, values);
  if (success) success(rewardsData);
}

}  // namespace shop
