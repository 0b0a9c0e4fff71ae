#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace core {
struct InventoryItem;
}

namespace items {

// The in-run inventory row kept on the networked hero between the levels of one run; a new hero
// starts with an empty row.
class PlayerInventoryController final : public engine::Component {
 public:
  using Items = std::vector<std::shared_ptr<core::InventoryItem>>;

  // A new list holding the same item objects.
  void SetItems(const Items& slotItems) { slotItems_ = slotItems; }
  const Items& GetItems() const { return slotItems_; }

 private:
  Items slotItems_;
};

}  // namespace items
