/*
 * Ends a coin's flight: listeners receive its price before the pickup sound starts.
 */
#include "src/shop/Coin2D.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/shop/GoldEvents.h"

namespace shop {

void Coin2D::Arrive() {
  core::GlobalEventManager::Get().GetEvent<Coin2DGetEvent>().Publish(price());
  PlaySound("goldPickUp");
}

}  // namespace shop
