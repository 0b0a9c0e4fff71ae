#include "src/shop/BuyBattlePassTransaction.h"

#include <utility>

#include "src/progression/BattlePass.h"

namespace shop {

BuyBattlePassTransaction::BuyBattlePassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : onTransactionFailure_(std::move(onTransactionFailure)), onTransactionSuccess_(std::move(onTransactionSuccess)) {
  ClaimSlot();
}

void BuyBattlePassTransaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  // The pass bought is the one active when the purchase starts.
  const bool explorer = progression::BattlePass::IsExplorerPass();
  BuyProduct(
      explorer ? kExplorerPassProductId : kBattlePassProductId, kPrice,
      [this, explorer] {
        Add(explorer ? progression::BattlePass::prefsKeyExplorerPass : progression::BattlePass::prefsKeyBattlePass, 1);
        WriteBatch();
        const Callback success = std::move(onTransactionSuccess_);
        onTransactionFailure_ = {};
        RunThenFinish([&] {
          if (success) success();
        });
      },
      [this] { Fail(); });
}

void BuyBattlePassTransaction::Fail() {
  const Callback failure = std::move(onTransactionFailure_);
  onTransactionSuccess_ = {};
  RunThenFinish([&] {
    if (failure) failure();
  });
}

}  // namespace shop
