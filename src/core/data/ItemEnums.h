#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class DataReader;
}

namespace core {

enum class ItemType : std::int32_t { chest = 0, ring = 1, weapon = 2, necklace = 3, earring = 4, none = 5 };
enum class ItemQuality : std::int32_t { common = 0, rare = 1, epic = 2, gold = 3, legendary = 4, none = 5 };
enum class ItemMainStat : std::int32_t {
  health = 0,
  helathPercent = 1,
  damage = 2,
  damagePercent = 3,
  defence = 4,
  critChance = 5,
  critDamage = 6,
  dps = 7,
  attackSpeed = 8,
  baseDamage = 9,
};

// The enumerations are authored by member name ("epic"); an unknown name fails the file.
ItemType ReadItemType(const engine::DataReader& value);
ItemQuality ReadItemQuality(const engine::DataReader& value);
ItemMainStat ReadItemMainStat(const engine::DataReader& value);

}  // namespace core
