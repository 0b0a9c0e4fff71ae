#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct InventoryItem;
struct ItemDropOffEventArgs;
}  // namespace core
namespace engine {
class MethodTable;
}

namespace player {

// The portal stone the hero carries: the term naming the portal it opens and the in-run inventory
// item standing for it, kept on the owner's client; the others learn only whether it holds one.
class PlayerPortalStone final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  // Back to the pool: the stone is forgotten.
  void OnDespawned() { ResetPlayerPortalStone(); }

  // On the owner's client only: the name marks the hero as holding a stone.
  void SetPortalNameToPlayer(const std::string& portalName);
  void SetPortalItemToPlayer(std::shared_ptr<core::InventoryItem> item);
  // False also gives the stone up: its name goes and its item leaves the inventory.
  void SetPlayerHasPortalStone(bool has);
  void SetPlayerHasPortalStoneRPC(bool has);
  // Forgets the stone without telling anyone.
  void ResetPlayerPortalStone();

  bool IsPlayerHasPortalStone() const { return isPlayerHasPortalStone_; }
  const std::string& GetCurrentPortalName() const { return portalName_; }
  const core::InventoryItem* portalItem() const { return portalItem_.get(); }

 private:
  bool IsOwned() const;
  void OnItemDropOff(core::ItemDropOffEventArgs* args);
  void TellOthers(bool has);

  std::string portalName_;
  bool isPlayerHasPortalStone_ = false;
  std::shared_ptr<core::InventoryItem> portalItem_;
  core::Subscriptions subs_;
};

}  // namespace player
