/*
 * Sells the pass through one store transaction at a time: Start raises running_, and whichever
 * callback the transaction answers with lowers it again. This object owns the transaction and both
 * callbacks hold a bare this.
 */
#include "src/eventmodes/HeroicPassPurchase.h"

#include <utility>

#include "engine/Log.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsEvents.h"
#include "src/shop/BuyHeroicPassTransaction.h"

namespace eventmodes {

// Defaulted here and not in the header, where the transaction is only forward-declared and
// unique_ptr could not delete it.
HeroicPassPurchase::HeroicPassPurchase() = default;
HeroicPassPurchase::~HeroicPassPurchase() = default;

std::string HeroicPassPurchase::PriceText() { return std::string(shop::BuyHeroicPassTransaction::kPrice) + " $"; }

void HeroicPassPurchase::Start(std::function<void()> onBought) {
  if (running_) return;
  running_ = true;
  // The old transaction is finished: it answered through one of its callbacks.
  transaction_ = std::make_unique<shop::BuyHeroicPassTransaction>(
      [this] {
        running_ = false;
        engine::Log::Info("Heroic pass: the pass was not bought");
      },
      [this, onBought = std::move(onBought)] {
        running_ = false;
        core::GlobalEventManager::Get().GetEvent<events::OnHeroicPassActivateEvent>().Publish();
        if (onBought) onBought();
      });
  transaction_->StartTransaction();
}

}  // namespace eventmodes
