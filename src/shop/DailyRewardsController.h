#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/Reward.h"

namespace shop {

// The week of daily rewards: which day is next and when it may be claimed, in the account's store.
class DailyRewardsController final : public engine::Component {
 public:
  static int GetCurrentRewardNumber();
  static engine::DateTime GetNextRewardTime();
  // Not before the first run ("GameRunsCount").
  static bool CanShow();

  // The authored week, day 1 first.
  void set_rewards(std::vector<items::Reward> rewards) { rewards_ = std::move(rewards); }
  const std::vector<items::Reward>& GetRewards() const { return rewards_; }
  const std::map<int, items::Reward>& newRewards() const { return newRewards_; }

  // Called once by the start-up bootstrap.
  void Init();
  // The alchemist variant: the second day grants the hero during the first week.
  void SetTestConfig();
  void SetNextRewardTime();

 private:
  void OnABTestsReady();

  std::vector<items::Reward> rewards_;
  std::map<int, items::Reward> newRewards_;
  bool isInited_ = false;
  core::Subscriptions subs_;
};

}  // namespace shop
