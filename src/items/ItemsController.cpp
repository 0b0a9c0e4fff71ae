/*
 * Turns the stored "Items" JSON into owned records in memory, answers queries on them, and turns
 * them back into JSON for the store. A load splits the array in two: usable elements become
 * records tied to a catalogue item, and the rest are held as raw JSON so that a write puts both
 * back. Changes then reach the store along two paths: a save delayed by one frame, or a direct
 * batch that pairs the list with the gold it costs or earns. A list that does not read blocks both
 * paths, so the stored text is not overwritten by an empty one.
 */
#include "src/items/ItemsController.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemBreakDownData.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePassEvents.h"
#include "src/shop/Gold.h"

namespace items {

using backend::NetworkPrefs;

namespace {

// The stored form of one record, with the same four members the load demands. The item is written
// by its name, so itemConfig must not be null.
engine::Json Record(const ItemData& data) {
  engine::Json record = engine::Json::object();
  record[ItemsController::ITEM_NAME] = data.itemConfig->name;
  record[ItemsController::ITEM_EXPERIENCE] = data.experience;
  record[ItemsController::ITEM_EQUIPED_SLOT] = data.equipedSlot;
  record[ItemsController::ID] = data.id;
  return record;
}

// Tells a missing member from a usable one without throwing. A number with a fraction, such as
// 3.0, is not an integer here and fails too.
bool IsInteger(const engine::Json& element, const char* member) {
  const auto it = element.find(member);
  return it != element.end() && it->is_number_integer();
}

int Narrow(const engine::Json& value) { return static_cast<int>(value.get<std::int64_t>()); }

}  // namespace

ItemsController* ItemsController::Get() { return engine::Singleton<ItemsController>::Remembered().get(); }

// Only the instance that KeepFirst accepts subscribes; a second one returns early, so a load or a
// panel close is not handled twice.
void ItemsController::Awake() {
  if (!engine::Singleton<ItemsController>::KeepFirst(*this)) return;
  subs_.Add<progression::OnBattlePassDataReadyEvent>(this, &ItemsController::OnBattlePassDataReady);
  subs_.Add<CharacterPanelCloseEvent>(this, &ItemsController::OnCharacterPanelClose);
}

// Records keep raw pointers into this table, so a table given through the setter must outlive
// them.
const core::ItemsMap& ItemsController::Catalogue() const { return catalogue_ ? *catalogue_ : core::ItemsMap::Get(); }

const core::ItemBreakDownData& ItemsController::Breakdown() const {
  return breakdownData_ ? *breakdownData_ : core::ItemBreakDownData::Get();
}

// The event goes out after the load, even when the list came out empty or unreadable, so listeners
// can't take it as proof that items exist.
void ItemsController::OnBattlePassDataReady() {
  GetItemsData();
  core::GlobalEventManager::Get().GetEvent<OnItemsLoadedEvent>().Publish();
}

// Rebuilds everything from the store and destroys the old records, so ItemData pointers taken
// before a reload must not be used after it. New marks are dropped as well. nextId_ is
// deliberately left out of the reset: ids given out earlier in the session stay used.
void ItemsController::GetItemsData() {
  loaded_ = true;
  items_.clear();
  keptAsStored_.clear();
  newItems_.clear();
  itemResource_ = NetworkPrefs::GetInt(ITEM_RESOURCE);
  saveBlocked_ = false;
  const std::string text = NetworkPrefs::GetString("Items");
  // An empty value is a player with no items, not a failure, so saves stay open.
  if (text.empty()) return;
  // With exceptions turned off, bad text yields a discarded value. The array test below therefore
  // catches both broken JSON and valid JSON of another kind.
  const engine::Json list = engine::Json::parse(text, nullptr, false);
  if (!list.is_array()) {
    saveBlocked_ = true;
    engine::Log::Error("Items: the stored list does not read; it is left as stored and nothing is saved until a load reads it");
    return;
  }
  for (const engine::Json& element : list) {
    const bool whole = element.is_object() && element.contains(ITEM_NAME) && element[ITEM_NAME].is_string() &&
                       IsInteger(element, ITEM_EXPERIENCE) && IsInteger(element, ITEM_EQUIPED_SLOT) &&
                       IsInteger(element, ID);
    // Runs before the element is judged usable, so the ids of elements kept as stored are reserved
    // too. With stored ids 3 and 7, the 7 on an unknown item, the next new item gets 8.
    if (element.is_object() && IsInteger(element, ID)) nextId_ = std::max(nextId_, Narrow(element[ID]) + 1);
    if (!whole) {
      engine::Log::Error("Items: a stored item lacks a member or holds a non-integer; kept as stored: " + element.dump());
      keptAsStored_.push_back(element);
      continue;
    }
    const std::string name = element[ITEM_NAME].get<std::string>();
    const core::Item* item = Catalogue().GetByName(name);
    if (item == nullptr) {
      engine::Log::Error("Item is null: " + name);
      keptAsStored_.push_back(element);
      continue;
    }
    auto data = std::make_unique<ItemData>();
    data->itemConfig = item;
    data->experience = Narrow(element[ITEM_EXPERIENCE]);
    data->equipedSlot = Narrow(element[ITEM_EQUIPED_SLOT]);
    data->id = Narrow(element[ID]);
    items_.push_back(std::move(data));
  }
}

// The pointer stays valid while other items are added, because each record has its own allocation;
// removing the item or reloading ends it.
ItemData* ItemsController::GetItemData(int id) const {
  for (const auto& data : items_) {
    if (data->id == id) return data.get();
  }
  return nullptr;
}

int ItemsController::GetItemLevel(int id) const {
  const ItemData* data = GetItemData(id);
  return data ? data->itemConfig->GetLevel(data->experience) : 0;
}

// Experience gained within the current level: the total minus what the levels before it took.
int ItemsController::GetCurrentLevelExperience(const ItemData& itemData) const {
  const int level = itemData.itemConfig->GetLevel(itemData.experience);
  return itemData.experience - itemData.itemConfig->GetExperienceForLastLevels(level);
}

// Compares the level at the raised total with the level now, so experience already held towards
// the next level counts.
int ItemsController::GetLevelsForExperience(int id, int addExperience) const {
  const ItemData* data = GetItemData(id);
  if (!data) return 0;
  return data->itemConfig->GetLevel(data->experience + addExperience) - data->itemConfig->GetLevel(data->experience);
}

int ItemsController::GetExperienceForBreakdown(int id) const {
  const ItemData* data = GetItemData(id);
  if (!data) return 0;
  const core::ItemBreakDownData& b = Breakdown();
  // The product is truncated before the base is added. With base 10, coef 0.5 and 25 experience,
  // 12.5 becomes 12 and the result is 22.
  const auto value = [&](int base, float coef) { return base + static_cast<int>(coef * static_cast<float>(data->experience)); };
  switch (data->itemConfig->itemQuality) {
    case core::ItemQuality::common: return value(b.commonValue, b.commonCoef);
    case core::ItemQuality::rare: return value(b.rareValue, b.rareCoef);
    case core::ItemQuality::epic: return value(b.epicValue, b.epicCoef);
    case core::ItemQuality::gold: return value(b.goldValue, b.goldCoef);
    case core::ItemQuality::legendary: return value(b.legendaryValue, b.legendaryCoef);
    default: return 0;
  }
}

const core::Item* ItemsController::GetItemConfig(std::string_view itemName) const { return Catalogue().GetByName(itemName); }

// Compares addresses, not names, so the item must come from the same catalogue as the records.
bool ItemsController::DoesPlayerHaveItem(const core::Item& item) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& data) { return data->itemConfig == &item; });
}

