/*
 * Runs one store purchase for the premium of the active pass. After the store's success it writes
 * the premium key, reports success to the base transaction, sends the matching analytics event and
 * publishes the animation-end event, in that order. A missing slot or a refused purchase ends in
 * Fail.
 */
#include "src/shop/BuyBattlePassTransaction.h"

#include <utility>

#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/PurchaseEvents.h"
#include "src/progression/BattlePass.h"

namespace shop {

BuyBattlePassTransaction::BuyBattlePassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : StoreOfferTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)) {}

void BuyBattlePassTransaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  // The pass bought is the one active when the purchase starts.
  const bool explorer = progression::BattlePass::IsExplorerPass();
  // Both callbacks capture this, so the transaction must stay alive until the store answers.
  BuyProduct(
      explorer ? kExplorerPassProductId : kBattlePassProductId, kPrice,
      [this, explorer] {
        // The captured flag is used instead of a new query, so the key written matches the product
        // paid for even if the active pass changes meanwhile.
        Add(explorer ? progression::BattlePass::prefsKeyExplorerPass : progression::BattlePass::prefsKeyBattlePass, 1);
        WriteBatch();
        Succeed();
        if (explorer) {
          backend::GameAnalytics::SendEvent("BuyExplorerPass", "buy_explorer_pass", true);
        } else {
          backend::GameAnalytics::SendEvent("BuyBattlePass", "buy_battle_pass", true);
        }
        core::GlobalEventManager::Get().GetEvent<OnInAppPurchaseAnimationEndEvent>().Publish();
      },
      [this] { Fail(); });
}

}  // namespace shop
