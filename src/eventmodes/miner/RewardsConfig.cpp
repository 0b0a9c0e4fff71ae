/*
 * Checks rewards and packs as they are read and finds the pickaxe count in a reward list.
 */
#include "src/eventmodes/miner/RewardsConfig.h"

#include "engine/DataAssets.h"
#include "src/core/data/RewardEnums.h"

namespace eventmodes::miner {

items::Reward ReadReward(const engine::DataReader& value) {
  items::Reward reward;
  reward.rewardType = core::ReadRewardType(value.Child("rewardType"));
  reward.count = value.Optional("count", 0);
  reward.chest = value.Optional<std::string>("chest", "");
  if (reward.count < 0) value.Fail("count", "a count is not negative");
  if (reward.rewardType == core::RewardType::chest && reward.chest.empty()) value.Fail("chest", "a chest reward names its chest");
  return reward;
}

int GetPickaxes(const std::vector<DailyReward>& rewards) {
  // Counts are not summed: two pickaxes rewards of 3 and 5 give 3.
  for (const DailyReward& entry : rewards) {
    if (entry.reward.rewardType == core::RewardType::pickaxes) return entry.reward.count;
  }
  return 0;
}

// A pack may have both a store product and an advert count, and then still needs a price. With
// neither there would be no way to get it, so the read fails.
void RewardsPack::AfterRead(const engine::DataReader& reader) const {
  if (!iapID.empty() && price.empty()) reader.Fail("price", "a store pack has its price");
  if (iapID.empty() && adsCount <= 0) reader.Fail("a pack is sold in the store or for adverts");
}

}  // namespace eventmodes::miner
