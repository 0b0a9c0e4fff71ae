/*
 * Reads the named levelling tables from JSON, refusing duplicate names, and finds a table by its
 * name.
 */
#include "src/core/data/ItemProgressLists.h"

#include "engine/DataAssets.h"

namespace core {

const ItemProgressLists& ItemProgressLists::Get() {
  return engine::DataAssets::Load<ItemProgressLists>("items/ItemProgressLists.json");
}

ItemProgressLists ItemProgressLists::FromData(const engine::DataReader& reader) {
  ItemProgressLists result;
  const engine::DataReader list = reader.Child("tables");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    ItemProgressList table = entry.As<ItemProgressList>();
    // The new table is not in the list yet, so Find can only meet an earlier one.
    if (result.Find(table.name)) entry.Fail("name", "another table has this name");
    result.tables_.push_back(std::move(table));
  }
  return result;
}

const ItemProgressList* ItemProgressLists::Find(std::string_view name) const {
  for (const ItemProgressList& table : tables_) {
    // Points into tables_, so the result holds only while that vector lives and is not resized.
    if (table.name == name) return &table;
  }
  return nullptr;
}

}  // namespace core
