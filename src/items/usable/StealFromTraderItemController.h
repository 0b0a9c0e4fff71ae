#pragma once
#include <memory>

#include "engine/Ref.h"
#include "src/items/usable/DynamicItem.h"

namespace items {

class ItemController;
class StealFromTraderItemDescription;

// The thief's tool: used beside a trader it opens that trader's shop for one theft; the buy
// button then asks it whether the theft succeeds and finishes it either way.
class StealFromTraderItemController final : public DynamicItem {
 public:
  // The hub has no traders to rob.
  static constexpr const char* kCantStealHere = "tkCantStealHere";
  static constexpr const char* kHintStealItem = "tkHintStealItem";
  static constexpr const char* kStealingSuccess = "tkStealingSuccess";
  static constexpr const char* kStealingFailure = "tkStealingFailure";

  void SetItemDescription(const ItemDescription* itemDescription) override;
  void SetInventoryItem(std::shared_ptr<core::InventoryItem> inventoryItem) override { inventoryItem_ = std::move(inventoryItem); }
  void Run() override;
  // Takes the tool out of its slot.
  void Stop() override;
  // Thrown away, its slot is gone already.
  void Delete() override;
  void Use() override;

  // One draw: the theft succeeds when it falls below the tool's chance, so a higher chance robs more.
  bool IsStealingSuccessfull();
  const core::InventoryItem* InventoryItem() const { return inventoryItem_.get(); }

 private:
  void ShowHint(const char* term);

  const StealFromTraderItemDescription* itemDescription_ = nullptr;
  std::shared_ptr<core::InventoryItem> inventoryItem_;
  engine::Ref<ItemController> itemController_;
};

}  // namespace items
