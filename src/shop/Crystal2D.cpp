/*
 * Ends a crystal's flight: its price goes to the listeners before the pickup sound starts.
 */
#include "src/shop/Crystal2D.h"

#include "src/core/events/GlobalEventManager.h"
#include "src/shop/CrystalsEvents.h"

namespace shop {

void Crystal2D::Arrive() {
  core::GlobalEventManager::Get().GetEvent<Crystal2DGetEvent>().Publish(price());
  PlaySound("crystalPickUp");
}

}  // namespace shop
