#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/progression/WorldReward.h"

namespace core {

// The per-world progress rewards (data/rewards/RewardsTable.json). A task's completion key is
// prefix + the reward's ID in the account's store.
class RewardsTable {
 public:
  static constexpr std::string_view prefix = "CompleteRewardTask_";

  static const RewardsTable& Get();
  static RewardsTable FromData(const engine::DataReader& reader);
  explicit RewardsTable(std::vector<WorldReward> worldsRewards) : worldsRewards(std::move(worldsRewards)) {}

  std::vector<WorldReward> worldsRewards;  // indexed by world number

  static std::string GetPrefix() { return std::string(prefix); }
  // Position in its world's rewards (the last world holding it); -1 when none does.
  int GetRewardNumber(const ProgressReward& progressReward) const;
  const ProgressReward* GetReward(int ID) const;
  // bossNumber is the boss's number within the current world; -1 when no killBoss task matches.
  int GetKillBossRewardID(int bossNumber) const;
  // In the current world only; -1 when none.
  int GetReachHeroLevelRewardID(int val) const;
  // The next world's first entry once every task of the unlocked world is complete and that entry is too.
  const ProgressReward* GetNewMapReached() const;

 private:
  static bool IsComplete(const ProgressReward& reward);
};

}  // namespace core
