#pragma once
#include <deque>
#include <string_view>

#include "src/core/data/ItemProgressList.h"

namespace core {

// The item levelling tables of data/items/ItemProgressLists.json, by asset name.
class ItemProgressLists {
 public:
  static const ItemProgressLists& Get();
  static ItemProgressLists FromData(const engine::DataReader& reader);

  // nullptr when no table has that name.
  const ItemProgressList* Find(std::string_view name) const;

 private:
  std::deque<ItemProgressList> tables_;  // stable addresses: items point at their table
};

}  // namespace core
