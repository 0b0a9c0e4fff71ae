#pragma once
#include <string_view>
#include <vector>

#include "src/core/data/Item.h"

namespace core {

// The catalogue of every item (data/items/ItemsMap.json).
class ItemsMap {
 public:
  static const ItemsMap& Get();
  static ItemsMap FromData(const engine::DataReader& reader);

  const core::Item& Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<core::Item>& GetAllItems() const { return items_; }
  // nullptr when none matches.
  const core::Item* GetByID(int ID) const;
  const core::Item* GetByName(std::string_view itemName) const;
  std::vector<const core::Item*> GetByLevel(int level) const;
  // Every item in catalogue order, leaving out the gold items that the battle pass grants; items of
  // other qualities are always kept. The first form reads the shipped battle pass pool.
  std::vector<const core::Item*> GetAllUnlockedItems() const;
  std::vector<const core::Item*> GetAllUnlockedItems(const std::vector<const core::Item*>& battlePassGoldItems) const;

  // For fixtures; the catalogue's items keep their addresses once built.
  explicit ItemsMap(std::vector<core::Item> items) : items_(std::move(items)) {}

 private:
  std::vector<core::Item> items_;
};

}  // namespace core
