#include "src/core/data/ItemEnums.h"

#include "src/core/data/EnumNames.h"

namespace core {

ItemType ReadItemType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 6> kItemTypeNames{"chest", "ring", "weapon", "necklace", "earring", "none"};
  return ReadEnumByName<ItemType>(value, kItemTypeNames);
}

ItemQuality ReadItemQuality(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 6> kItemQualityNames{"common", "rare", "epic", "gold", "legendary", "none"};
  return ReadEnumByName<ItemQuality>(value, kItemQualityNames);
}

ItemMainStat ReadItemMainStat(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 10> kItemMainStatNames{
      "health", "helathPercent", "damage", "damagePercent", "defence",
      "critChance", "critDamage", "dps", "attackSpeed", "baseDamage"};
  return ReadEnumByName<ItemMainStat>(value, kItemMainStatNames);
}

}  // namespace core
