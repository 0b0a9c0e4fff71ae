/*
 * Exchanges crystals for gold by computing three new balances and handing them to the store as one
 * batch, so that the payment and the gold travel together. The result reaches the caller through
 * one of two callbacks, with the split of crystals spent. The balance isn't tested here: the
 * caller must have done so.
 */
#include "src/shop/BuyGoldForCrystalsTransaction.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"

namespace shop {

BuyGoldForCrystalsTransaction::BuyGoldForCrystalsTransaction(int crystals, int gold, Failure onTransactionFail,
                                                             Success onTransactionSuccess)
    : crystals_(crystals),
      gold_(gold),
      onTransactionFail_(std::move(onTransactionFail)),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void BuyGoldForCrystalsTransaction::StartTransaction() {
  const int bought = Crystals::GetBuyedCrystals();
  const int earned = Crystals::GetEarnedCrystals();
  // For a price of 100 with 30 bought and 200 earned, 30 come from the bought crystals and 70 from
  // the earned ones, leaving 0 and 130.
  const int buyedSpent = std::min(bought, crystals_);
  const int earnedSpent = std::min(earned, crystals_ - buyedSpent);
  const std::vector<std::string> keys{"Crystals", "CrystalsEarned", "Gold"};
  const std::vector<engine::Json> values{bought - buyedSpent, earned - earnedSpent, Gold::GetCurrentGold() + gold_};
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  if (prefs == nullptr) {
    engine::Log::Error("BuyGoldForCrystalsTransaction: no store; nothing bought");
    if (onTransactionFail_) onTransactionFail_();
    return;
  }
  // The callbacks work on local copies, so they don't touch this object. They capture those locals
  // by reference and therefore rely on SetPrefs calling them before it returns.
  const Success success = onTransactionSuccess_;
  const Failure failure = onTransactionFail_;
  const int gold = gold_;
  prefs->SetPrefs(
      keys, values, [&] { if (success) success(gold, earnedSpent, buyedSpent); },
      [&] { if (failure) failure(); });
}

}  // namespace shop
