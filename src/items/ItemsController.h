#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ItemData.h"

namespace core {
class Item;
class ItemsMap;
struct ItemBreakDownData;
}  // namespace core

namespace items {

// The player's owned items and item resource, kept across scene loads: the store's "Items" (a JSON
// array of {"itemName", "exp", "equipedSlot", "id"}) and "itemResource". Loaded when the battle-pass
// data is ready; every change is made in memory first and written by the one-frame debounced save
// or inside a caller's multi-key write.
class ItemsController final : public engine::Component {
 public:
  static constexpr const char* ITEM_NAME = "itemName";
  static constexpr const char* ITEM_EXPERIENCE = "exp";
  static constexpr const char* ITEM_EQUIPED_SLOT = "equipedSlot";
  static constexpr const char* ID = "id";
  static constexpr const char* ITEM_RESOURCE = "itemResource";

  using PlayerItem = std::tuple<const core::Item*, int, int, int>;  // item, level, equipedSlot, id

  // The instance registered at creation; none before.
  static ItemsController* Get();

  // Before the first load; none takes the shipped tables.
  void set_catalogue(const core::ItemsMap* catalogue) { catalogue_ = catalogue; }
  void set_breakdownData(const core::ItemBreakDownData* breakdownData) { breakdownData_ = breakdownData; }

  void Awake() override;

  // Re-reads the store. Elements this build cannot use (an unknown item, a missing or non-integer
  // member) are logged and kept as stored, so a save writes them back unchanged. An unreadable
  // value leaves the list empty and blocks saves until a load succeeds.
  void GetItemsData();
  void ReloadItemsData() { GetItemsData(); }
  bool isSaveBlocked() const { return saveBlocked_; }

  const std::vector<std::unique_ptr<ItemData>>& GetAllItemsData() const { return items_; }
  // None when no owned item has the id.
  ItemData* GetItemData(int id) const;
  int GetItemLevel(int id) const;
  int GetCurrentLevelExperience(const ItemData& itemData) const;
  // How many levels the item would gain with addExperience more; 0 for an unknown id.
  int GetLevelsForExperience(int id, int addExperience) const;
  // The breakdown pair of the item's quality: value + truncated coef × experience.
  int GetExperienceForBreakdown(int id) const;
  const core::Item* GetItemConfig(std::string_view itemName) const;
  const core::ItemsMap& GetCatalogue() const { return Catalogue(); }
  bool DoesPlayerHaveItem(const core::Item& item) const;
  // Records with equipedSlot other than -1, and with equipedSlot of 0 or more, in store order.
  std::vector<ItemData*> GetEquipedItems() const;
  std::vector<ItemData*> GetItemsOnPlayer() const;
  std::vector<PlayerItem> GetAllPlayersItems();
  // -1 for an unknown id.
  int GetEquipedSlotNumber(int id) const;
  bool IsWeaponEquiped() const;
  int GetWeaponsCount() const;

  bool IsNewItem(int id) const;
  int GetCountOfNewItems() const { return static_cast<int>(newItems_.size()); }
  void SetItemNotNew(int id);

  // A new owned copy (GetID, not equipped, no experience), marked new; nothing is stored.
  ItemData& AddItemWithoutSave(const core::Item& item);
  ItemData& AddItem(const core::Item& item) { return AddItemWithoutSave(item); }
  ItemData& AddItemAndSave(const core::Item& item);
  void AddCountOfItemAndSave(const core::Item& item, int count);
  // A detached record for a caller's batch: GetID when lastID is -1, else lastID + 1.
  ItemData GetNewItemData(const core::Item& item, int lastID) const;
  // 1 + the largest id owned, never an id already given out in this session (0 for an empty store).
  int GetID() const;
  // Drops the record and one new mark of its id; the caller saves or rolls back.
  void RemoveItemFromList(int id);

  void SaveItems();
  std::string GetJsonForSave() const;
  // The list followed by records not owned yet, in the given order.
  std::string GetJsonForSave(const std::vector<ItemData>& more) const;
  // Consumes the fed items, adds the experience and writes "Gold" (its price is the experience
  // added), "Items" and, when resource was spent, "itemResource" in one batch. The caller has
  // tested the gold. False, with nothing changed, while saves are blocked.
  bool UpgradeItem(ItemData& itemData, int addExperience, int resourceSpent, const std::vector<int>& idsToDelete);
  // Removes the owned item and writes "Items" and "Gold" (plus the price) in one batch, so a sale
  // can neither lose the item unpaid nor pay twice. False, with nothing changed, for an unknown id
  // or while saves are blocked.
  bool SellItem(int id, int gold);
  void SetEquiped(int slotNumber, int id);
  void SetUnequiped(int id);
  // The upgrade tutorial's weapon: equip the first owned one, or add the first catalogue weapon
  // second to last and equip it.
  void EquipFirstWeapon();
  void AddAndEquipWeapon();

  int GetItemResource() const { return itemResource_; }
  void AddItemResourceWithoutSave(int val) { itemResource_ += val; }
  void AddItemResourceAndSave(int val);
  // Floors the balance at 0.
  void ReduceItemResourceAndSave(int val);

 private:
  const core::ItemsMap& Catalogue() const;
  const core::ItemBreakDownData& Breakdown() const;
  engine::Json AllRecords() const;
  void OnBattlePassDataReady();
  void OnCharacterPanelClose() { newItems_.clear(); }
  engine::Routine SaveNextFrame();

  const core::ItemsMap* catalogue_ = nullptr;
  const core::ItemBreakDownData* breakdownData_ = nullptr;
  bool loaded_ = false;
  bool saveBlocked_ = false;
  int itemResource_ = 0;
  int nextId_ = 0;  // ids below it were given out in this session
  std::vector<std::unique_ptr<ItemData>> items_;
  std::vector<engine::Json> keptAsStored_;
  std::vector<int> newItems_;
  engine::Coroutine savingCoroutine_;
  core::Subscriptions subs_;
};

}  // namespace items
