/*
 * Runs one pass purchase at a time and turns its two possible answers into a log line or an
 * activation event.
 */
#include "src/progression/battlepass/PassPurchase.h"

#include <utility>

#include "engine/Log.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/shop/BuyBattlePassTransaction.h"

namespace progression {

// Defined here because unique_ptr needs the complete transaction type to delete it.
PassPurchase::PassPurchase() = default;
PassPurchase::~PassPurchase() = default;

void PassPurchase::Start(std::function<void()> onBought) {
  if (running_) return;
  // Set before the start, so an immediate answer is not overwritten.
  running_ = true;
  // The old transaction is finished: it answered through one of its callbacks.
  transaction_ = std::make_unique<shop::BuyBattlePassTransaction>(
      [this] {
        running_ = false;
        engine::Log::Info("Battle pass: the pass was not bought");
      },
      [this, onBought = std::move(onBought)] {
        // Cleared first, so event handlers and onBought see isRunning() as false.
        running_ = false;
        core::GlobalEventManager::Get().GetEvent<OnBattlePassActivateEvent>().Publish(BattlePass::IsExplorerPass());
        if (onBought) onBought();
      });
  transaction_->StartTransaction();
}

}  // namespace progression
