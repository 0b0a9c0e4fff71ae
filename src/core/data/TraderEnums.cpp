/*
 * Turns the authored names of the two trader enums into values, each through its own name table
 * and ReadEnumByName.
 */
#include "src/core/data/TraderEnums.h"

#include "src/core/data/EnumNames.h"

namespace core {

VendorProductType ReadVendorProductType(const engine::DataReader& value) {
  // The position is the value: "others" at index 3 is 3, so a new name goes where its enumerator's
  // number says.
  static constexpr std::array<std::string_view, 5> kVendorProductTypeNames{
      "randomSkill", "randomScroll", "randomItem", "others", "randomScrollLvl2"};
  return ReadEnumByName<VendorProductType>(value, kVendorProductTypeNames);
}

RandomTraderType ReadRandomTraderType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 2> kRandomTraderTypeNames{"health", "gold"};
  return ReadEnumByName<RandomTraderType>(value, kRandomTraderTypeNames);
}

}  // namespace core
