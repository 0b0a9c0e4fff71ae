/*
 * Sells a gold pack for real money in two stages: StorePurchase::Buy takes the payment, then Grant
 * writes the gold. Either stage can end in Fail, and the caller hears of the outcome through its
 * success or failure callback.
 */
#include "src/shop/BuyGoldTransaction.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/shop/Gold.h"
#include "src/shop/StorePurchase.h"

namespace shop {

BuyGoldTransaction::BuyGoldTransaction(int gold, SpecialOfferType tier, Failure onTransactionFail,
                                       Success onTransactionSuccess)
    : gold_(gold),
      tier_(tier),
      onTransactionFail_(std::move(onTransactionFail)),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void BuyGoldTransaction::StartTransaction() {
  // An empty price marks a tier that isn't sold, so it is refused before the store is asked.
  const std::string price = GetPrice(tier_);
  if (gold_ <= 0 || price.empty()) {
    engine::Log::Error("BuyGoldTransaction: a pack of " + std::to_string(gold_) + " gold at tier " +
                       std::to_string(static_cast<int>(tier_)) + " is not sold");
    Fail();
    return;
  }
  StorePurchase::Buy(
      std::string(kProductPack) + "_" + TierName(tier_), price, alive_, [this] { Grant(); }, [this] { Fail(); });
}

void BuyGoldTransaction::Grant() {
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  if (prefs == nullptr) {
    engine::Log::Error("BuyGoldTransaction: no store; the bought gold is not written");
    Fail();
    return;
  }
  // With 500 gold and a pack of 1000, the batch stores 500 as the record and 1500 as the balance;
  // the record then returns to 0.
  const std::int64_t before = Gold::GetCurrentGold();
  bool written = false;
  // The flag is read right after the call, so this relies on SetPrefs reporting success before it
  // returns.
  prefs->SetPrefs({"BuyGoldTransactionData", "Gold"}, {engine::Json(before), engine::Json(before + gold_)},
                  [&written] { written = true; });
  if (!written) {
    Fail();
    return;
  }
  backend::NetworkPrefs::SetLong("BuyGoldTransactionData", 0);
  // The callback is moved to a local and the opposite one is cleared first, so no member is needed
  // once the caller's code is running.
  const Success success = std::move(onTransactionSuccess_);
  onTransactionFail_ = {};
  if (success) success(gold_);
}

void BuyGoldTransaction::Fail() {
  const Failure failure = std::move(onTransactionFail_);
  onTransactionSuccess_ = {};
  if (failure) failure();
}

}  // namespace shop
