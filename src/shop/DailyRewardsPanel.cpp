#include "src/shop/DailyRewardsPanel.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/shop/ShopEvents.h"

namespace shop {

void DailyRewardsPanel::Awake() {
  subs_.Add<offers::OnProgressiveOfferCheckedEvent>(this, &DailyRewardsPanel::OnProgressiveOfferChecked);
}

void DailyRewardsPanel::OnProgressiveOfferChecked() {
  core::GlobalEventManager::Get().GetEvent<OnDailyRewardsCheckEvent>().Publish();
}

}  // namespace shop
