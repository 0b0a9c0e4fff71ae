#pragma once
#include <string>

#include "src/core/data/Item.h"

namespace testing_support {

// A catalogue item with only an id, a quality and its name "tkTestItem<id>".
inline core::Item MakeItem(int id, core::ItemQuality quality) {
  core::Item item;
  item.ID = id;
  item.itemQuality = quality;
  item.name = "tkTestItem" + std::to_string(id);
  return item;
}

}  // namespace testing_support
