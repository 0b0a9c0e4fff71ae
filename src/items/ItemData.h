#pragma once

namespace core {
class Item;
}

namespace items {

// One owned copy of an item, as the store's "Items" lists it. Its level is derived from the
// experience (Item::GetLevel), never stored.
struct ItemData {
  int id = 0;
  const core::Item* itemConfig = nullptr;
  int experience = 0;
  int equipedSlot = -1;  // -1 not equipped; 0 the single place (a ring: the left place); 1 the right ring place
};

}  // namespace items
