/*
 * Picks the base price that matches an item's quality and scales it by sellCoef.
 */
#include "src/core/data/ItemSellData.h"

#include <cmath>

#include "engine/DataAssets.h"

namespace core {

int ItemSellData::GetPrice(ItemQuality quality) const {
  int base = legendaryPrice;
  switch (quality) {
    case ItemQuality::common: base = commonPrice; break;
    case ItemQuality::rare: base = rarePrice; break;
    case ItemQuality::epic: base = epicPrice; break;
    case ItemQuality::gold: base = goldPrice; break;
    default: break;
  }
  // Rounds up, so a fraction never lowers the price: with the default values a common item gives
  // 0.75 × 15 = 11.25 and returns 12.
  return static_cast<int>(std::ceil(sellCoef * static_cast<float>(base)));
}

const ItemSellData& ItemSellData::Get() { return engine::DataAssets::Load<ItemSellData>("items/ItemSellData.json"); }

}  // namespace core
