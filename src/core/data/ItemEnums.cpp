/*
 * Converts item types, qualities and main stats from their authored names, and qualities back to
 * names. The name arrays follow the order of the enumerators, so a name's position equals its enum
 * value; a new enumerator needs its name at the same place.
 */
#include "src/core/data/ItemEnums.h"

#include <array>
#include <cstddef>

#include "src/core/data/EnumNames.h"
#include "src/core/data/ItemQualityNames.h"

namespace core {
namespace {

constexpr std::array<std::string_view, 6> kItemQualityNames{"common", "rare", "epic", "gold", "legendary", "none"};

}  // namespace

ItemType ReadItemType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 6> kItemTypeNames{"chest", "ring", "weapon", "necklace", "earring", "none"};
  return ReadEnumByName<ItemType>(value, kItemTypeNames);
}

ItemQuality ReadItemQuality(const engine::DataReader& value) {
  return ReadEnumByName<ItemQuality>(value, kItemQualityNames);
}

std::string_view ItemQualityName(ItemQuality quality) {
  const auto index = static_cast<std::size_t>(quality);
  // A value past the end, or a negative one that the cast made huge, gives the last name, none.
  return index < kItemQualityNames.size() ? kItemQualityNames[index] : kItemQualityNames.back();
}

// Gives nullopt for an unknown name, where ReadItemQuality fails the file.
std::optional<ItemQuality> ItemQualityByName(std::string_view name) {
  for (std::size_t i = 0; i < kItemQualityNames.size(); ++i) {
    if (kItemQualityNames[i] == name) return static_cast<ItemQuality>(i);
  }
  return std::nullopt;
}

ItemMainStat ReadItemMainStat(const engine::DataReader& value) {
  // The spelling helathPercent matches the enumerator, and data must use it too.
  static constexpr std::array<std::string_view, 10> kItemMainStatNames{
      "health", "helathPercent", "damage", "damagePercent", "defence",
      "critChance", "critDamage", "dps", "attackSpeed", "baseDamage"};
  return ReadEnumByName<ItemMainStat>(value, kItemMainStatNames);
}

}  // namespace core
