#include "src/core/data/Chest.h"

#include <array>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/EnumNames.h"
#include "src/core/data/ItemsMap.h"

namespace core {

const Chest* Chest::Get(std::string_view name) {
  if (name.empty() || name.find_first_of("/\\.") != std::string_view::npos) {
    engine::Log::Error("Chest: \"" + std::string(name) + "\" names no chest");
    return nullptr;
  }
  try {
    return &engine::DataAssets::Load<Chest>("chests/" + std::string(name) + ".json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Chest: ") + error.what());
    return nullptr;
  }
}

ChestType Chest::ReadType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 9> kNames{
      "first", "red", "green", "crystal_common", "crystal_rare", "crystal_epic", "big", "ads", "event_chest"};
  return ReadEnumByName<ChestType>(value, kNames);
}

const ItemsMap* Chest::ReadItemsMap(const engine::DataReader& value) {
  if (value.As<std::string>() != "ItemsMap") value.Fail("expected \"ItemsMap\"");
  return &ItemsMap::Get();
}

std::vector<const Item*> Chest::ReadItems(const engine::DataReader& value) {
  std::vector<const Item*> items;
  for (std::size_t i = 0; i < value.size(); ++i) items.push_back(ReadItemRef(value.At(i)));
  return items;
}

void Chest::AfterRead(const engine::DataReader& reader) const {
  if (maxGold < minGold) reader.Fail("maxGold", "below minGold");
}

}  // namespace core
