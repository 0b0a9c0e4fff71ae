#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class DataReader;
}

namespace core {

enum class VendorProductType : std::int32_t {
  randomSkill = 0, randomScroll = 1, randomItem = 2, others = 3, randomScrollLvl2 = 4,
};
enum class RandomTraderType : std::int32_t { health = 0, gold = 1 };

// Authored by member name; an unknown name fails the file.
VendorProductType ReadVendorProductType(const engine::DataReader& value);
RandomTraderType ReadRandomTraderType(const engine::DataReader& value);

}  // namespace core
