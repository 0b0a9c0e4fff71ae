/*
 * Reads the per-world rewards and finds entries by ID, boss, hero level or world. FromData checks
 * the data at load, so lookups can count on unique positive IDs and on at least as many premium
 * rewards as normal ones. Completion is not held in the table but looked up in NetworkPrefs when
 * asked. The pointers given out lead into worldsRewards and hold while that list is neither
 * changed nor destroyed.
 */
#include "src/progression/RewardsTable.h"

#include <set>

#include "engine/DataAssets.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ItemsMap.h"
#include "src/progression/WorldNumbers.h"

namespace core {

using backend::NetworkPrefs;

namespace {

// Fails the file when the kind lacks what it grants (a chest, a hero, a skin or an item).
items::Reward ReadPremiumReward(const engine::DataReader& reader) {
  items::Reward r;
  r.rewardType = ReadRewardType(reader.Child("rewardType"));
  r.chest = reader.Optional<std::string>("chest", "");
  r.heroName = reader.Optional<std::string>("heroName", "");
  r.skinName = reader.Optional<std::string>("skinName", "");
  r.item = reader.Optional<std::string>("item", "");
  r.count = reader.Optional("count", 0);
  // A missing count reads as 0 and passes.
  if (r.count < 0) reader.Fail("count", "a count is not negative");
  // A name that is given must be known, whatever the reward's kind; the item case below merely
  // demands that there is one.
  if (!r.item.empty() && !ItemsMap::Get().GetByName(r.item)) reader.Fail("item", "no item named \"" + r.item + "\"");
  switch (r.rewardType) {
    case RewardType::chest:
      if (r.chest.empty()) reader.Fail("chest", "a chest reward names its chest");
      break;
    case RewardType::hero:
    case RewardType::heroParts:
      if (r.heroName.empty()) reader.Fail("heroName", "a hero reward names its hero");
      break;
    case RewardType::heroSkin:
      if (r.heroName.empty()) reader.Fail("heroName", "a skin reward names its hero");
      if (r.skinName.empty()) reader.Fail("skinName", "a skin reward names its skin");
      break;
    case RewardType::item:
      if (r.item.empty()) reader.Fail("item", "an item reward names its item");
      break;
    default:
      break;
  }
  return r;
}

}  // namespace

WorldReward WorldReward::FromData(const engine::DataReader& reader) {
  WorldReward world{reader.List<ProgressReward>("rewards"), {}};
  // The key may be absent, but the size test below then passes only for a world without rewards.
  // Five rewards with four premium ones fail; extra premium ones are accepted.
  if (reader.Has("premiumRewards")) {
    const engine::DataReader list = reader.Child("premiumRewards");
    for (std::size_t i = 0; i < list.size(); ++i) world.premiumRewards.push_back(ReadPremiumReward(list.At(i)));
  }
  // The progress pass pairs the two lists by index.
  if (world.premiumRewards.size() < world.rewards.size()) {
    reader.Fail("premiumRewards", "fewer premium rewards than rewards");
  }
  return world;
}

const RewardsTable& RewardsTable::Get() { return engine::DataAssets::Load<RewardsTable>("rewards/RewardsTable.json"); }

RewardsTable RewardsTable::FromData(const engine::DataReader& reader) {
  RewardsTable table(reader.List<WorldReward>("worldsRewards"));
  // One set serves all worlds, because the completion key and GetReward use the ID without its
  // world. IDs of 0 or less may repeat.
  std::set<int> ids;
  const engine::DataReader worlds = reader.Child("worldsRewards");
  for (std::size_t w = 0; w < table.worldsRewards.size(); ++w) {
    const auto& rewards = table.worldsRewards[w].rewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      if (rewards[i].ID > 0 && !ids.insert(rewards[i].ID).second) {
        worlds.At(w).Child("rewards").At(i).Fail("ID", "another reward has this ID");
      }
    }
  }
  return table;
}

bool RewardsTable::IsComplete(const ProgressReward& reward) {
  // The key's presence is the mark and its value is not read: ID 12 is complete once
  // "CompleteRewardTask_12" exists.
  return NetworkPrefs::HasKey(GetPrefix() + std::to_string(reward.ID));
}

int RewardsTable::GetRewardNumber(const ProgressReward& progressReward) const {
  int number = -1;
  for (const WorldReward& world : worldsRewards) {
    for (std::size_t i = 0; i < world.rewards.size(); ++i) {
      // Addresses are compared, so the argument must be the table's own entry; an equal copy gives
      // -1.
      if (&world.rewards[i] == &progressReward) number = static_cast<int>(i);
    }
  }
  return number;
}

const ProgressReward* RewardsTable::GetReward(int ID) const {
  for (const WorldReward& world : worldsRewards) {
    for (const ProgressReward& reward : world.rewards) {
      if (reward.ID == ID) return &reward;
    }
  }
  return nullptr;
}

int RewardsTable::GetKillBossRewardID(int bossNumber) const {
  // Boss numbers in the table run on through the worlds, four to a world: boss 1 of world 2 is
  // looked up as 9. The key already includes the world, so the search can cover them all.
  const int key = bossNumber + StoredCurrentWorld() * 4;
  for (const WorldReward& world : worldsRewards) {
    for (const ProgressReward& reward : world.rewards) {
      if (reward.task.taskType == Task::TaskType::killBoss && reward.task.bossNumber == key) return reward.ID;
    }
  }
  return -1;
}

int RewardsTable::GetReachHeroLevelRewardID(int val) const {
  const int world = StoredCurrentWorld();
  if (world < 0 || world >= static_cast<int>(worldsRewards.size())) return -1;
  for (const ProgressReward& reward : worldsRewards[static_cast<std::size_t>(world)].rewards) {
    if (reward.task.taskType == Task::TaskType::heroLevel && reward.task.value == val) return reward.ID;
  }
  return -1;
}

const ProgressReward* RewardsTable::GetNewMapReached() const {
  const int w = StoredUnlockedWorld();
  // The last world has no next one and gives null too.
  if (w < 0 || w + 1 >= static_cast<int>(worldsRewards.size())) return nullptr;
  for (const ProgressReward& reward : worldsRewards[static_cast<std::size_t>(w)].rewards) {
    // Entries without a positive ID do not count as tasks and cannot hold the result back.
    if (reward.ID > 0 && !IsComplete(reward)) return nullptr;
  }
  const auto& next = worldsRewards[static_cast<std::size_t>(w) + 1].rewards;
  if (next.empty() || !IsComplete(next.front())) return nullptr;
  return &next.front();
}

}  // namespace core
