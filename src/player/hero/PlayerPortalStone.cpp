/*
 * Keeps a hero's portal stone as a flag shared between clients plus a name and an inventory item
 * that are set only where the view is owned. The owner changes its own state first and then sends
 * the flag to the others. Giving the stone up also deletes the item from the inventory, while
 * dropping it or despawning only forgets it.
 */
#include "src/player/hero/PlayerPortalStone.h"

#include <utility>

#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/items/InventoryController.h"
#include "src/items/InventoryEvents.h"

namespace player {

void PlayerPortalStone::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetPlayerHasPortalStoneRPC", &PlayerPortalStone::SetPlayerHasPortalStoneRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &PlayerPortalStone::OnDespawned);
}

// Ownership is known only once the view exists, so every copy listens and the handler checks.
void PlayerPortalStone::Awake() { subs_.Add<core::ItemDropOffEvent>(this, &PlayerPortalStone::OnItemDropOff); }

bool PlayerPortalStone::IsOwned() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// The name is stored before the flag is raised and sent; raising the flag leaves name and item
// untouched.
void PlayerPortalStone::SetPortalNameToPlayer(const std::string& portalName) {
  if (!IsOwned()) return;
  portalName_ = portalName;
  SetPlayerHasPortalStone(true);
}

void PlayerPortalStone::SetPortalItemToPlayer(std::shared_ptr<core::InventoryItem> item) {
  if (IsOwned()) portalItem_ = std::move(item);
}

void PlayerPortalStone::SetPlayerHasPortalStone(bool has) {
  isPlayerHasPortalStone_ = has;
  if (!has) {
    portalName_.clear();
    if (portalItem_) {
      // The deletion needs the object, so it comes before the pointer is released. With no
      // inventory, only the pointer goes.
      if (items::InventoryController* inventory = items::InventoryController::Get()) inventory->DeleteInventoryItem(*portalItem_);
      portalItem_.reset();
    }
  }
  TellOthers(has);
}

void PlayerPortalStone::SetPlayerHasPortalStoneRPC(bool has) { isPlayerHasPortalStone_ = has; }

void PlayerPortalStone::ResetPlayerPortalStone() {
  portalName_.clear();
  portalItem_.reset();
  isPlayerHasPortalStone_ = false;
}

// A stone dropped on the ground is no longer carried; the dropped item has left the inventory already.
void PlayerPortalStone::OnItemDropOff(core::ItemDropOffEventArgs* args) {
  // Items are compared by address, so dropping a different item leaves the stone in place, even if
  // its contents are equal.
  if (!args || !portalItem_ || args->inventoryItem != portalItem_.get() || !IsOwned()) return;
  ResetPlayerPortalStone();
  TellOthers(false);
}

void PlayerPortalStone::TellOthers(bool has) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&PlayerPortalStone::SetPlayerHasPortalStoneRPC>(realtime::RpcTarget::Others, has);
  }
}

}  // namespace player
