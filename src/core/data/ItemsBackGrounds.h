#pragma once
#include <array>
#include <string>

#include "engine/Color.h"
#include "src/core/data/ItemEnums.h"

namespace core {

// Quality pictures and colours, one entry for each of the five qualities.
class ItemsBackGrounds {
 public:
  static const ItemsBackGrounds& Get();
  static ItemsBackGrounds FromData(const engine::DataReader& reader);

  // A quality outside the five reads the legendary entry.
  const std::string& GetBackGround(ItemQuality quality) const { return backGrounds_[Index(quality)]; }
  const std::string& GetBackGroundForItemInfo(ItemQuality quality) const { return itemInfoBackGrounds_[Index(quality)]; }
  engine::Color GetColor(ItemQuality quality) const { return colors_[Index(quality)]; }

 private:
  static std::size_t Index(ItemQuality quality);

  std::array<std::string, 5> backGrounds_;
  std::array<std::string, 5> itemInfoBackGrounds_;
  std::array<engine::Color, 5> colors_;
};

}  // namespace core
