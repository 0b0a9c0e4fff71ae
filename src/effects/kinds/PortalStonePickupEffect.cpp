/*
 * Moves a picked-up portal stone onto the hero that touched it. The stone's portal name is read
 * from the affecting object, and the item comes from AddCopy.
 */
#include "src/core/data/PortalStonePickupEffect.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/run/PortalStone.h"

namespace effects {

void PortalStonePickupEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                                    engine::GameObject*, const std::any&) const {
  const run::PortalStone* stone = affectingObject ? affectingObject->GetComponent<run::PortalStone>() : nullptr;
  auto* carrier = affectedObject.GetComponent<player::PlayerPortalStone>();
  if (!stone || !carrier) {
    engine::Log::Error("PortalStonePickupEffect " + name + ": no portal stone picked up by a hero that carries one");
    return;
  }
  // The copy is made before the carrier is touched, so a null result leaves the portal name and
  // item the hero already had.
  std::shared_ptr<core::InventoryItem> item = AddCopy();
  if (!item) return;
  carrier->SetPortalNameToPlayer(stone->GetPortalName());
  carrier->SetPortalItemToPlayer(std::move(item));
}

}  // namespace effects
