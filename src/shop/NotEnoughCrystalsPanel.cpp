/*
 * Ties the shared panel to the crystal events, one that opens it and one that its shop button
 * publishes.
 */
#include "src/shop/NotEnoughCrystalsPanel.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"

namespace shop {

void NotEnoughCrystalsPanel::SubscribeFailure(core::Subscriptions& subs) {
  // The cast matches the object's type to NotEnoughPanel, the class Show is named from.
  subs.Add<OnPurchaseForCrystalsFailEvent>(static_cast<NotEnoughPanel*>(this), &NotEnoughPanel::Show);
}

void NotEnoughCrystalsPanel::PublishToShop() {
  core::GlobalEventManager::Get().GetEvent<OnOpenShopResourcesEvent>().Publish();
}

}  // namespace shop
