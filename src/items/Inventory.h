#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace items {

// The scene's inventory grid: its children are the item slots, in grid order.
class Inventory final : public engine::Component {
 public:
  // The grid's next free slot and its empty slots in grid order, as of the last Refresh.
  static const engine::Ref<engine::Transform>& nextSlot();
  static const std::vector<engine::Ref<engine::Transform>>& emptySlots();

  void Awake() override;
  // Re-reads the free slots of the grid.
  void Refresh();
  // The first slot that holds an item; nullptr when none does.
  engine::Transform* GetFirstItemTransform() const;
  // The sibling index of the last slot that holds an item; -1 when none does.
  int GetLastItemSibling() const;
 private:
  engine::Ref<engine::Transform> grid_;
};

}  // namespace items
