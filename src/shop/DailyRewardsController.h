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
  static DailyRewardsController* Get();
  static int GetCurrentRewardNumber();
  static engine::DateTime GetNextRewardTime();
  // Not before the first run ("GameRunsCount").
  static bool CanShow();
  // Not before the first run; then once the next reward time has come.
  static bool CanGetReward();
  // The game clock with the developer day offset.
  static engine::DateTime Now();

  // The authored week, day 1 first; Init reads data/rewards/DailyRewards.json.
  void set_rewards(std::vector<items::Reward> rewards) { rewards_ = std::move(rewards); }
  const std::vector<items::Reward>& GetRewards() const { return rewards_; }
  const std::map<int, items::Reward>& newRewards() const { return newRewards_; }

  // Called once by the start-up bootstrap.
  void Init();
  void OnDestroy() override;
  // The alchemist variant: the second day grants the hero during the first week.
  void SetTestConfig();
  void SetNextRewardTime();

 private:
  void OnABTestsReady();
  // Grants the current day's reward; the next day and time are written before the grant starts.
  void OnGetDailyReward();

  std::vector<items::Reward> rewards_;
  std::map<int, items::Reward> newRewards_;
  bool isInited_ = false;
  core::Subscriptions subs_;
};

}  // namespace shop
