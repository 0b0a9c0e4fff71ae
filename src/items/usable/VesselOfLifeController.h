#pragma once
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "src/items/usable/DynamicItem.h"

namespace effects {
class GameEffect;
}

namespace items {

class ItemController;
class VesselOfLifeDescription;

// A vessel of life: each heal rune the hero picks up fills it by one, up to its capacity; a use
// pours one out, applying the vessel's effect to the hero. Its slot's icon shows how full it is.
class VesselOfLifeController final : public DynamicItem {
 public:
  // Shown when a rune finds the vessel full; {0} is the vessel's capacity.
  static constexpr const char* kFullHint = "tkVesselOfLifeFull";

  void SetItemDescription(const ItemDescription* itemDescription) override;
  void SetInventoryItem(std::shared_ptr<core::InventoryItem> inventoryItem) override { inventoryItem_ = std::move(inventoryItem); }
  void Run() override;
  void Stop() override { Unhook(); }
  void Delete() override { Unhook(); }
  void Use() override;

  int CurVesselVal() const { return curVesselVal_; }

 private:
  void OnPickUp(const effects::GameEffect* effect);
  void ShowIcon();
  void Unhook();

  const VesselOfLifeDescription* itemDescription_ = nullptr;
  std::shared_ptr<core::InventoryItem> inventoryItem_;
  engine::Ref<ItemController> itemController_;
  std::uint64_t handler_ = 0;
  int curVesselVal_ = 0;
};

}  // namespace items
