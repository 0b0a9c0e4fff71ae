#pragma once
#include <string>

#include "engine/Component.h"

namespace items {

// One item slot of a grid; an empty slot holds no item name.
class ItemSlot final : public engine::Component {
 public:
  std::string itemName;

  bool IsEmpty() const { return itemName.empty(); }
  // Publishes OnItemSlotClick with this slot.
  void OnClick();
};

}  // namespace items