// Only -1 means free here. A slot of -2 would be returned by this method but not by
// GetItemsOnPlayer.
std::vector<ItemData*> ItemsController::GetEquipedItems() const {
  std::vector<ItemData*> equiped;
  for (const auto& data : items_) {
    if (data->equipedSlot != -1) equiped.push_back(data.get());
  }
  return equiped;
}

std::vector<ItemData*> ItemsController::GetItemsOnPlayer() const {
  std::vector<ItemData*> onPlayer;
  for (const auto& data : items_) {
    if (data->equipedSlot >= 0) onPlayer.push_back(data.get());
  }
  return onPlayer;
}

// Loads on demand, so a caller that comes before the battle-pass event still gets the stored
// items; this path publishes no event.
std::vector<ItemsController::PlayerItem> ItemsController::GetAllPlayersItems() {
  if (!loaded_) GetItemsData();
  std::vector<PlayerItem> all;
  for (const auto& data : items_) {
    all.emplace_back(data->itemConfig, data->itemConfig->GetLevel(data->experience), data->equipedSlot, data->id);
  }
  return all;
}

int ItemsController::GetEquipedSlotNumber(int id) const {
  const ItemData* data = GetItemData(id);
  return data ? data->equipedSlot : -1;
}

bool ItemsController::IsWeaponEquiped() const {
  return std::any_of(items_.begin(), items_.end(), [](const auto& data) {
    return data->itemConfig->itemType == core::ItemType::weapon && data->equipedSlot >= 0;
  });
}

