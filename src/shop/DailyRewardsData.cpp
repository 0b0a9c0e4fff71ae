/*
 * Turns the week's JSON into rewards, refusing a list that is not kDays long and an entry that is
 * neither a chest with a file nor a hero with a name.
 */
#include "src/shop/DailyRewardsData.h"

#include <filesystem>
#include <string>

#include "engine/DataAssets.h"
#include "src/core/data/RewardEnums.h"

namespace shop {

const DailyRewardsData& DailyRewardsData::Get() {
  return engine::DataAssets::Load<DailyRewardsData>("rewards/DailyRewards.json");
}

DailyRewardsData DailyRewardsData::FromData(const engine::DataReader& reader) {
  const engine::DataReader list = reader.Child("rewards");
  if (list.size() != static_cast<std::size_t>(kDays)) reader.Fail("rewards", "the week has seven days");
  DailyRewardsData data;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    items::Reward reward;
    reward.rewardType = core::ReadRewardType(entry.Child("rewardType"));
    if (reward.rewardType == core::RewardType::chest) {
      reward.chest = entry.Required<std::string>("chest");
      // The name must match a file under chests in the data root, so a mistyped one is reported
      // against its own entry at load.
      if (!std::filesystem::exists(engine::DataAssets::Root() / "chests" / (reward.chest + ".json"))) {
        entry.Fail("chest", "names no chest file");
      }
    } else if (reward.rewardType == core::RewardType::hero) {
      // Only the presence of the name is required; it is not looked up here as a chest's is.
      reward.heroName = entry.Required<std::string>("heroName");
    } else {
      entry.Fail("rewardType", "a daily reward is a chest or a hero");
    }
    data.rewards.push_back(std::move(reward));
  }
  return data;
}

}  // namespace shop
