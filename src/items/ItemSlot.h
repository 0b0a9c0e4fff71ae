#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"

namespace items {

// One item slot of a grid; an empty slot holds no item name.
class ItemSlot final : public engine::Component {
 public:
  void set_itemName(std::string name) { itemName_ = std::move(name); }

  bool IsEmpty() const { return itemName_.empty(); }
  // Publishes OnItemSlotClick with this slot.
  void OnClick();

 private:
  std::string itemName_;
};

}  // namespace items
