#pragma once
#include <string>

namespace core {
class Item;
}

namespace items {

// One owned copy of an item, as the store's "Items" lists it.
struct ItemData {
  int id = 0;
  const core::Item* itemConfig = nullptr;
  int exp = 0;
  int equipedSlot = -1;  // below 0: not equipped
};

}  // namespace items