int ItemsController::GetWeaponsCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const auto& data) {
    return data->itemConfig->itemType == core::ItemType::weapon;
  }));
}

bool ItemsController::IsNewItem(int id) const { return std::find(newItems_.begin(), newItems_.end(), id) != newItems_.end(); }

void ItemsController::SetItemNotNew(int id) {
  const auto it = std::find(newItems_.begin(), newItems_.end(), id);
  if (it != newItems_.end()) newItems_.erase(it);
}

// Takes the larger of the session counter and the owned ids. If 9 is the largest id, the next is
// 10; once 10 is added and removed, the counter stands at 11, so 10 does not return. Calling this
// reserves nothing.
int ItemsController::GetID() const {
  int next = nextId_;
  for (const auto& data : items_) next = std::max(next, data->id + 1);
  return next;
}

ItemData& ItemsController::AddItemWithoutSave(const core::Item& item) {
  auto data = std::make_unique<ItemData>();
  data->id = GetID();
  data->itemConfig = &item;
  nextId_ = data->id + 1;
  newItems_.push_back(data->id);
  items_.push_back(std::move(data));
  return *items_.back();
}

ItemData& ItemsController::AddItemAndSave(const core::Item& item) {
  ItemData& data = AddItemWithoutSave(item);
  SaveItems();
  return data;
}

// The copies are added in memory first and share one save. A count of 0 or less adds none but
// still schedules the save.
void ItemsController::AddCountOfItemAndSave(const core::Item& item, int count) {
  for (int i = 0; i < count; ++i) AddItemWithoutSave(item);
  SaveItems();
}

// Does not advance the counter, so a batch must pass each id on to the next call. If GetID gives
// 12, the first call with -1 yields 12 and the second, with 12, yields 13.
ItemData ItemsController::GetNewItemData(const core::Item& item, int lastID) const {
  ItemData data;
  data.id = lastID == -1 ? GetID() : lastID + 1;
  data.itemConfig = &item;
  return data;
}

// Destroys the record, so pointers and references to it end here. An unknown id changes nothing.
void ItemsController::RemoveItemFromList(int id) {
  std::erase_if(items_, [id](const std::unique_ptr<ItemData>& data) { return data->id == id; });
  SetItemNotNew(id);
}

// Each call replaces the pending save with a new one, so several changes in a frame cost one
// write.
void ItemsController::SaveItems() {
  if (saveBlocked_) {
    engine::Log::Error("Items: not saved; the stored list did not read");
    return;
  }
  if (savingCoroutine_) StopCoroutine(savingCoroutine_);
  savingCoroutine_ = StartCoroutine(SaveNextFrame());
}

engine::Routine ItemsController::SaveNextFrame() {
  co_await engine::NextFrame{};
  // Cleared before the write, so that a later SaveItems does not try to stop a coroutine that has
  // already run. The JSON is built only now and holds every change made during the wait.
  savingCoroutine_ = {};
  NetworkPrefs::SetString("Items", GetJsonForSave());
}

engine::Json ItemsController::AllRecords() const {
  engine::Json list = engine::Json::array();
  for (const auto& data : items_) list.push_back(Record(*data));
  // Kept elements go after the owned records, so they can change position in the stored array, but
  // not content.
  for (const engine::Json& element : keptAsStored_) list.push_back(element);
  return list;
}

