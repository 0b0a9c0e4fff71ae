#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/battlepass/BPRewardContent.h"

namespace progression {

// The state of the active pass in the server-synced store: the explorer pass every new account
// plays first, then the seasonal pass, reset at each new season. Turns banked tokens into tiers
// and records claims; it grants nothing itself. Tier numbers index the active pass's tier list.
class BattlePass final : public engine::Component {
 public:
  static constexpr const char* prefsKeyBattlePassSeason = "BattlePassSeason";
  static constexpr const char* prefsKeyBattlePass = "BattlePass";
  static constexpr const char* prefsKeyNextTir = "BPNextTir";
  static constexpr const char* prefsKeyFreeReward = "BPFreeReward_Season_";
  static constexpr const char* prefsKeyBPReward = "BPReward_Season_";
  static constexpr const char* prefsKeyBPBonusFreeCount = "BPBonus_free_count";
  static constexpr const char* prefsKeyBPBonusCount = "BPBonus_count";
  static constexpr const char* prefsKeyExplorerPassFinished = "ExplorerPassFinished";
  static constexpr const char* prefsKeyExplorerPass = "ExplorerPass";
  static constexpr const char* prefsKeyExplorerNextTir = "BPExplorerNextTir";
  static constexpr const char* prefsKeyExplorerFreeReward = "BPExplorerFreeReward";
  static constexpr const char* prefsKeyExplorerBPReward = "BPExplorerReward";

  static BattlePass* Get();
  // Decided once the store has loaded: the explorer pass for an account that never finished it.
  static bool IsExplorerPass();
  // The premium of the active pass is bought.
  static bool IsBattlePassActive();
  static void ActivateBattlePass();
  // Takes the seasonal premium away, whichever pass is active.
  static void StopBattlePass();
  static void SetExplorerPassAsPassed();

  // Highest claimed index of the active pass's track; -1 while none is claimed. The setters never lower it.
  static int GetFreeRewardGetted();
  static void SetFreeRewardState(int state);
  static int GetBPRewardGetted();
  static void SetBPRewardState(int state);
  // Unclaimed bonus rewards of the seasonal pass, never below 0.
  static int GetBonusFreeRewardCount();
  static int GetBonusRewardCount();
  static void SetBonusFreeRewadCount(int val);
  static void SetBonusRewadCount(int val);
  static void AddBonusRewards(int val);
  static void ReduceBonusFreeRewardCount();
  static void ReduceBonusRewardCount();

  int GetSeasonNumber() const;
  // Stored tiers reached on the active pass; the setter skips an unchanged value.
  int GetNextTirNumber() const;
  void SetNextTirNumber(int number) const;
  // In memory: -1 until the first update and after the explorer pass ends.
  int GetTirNumber() const { return nextTirNumber_; }
  const std::vector<BPRewardContent>& GetRewards() const;
  const BPRewardContent& GetReward(int num) const;
  int GetTokensToReward(int rewardNumber) const;
  // The next tier's cost; past the last tier, the bonus tier's.
  int GetTokensToNextReward() const;
  const BPRewardContent& GetBonusReward() const;
  bool IsLastTier() const;
  float GetNextTirProgressPercent() const;
  int GetPassTirPrice() const;
  // Until the current season's end; none without a current season.
  std::optional<engine::TimeSpan> GetTimeRemain() const;
  int GetFreeRewardsCount() const;
  int GetBPRewardsCount() const;
  bool IsAllFreeRewardsGetted() const { return GetFreeRewardsCount() == 0; }
  bool IsAllBattlePAssRewardGetted() const { return GetBPRewardsCount() == 0; }
  // Rewards ready to claim, bonus rewards included at the seasonal pass's last tier.
  int GetRewardsCount() const;
  bool CanOpenFreeChest() const;
  bool isSeasonChecked() const { return isSeasonChecked_; }

  // Banks the run's tokens and turns the bank into tiers, then bonus rewards past the last
  // seasonal tier; without a current season nothing changes.
  void UpdateBattlePass();
  // A new season resets the seasonal state; the explorer state is never reset.
  void SetNextSeason();

  void Awake() override;

 private:
  void OnLoginNetPrefsReady();
  void OnDailyRewardsCheck();
  void OnExplorerPassComplete();
  // A paid skip adds the next tier.
  void OnSkipTierApply();
  engine::Routine UpdateNextFrame();
  static std::string SeasonKey(const char* prefix);

  int nextTirNumber_ = -1;
  bool isSeasonChecked_ = false;
  bool isExplorerPass_ = true;
  core::Subscriptions subs_;
};

}  // namespace progression
