#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Ref.h"
#include "src/items/usable/DynamicItem.h"

namespace items {

class ItemController;
class SummonVendorItemDescription;

// A summoning item: asks the master to bring its vendor to the hero's room and stays in its slot
// until the master answers; used up when the vendor came, usable again when the master refused.
class SummonVendorItemController final : public DynamicItem {
 public:
  // What the summon announces when the item names no vendor template.
  static constexpr const char* kNoVendorName = "trader";

  void SetItemDescription(const ItemDescription* itemDescription) override;
  void SetInventoryItem(std::shared_ptr<core::InventoryItem> inventoryItem) override { inventoryItem_ = std::move(inventoryItem); }
  void Run() override;
  void Stop() override;
  // Thrown away: its slot is gone already, so only its handlers and the component go.
  void Delete() override;
  void Use() override;

  bool isUsing() const { return isUsing_; }

 private:
  void OnItemDestroy();
  void ResetUsingItem() { isUsing_ = false; }
  void Unhook();

  std::shared_ptr<core::InventoryItem> inventoryItem_;
  engine::Ref<ItemController> itemController_;
  const SummonVendorItemDescription* description_ = nullptr;
  std::uint64_t destroyHandler_ = 0;
  std::uint64_t unuseHandler_ = 0;
  bool isUsing_ = false;
};

}  // namespace items
