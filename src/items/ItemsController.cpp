#include "src/items/ItemsController.h"

#include <algorithm>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"

namespace items {
namespace {

engine::Json Record(const ItemData& data) {
  engine::Json record = engine::Json::object();
  record["itemName"] = data.itemConfig->name;
  record["exp"] = data.exp;
  record["equipedSlot"] = data.equipedSlot;
  record["id"] = data.id;
  return record;
}

}  // namespace

ItemsController& ItemsController::Get() {
  ItemsController& controller = engine::Singleton<ItemsController>::Get();
  if (!controller.loaded_) controller.ReloadItemsData();
  return controller;
}

const core::ItemsMap& ItemsController::Catalogue() const { return catalogue_ ? *catalogue_ : core::ItemsMap::Get(); }

void ItemsController::ReloadItemsData() {
  loaded_ = true;
  items_.clear();
  newItemIds_.clear();
  itemResource_ = backend::NetworkPrefs::GetInt("itemResource");
  const std::string text = backend::NetworkPrefs::GetString("Items");
  if (text.empty()) return;
  const engine::Json list = engine::Json::parse(text, nullptr, false);
  if (!list.is_array()) {
    engine::Log::Error("Items: the stored list does not read; no items");
    return;
  }
  for (const engine::Json& entry : list) {
    const core::Item* item = entry.is_object() && entry.value("itemName", engine::Json()).is_string()
                                 ? Catalogue().GetByName(entry["itemName"].get<std::string>())
                                 : nullptr;
    if (item == nullptr || !entry.value("id", engine::Json()).is_number_integer()) {
      engine::Log::Error("Items: a stored item of no catalogue item is left out: " + entry.dump());
      continue;
    }
    auto data = std::make_unique<ItemData>();
    data->id = entry["id"].get<int>();
    data->itemConfig = item;
    data->exp = entry.value("exp", engine::Json(0)).is_number_integer() ? entry["exp"].get<int>() : 0;
    data->equipedSlot =
        entry.value("equipedSlot", engine::Json(-1)).is_number_integer() ? entry["equipedSlot"].get<int>() : -1;
    items_.push_back(std::move(data));
  }
}

ItemData* ItemsController::GetItemData(int id) const {
  for (const auto& data : items_) {
    if (data->id == id) return data.get();
  }
  return nullptr;
}

int ItemsController::NextFreeId() const {
  int highest = 0;
  for (const auto& data : items_) highest = std::max(highest, data->id);
  return highest + 1;
}

ItemData& ItemsController::AddItemWithoutSave(const core::Item& item) {
  auto data = std::make_unique<ItemData>();
  data->id = NextFreeId();
  data->itemConfig = &item;
  newItemIds_.push_back(data->id);
  items_.push_back(std::move(data));
  return *items_.back();
}

ItemData ItemsController::GetNewItemData(const core::Item& item, int previousId) const {
  ItemData data;
  data.id = previousId == -1 ? NextFreeId() : previousId + 1;
  data.itemConfig = &item;
  return data;
}

void ItemsController::RemoveItemFromList(int id) {
  std::erase_if(items_, [id](const std::unique_ptr<ItemData>& data) { return data->id == id; });
  std::erase(newItemIds_, id);
}

std::string ItemsController::GetJsonForSave() const { return GetJsonForSave({}); }

std::string ItemsController::GetJsonForSave(const std::vector<ItemData>& more) const {
  engine::Json list = engine::Json::array();
  for (const auto& data : items_) list.push_back(Record(*data));
  for (const ItemData& data : more) list.push_back(Record(data));
  return list.dump();
}

}  // namespace items
