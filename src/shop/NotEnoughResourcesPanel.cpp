/*
 * Ties the shared panel to gold: a failed gold purchase calls Show, and the to-shop press
 * publishes OnGoldPanelPressed for its subscribers.
 */
#include "src/shop/NotEnoughResourcesPanel.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/shop/GoldEvents.h"

namespace shop {

void NotEnoughResourcesPanel::SubscribeFailure(core::Subscriptions& subs) {
  subs.Add<OnPurchaseForGoldFailEvent>(static_cast<NotEnoughPanel*>(this), &NotEnoughPanel::Show);
}

void NotEnoughResourcesPanel::PublishToShop() {
  core::GlobalEventManager::Get().GetEvent<OnGoldPanelPressed>().Publish();
}

}  // namespace shop
