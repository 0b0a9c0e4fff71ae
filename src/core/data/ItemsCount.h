#pragma once

namespace core {

class Item;

// An item with a count, as chest rewards list them.
struct ItemsCount {
  ItemsCount(const Item* item_, int count_) : item(item_), count(count_) {}
  const Item* item;
  int count;
};

}  // namespace core
