/*
 * Walks the tiers once, adding each reward to the entry of its kind, then sorts the entries by the
 * numeric value of their reward type.
 */
#include "src/progression/battlepass/ExplorerPassSummary.h"

#include <algorithm>
#include <string>

#include "src/core/data/Chest.h"

namespace progression {
namespace {

// Finds the entry of this type and chest name, or appends one. The reference holds only until the
// next append, so callers use it at once.
items::Reward& EntryOf(std::vector<items::Reward>& summary, core::RewardType type, const std::string& chest = {}) {
  const auto found = std::find_if(summary.begin(), summary.end(), [&](const items::Reward& entry) {
    return entry.rewardType == type && entry.chest == chest;
  });
  if (found != summary.end()) return *found;
  items::Reward& entry = summary.emplace_back();
  entry.rewardType = type;
  entry.chest = chest;
  return entry;
}

}  // namespace

std::vector<items::Reward> ExplorerPassSummary(const std::vector<BPRewardContent>& tiers) {
  std::vector<items::Reward> summary;
  for (const BPRewardContent& tier : tiers) {
    const BPReward& reward = tier.battlepassReward;
    // The first matching branch wins: a reward with both a chest and gold adds 1 to that chest and
    // nothing to gold. Tiers of 100 and 50 gold add 150 to one entry.
    if (const core::Chest* chest = reward.GetChest()) {
      EntryOf(summary, core::RewardType::chest, chest->chestName).count += 1;
    } else if (reward.gold >= 1) {
      EntryOf(summary, core::RewardType::gold).count += reward.gold;
    } else if (reward.isGoldItem) {
      EntryOf(summary, core::RewardType::item).count += 1;
    } else if (!reward.skinName.empty()) {
      EntryOf(summary, core::RewardType::heroSkin).count += 1;
    }
  }
  // Stable, so different chests, which share a type, keep the order in which the track first gives
  // them.
  std::stable_sort(summary.begin(), summary.end(), [](const items::Reward& a, const items::Reward& b) {
    return static_cast<int>(a.rewardType) < static_cast<int>(b.rewardType);
  });
  return summary;
}

}  // namespace progression
