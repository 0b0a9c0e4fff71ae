#include "src/shop/BuyBattlePassTransaction.h"

#include <utility>

#include "src/progression/BattlePass.h"

namespace shop {

BuyBattlePassTransaction::BuyBattlePassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : PassTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)) {}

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
        Succeed();
      },
      [this] { Fail(); });
}

}  // namespace shop
