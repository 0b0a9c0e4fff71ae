/*
 * Requires an item for rewards of type items; other types may leave it out.
 */
#include "src/core/data/ProgressReward.h"

#include "engine/DataAssets.h"

namespace core {

void ProgressReward::AfterRead(const engine::DataReader& reader) const {
  if (rewardType == ProgressRewardType::items && !item) reader.Fail("item", "an items reward names its item");
}

}  // namespace core
