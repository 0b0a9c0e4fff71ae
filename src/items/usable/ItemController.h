#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "src/core/events/Subscriptions.h"

namespace backend {
struct PickUpEventArgs;
}
namespace core {
struct InventoryItem;
struct ItemDropOffEventArgs;
}  // namespace core
namespace core {
struct StealFromTraderActiveEventArgs;
}
namespace dungeon {
struct FightStatusEventArgs;
class TraderController;
}
namespace effects {
class GameEffect;
}
namespace engine {
class MethodTable;
}

namespace items {

class DynamicItem;
class ItemDescription;

// The hero's usable items: the component at work for each inventory item, made on the owner's
// client when the item comes in. Every copy of the hero relays the room fight's end to the owner.
class ItemController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void OnDespawned() { itemsOnPlayer_.clear(); }

  // Makes the description's component, bound to the item; a class name naming none makes nothing.
  void AddItem(const ItemDescription& itemDescription, std::shared_ptr<core::InventoryItem> inventoryItem);
  void UseItem(const core::InventoryItem& inventoryItem);
  // Stops the bound component and forgets it.
  void FinishItem(const core::InventoryItem& inventoryItem);
  DynamicItem* GetDynamicItem(const core::InventoryItem& inventoryItem) const;
  bool IsItemExist(const core::InventoryItem& inventoryItem) const { return GetDynamicItem(inventoryItem) != nullptr; }

  void OnFightEndEventRPC();

  engine::Signal<>& onFightEnd() { return onFightEnd_; }
  engine::Signal<const effects::GameEffect*>& onPickUpForVesselOfLife() { return onPickUpForVesselOfLife_; }
  // Set by the vessel that took the pickup now heard, so that one rune fills one vessel.
  bool isVesselOfLifeApplied() const { return isVesselOfLifeApplied_; }
  void set_isVesselOfLifeApplied(bool applied) { isVesselOfLifeApplied_ = applied; }
  // The trader whose theft zone the local hero stands in; kept on the owner's copy only.
  dungeon::TraderController* GetTraderControllerForSteal() const { return traderController_.get(); }

 private:
  using Binding = std::pair<const core::InventoryItem*, engine::Ref<DynamicItem>>;
  std::vector<Binding>::iterator Find(const core::InventoryItem& inventoryItem);
  bool IsOwned() const;
  void OnFightEnd(dungeon::FightStatusEventArgs* args);
  void OnItemDropOff(core::ItemDropOffEventArgs* args);
  void OnPickUp(backend::PickUpEventArgs* args);
  void OnStealFromTraderActive(core::StealFromTraderActiveEventArgs* args);

  std::vector<Binding> itemsOnPlayer_;
  engine::Signal<> onFightEnd_;
  engine::Signal<const effects::GameEffect*> onPickUpForVesselOfLife_;
  bool isVesselOfLifeApplied_ = false;
  engine::Ref<dungeon::TraderController> traderController_;
  core::Subscriptions subs_;
};

}  // namespace items
