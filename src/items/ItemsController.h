#pragma once
#include <memory>
#include <string>
#include <vector>

#include "src/items/ItemData.h"

namespace core {
class Item;
class ItemsMap;
}  // namespace core

namespace items {

// The player's owned items and ingots of one client, read from the store's "Items" (a JSON array
// of {"itemName", "exp", "equipedSlot", "id"}) and "itemResource" on first use. Purchases change
// the list in memory and write "Items" in their own batch.
class ItemsController {
 public:
  static ItemsController& Get();

  // Before first use; none takes the shipped catalogue.
  void set_catalogue(const core::ItemsMap* catalogue) { catalogue_ = catalogue; }
  // Re-reads the store; an unreadable list or an unknown item is logged and left out.
  void ReloadItemsData();

  int itemResource() const { return itemResource_; }
  void AddItemResourceWithoutSave(int amount) { itemResource_ += amount; }
  const std::vector<std::unique_ptr<ItemData>>& items() const { return items_; }
  // None when no owned item has the id.
  ItemData* GetItemData(int id) const;
  // A new owned copy (next free id, not equipped, no experience), marked new; nothing is stored.
  ItemData& AddItemWithoutSave(const core::Item& item);
  ItemData& AddItem(const core::Item& item) { return AddItemWithoutSave(item); }
  // A detached record: the next free id when previousId is -1, else previousId + 1.
  ItemData GetNewItemData(const core::Item& item, int previousId) const;
  void RemoveItemFromList(int id);
  const std::vector<int>& newItemIds() const { return newItemIds_; }
  // The store's value of "Items"; the second form appends records not owned yet.
  std::string GetJsonForSave() const;
  std::string GetJsonForSave(const std::vector<ItemData>& more) const;

 private:
  const core::ItemsMap& Catalogue() const;
  int NextFreeId() const;

  const core::ItemsMap* catalogue_ = nullptr;
  bool loaded_ = false;
  int itemResource_ = 0;
  std::vector<std::unique_ptr<ItemData>> items_;
  std::vector<int> newItemIds_;
};

}  // namespace items
