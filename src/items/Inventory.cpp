#include "src/items/Inventory.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/items/ItemSlot.h"

namespace items {
namespace {

struct InventorySlots {
  engine::Ref<engine::Transform> nextSlot;
  std::vector<engine::Ref<engine::Transform>> emptySlots;
};

bool HoldsItem(const engine::Transform& slot) {
  const ItemSlot* item = slot.gameObject().GetComponent<ItemSlot>();
  return item && !item->IsEmpty();
}

}  // namespace

const engine::Ref<engine::Transform>& Inventory::nextSlot() { return engine::ClientStatic<InventorySlots>().nextSlot; }

const std::vector<engine::Ref<engine::Transform>>& Inventory::emptySlots() {
  return engine::ClientStatic<InventorySlots>().emptySlots;
}

void Inventory::Awake() {
  if (!grid_) grid_ = &transform();
  Refresh();
}

void Inventory::Refresh() {
  auto& slots = engine::ClientStatic<InventorySlots>();
  slots.emptySlots.clear();
  slots.nextSlot = {};
  if (!grid_) return;
  for (int i = 0; i < grid_->childCount(); ++i) {
    engine::Transform& slot = grid_->GetChild(i);
    if (HoldsItem(slot)) continue;
    slots.emptySlots.emplace_back(&slot);
  }
  if (!slots.emptySlots.empty()) slots.nextSlot = slots.emptySlots.front();
}

engine::Transform* Inventory::GetFirstItemTransform() const {
  if (!grid_) return nullptr;
  for (int i = 0; i < grid_->childCount(); ++i) {
    if (HoldsItem(grid_->GetChild(i))) return &grid_->GetChild(i);
  }
  return nullptr;
}

int Inventory::GetLastItemSibling() const {
  if (!grid_) return -1;
  for (int i = grid_->childCount() - 1; i >= 0; --i) {
    if (HoldsItem(grid_->GetChild(i))) return grid_->GetChild(i).GetSiblingIndex();
  }
  return -1;
}

}  // namespace items
