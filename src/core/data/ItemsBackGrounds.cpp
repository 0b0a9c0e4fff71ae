/*
 * Loads the pictures and colours of the item qualities into parallel arrays that are filled by
 * position and read back by the quality's numeric value.
 */
#include "src/core/data/ItemsBackGrounds.h"

#include "engine/DataAssets.h"
#include "src/core/data/DataColor.h"

namespace core {

namespace {
// The order here must match the numeric values of ItemQuality, or a quality would read another's
// entry.
constexpr std::array<const char*, 5> kBackGroundQualityKeys{"common", "rare", "epic", "gold", "legendary"};
}

const ItemsBackGrounds& ItemsBackGrounds::Get() {
  return engine::DataAssets::Load<ItemsBackGrounds>("items/ItemsBackGrounds.json");
}

std::size_t ItemsBackGrounds::Index(ItemQuality quality) {
  const auto i = static_cast<std::size_t>(quality);
  // A negative value would turn into a huge one in the unsigned cast, so this single test catches
  // it too.
  return i < 5 ? i : 4;
}

ItemsBackGrounds ItemsBackGrounds::FromData(const engine::DataReader& reader) {
  ItemsBackGrounds d;
  const engine::DataReader backGrounds = reader.Child("backGrounds");
  const engine::DataReader info = reader.Child("itemInfoBackGrounds");
  const engine::DataReader colors = reader.Child("colors");
  for (std::size_t i = 0; i < 5; ++i) {
    d.backGrounds_[i] = backGrounds.Required<std::string>(kBackGroundQualityKeys[i]);
    d.itemInfoBackGrounds_[i] = info.Required<std::string>(kBackGroundQualityKeys[i]);
    d.colors_[i] = ReadColor32(colors.Child(kBackGroundQualityKeys[i]));
  }
  return d;
}

}  // namespace core