std::string ItemsController::GetJsonForSave() const { return AllRecords().dump(); }

std::string ItemsController::GetJsonForSave(const std::vector<ItemData>& more) const {
  engine::Json list = AllRecords();
  for (const ItemData& data : more) list.push_back(Record(data));
  return list.dump();
}

// The guards come before the first change, so a refusal leaves memory as it was. The id of
// itemData must not be in idsToDelete, since removal would destroy the record that is then
// changed.
bool ItemsController::UpgradeItem(ItemData& itemData, int addExperience, int resourceSpent,
                                  const std::vector<int>& idsToDelete) {
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  if (saveBlocked_ || prefs == nullptr) {
    engine::Log::Error("Items: the upgrade is not written; the stored list did not read or there is no store");
    return false;
  }
  for (int id : idsToDelete) RemoveItemFromList(id);
  itemData.experience += addExperience;
  std::vector<std::string> keys{"Gold", "Items"};
  // Built after the removals and the added experience, so the JSON already shows the result.
  // Values match keys by position. With 500 gold and 120 experience added, "Gold" becomes 380.
  std::vector<engine::Json> values{shop::Gold::GetCurrentGold() - addExperience, GetJsonForSave()};
  if (resourceSpent > 0) {
    itemResource_ -= resourceSpent;
    keys.emplace_back(ITEM_RESOURCE);
    values.emplace_back(itemResource_);
  }
  prefs->SetPrefs(keys, values);
  return true;
}

bool ItemsController::SellItem(int id, int gold) {
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  if (saveBlocked_ || prefs == nullptr || GetItemData(id) == nullptr) {
    engine::Log::Error("Items: item " + std::to_string(id) + " is not sold; it is not owned or the list cannot be written");
    return false;
  }
  // Removal has to come before the JSON is built, or the sold item would be written back beside
  // its payment.
  RemoveItemFromList(id);
  prefs->SetPrefs({"Items", "Gold"}, {GetJsonForSave(), shop::Gold::GetCurrentGold() + gold});
  return true;
}

// Leaves another item that holds the same slot untouched; freeing the slot is up to the caller. An
// unknown id changes no record, yet the save is still scheduled.
void ItemsController::SetEquiped(int slotNumber, int id) {
  for (const auto& data : items_) {
    if (data->id == id) data->equipedSlot = slotNumber;
  }
  SaveItems();
}

void ItemsController::SetUnequiped(int id) {
  ItemData* data = GetItemData(id);
  if (!data) return;
  data->equipedSlot = -1;
  SaveItems();
}

void ItemsController::EquipFirstWeapon() {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [](const auto& data) { return data->itemConfig->itemType == core::ItemType::weapon; });
  if (it == items_.end()) return;
  SetEquiped(0, (*it)->id);
  core::GlobalEventManager::Get().GetEvent<OnItemsListChangeEvent>().Publish();
}

void ItemsController::AddAndEquipWeapon() {
  const core::ItemsMap& catalogue = Catalogue();
  for (int i = 0; i < catalogue.Count(); ++i) {
    const core::Item& item = catalogue.Item(i);
    if (item.itemType != core::ItemType::weapon) continue;
    const int id = AddItemWithoutSave(item).id;
    // Swaps owners, not records: [a, b] plus w becomes [a, w, b]. The id was taken beforehand
    // because the new record is no longer last, and the size test keeps the iterators in range
    // when w is the only item.
    if (items_.size() >= 2) std::iter_swap(items_.end() - 1, items_.end() - 2);
    SetEquiped(0, id);
    core::GlobalEventManager::Get().GetEvent<OnItemsListChangeEvent>().Publish();
    return;
  }
}

// Written at once rather than with the delayed item save, and not held back by a blocked item
// list, since the resource has its own key.
void ItemsController::AddItemResourceAndSave(int val) {
  itemResource_ += val;
  NetworkPrefs::SetInt(ITEM_RESOURCE, itemResource_);
}

void ItemsController::ReduceItemResourceAndSave(int val) {
  // A balance of 30 reduced by 50 becomes 0, not -20.
  itemResource_ = std::max(0, itemResource_ - val);
  NetworkPrefs::SetInt(ITEM_RESOURCE, itemResource_);
}

}  // namespace items
