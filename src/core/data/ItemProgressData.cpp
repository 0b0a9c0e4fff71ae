#include "src/core/data/ItemProgressData.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace core {

int ItemProgressData::GetExperience(ItemQuality quality) const {
  switch (quality) {
    case ItemQuality::common: return commonExperience;
    case ItemQuality::rare: return rareExperience;
    case ItemQuality::epic: return epicExperience;
    case ItemQuality::gold: return goldExperience;
    default: return legendaryExperience;
  }
}

int ItemProgressData::GetRealPrice(ItemQuality quality) const {
  switch (quality) {
    case ItemQuality::common: return price;
    case ItemQuality::rare: return priceRare;
    case ItemQuality::epic:
    case ItemQuality::gold:
    case ItemQuality::legendary: return priceEpic;
    default:
      engine::Log::Error("Unexcepted ItemQuality");
      return 0;
  }
}

ItemProgressData ItemProgressData::FromData(const engine::DataReader& reader) {
  ItemProgressData d;
  d.itemsCount = reader.Optional("itemsCount", 0);
  d.commonExperience = reader.Required<int>("commonExperience");
  d.rareExperience = reader.Required<int>("rareExperience");
  d.epicExperience = reader.Required<int>("epicExperience");
  d.goldExperience = reader.Required<int>("goldExperience");
  d.legendaryExperience = reader.Required<int>("legendaryExperience");
  d.price = reader.Required<int>("price");
  d.priceRare = reader.Required<int>("priceRare");
  d.priceEpic = reader.Required<int>("priceEpic");
  return d;
}

}  // namespace core
