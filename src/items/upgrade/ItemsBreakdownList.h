#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine

namespace items {

class ItemBreakdownSlot;
class ItemResourceSlot;
struct ItemData;

// What the upgrade panel may feed into an item: tiles of the other unequipped owned items of its
// type, and the item-resource tile. During the upgrade tour one tutorial tile stands alone.
class ItemsBreakdownList final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void UpdateResourceSlot(int points);
  void SpawnSlots(const ItemData& upgraded);
  void ClearSlots();
  // The owned items of the selected tiles, in tile order.
  std::vector<ItemData*> GetSelectedItems() const;
  void DeleteSelectedItems();
  std::vector<ItemBreakdownSlot*> slots() const;
  ItemResourceSlot* resourceSlot() const { return resourceSlot_.get(); }

 private:
  void Spawn(const char* layout, ItemData& itemData);

  engine::Ref<ItemResourceSlot> resourceSlot_;
  engine::Ref<engine::Transform> content_;
  std::vector<engine::Ref<ItemBreakdownSlot>> slots_;
};

}  // namespace items
