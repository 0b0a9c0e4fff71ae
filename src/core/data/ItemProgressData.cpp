/*
 * Picks the column of one levelling row that belongs to a quality, for experience and for price.
 */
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
    // Epic, gold and legendary share one price, so three price columns serve five qualities.
    case ItemQuality::legendary: return priceEpic;
    // The enumerator none also lands here and costs 0, while GetExperience counts it as legendary.
    default:
      engine::Log::Error("Unexcepted ItemQuality");
      return 0;
  }
}

}  // namespace core
