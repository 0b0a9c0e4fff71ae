/*
 * Loads the daily deals' data asset and picks the row for an item quality.
 */
#include "src/offers/DailyDealsData.h"

#include "engine/DataAssets.h"

namespace offers {

const DailyDealsData& DailyDealsData::Get() { return engine::DataAssets::Load<DailyDealsData>("rewards/DailyDeals.json"); }

// The pointer refers to a member of this object, so it must not outlive it.
const DailyDealsQuality* DailyDealsData::Of(core::ItemQuality quality) const {
  switch (quality) {
    case core::ItemQuality::common: return &common;
    case core::ItemQuality::rare: return &rare;
    case core::ItemQuality::epic: return &epic;
    default: return nullptr;
  }
}

}  // namespace offers
