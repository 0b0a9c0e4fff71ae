#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/progresspass/LevelRewardsData.h"
#include "src/run/GameModeType.h"

namespace core {
class RewardsTable;
struct ProgressReward;
}  // namespace core
namespace shop {
class BuyProgressPassTransaction;
}

namespace progression {

class PremiumProgressPassBuyWindow;

// The progress pass: every world's rewards in track order (worlds in order, each world's rewards
// in list order), each earned by a task of the player's own runs and collected in that order. Task
// completion and collection are stored per reward as "CompleteRewardTask_" + ID (0: task done,
// 1: collected); a premium line pairs each free reward with a premium one once the premium pass is
// bought. The track is built once the A/B tests are ready and again after going back to an old save.
// Lives across scene loads with the start-up bootstrap.
class LevelRewardsController final : public engine::Component {
 public:
  static LevelRewardsController* Get();
  // Lets the level-up perks of that world be offered; a world the worlds asset lacks unlocks none.
  static void UnlockWorldPerks(int world);

  void set_rewardsTable(const core::RewardsTable* table) { rewardsTable_ = table; }
  const core::RewardsTable* rewardsTable() const { return rewardsTable_; }
  bool isLoaded() const { return isLoaded_; }

  // Called once by the start-up bootstrap; takes the default table when none is set.
  void Init();
  void SetTestConfig();

  const std::vector<LevelRewardsData>& GetRewards() const { return levelsRewardsData_; }
  bool IsPremium() const { return isPremium_; }
  // The menu's premium buy window once it has started; none outside the menu.
  PremiumProgressPassBuyWindow* buyWindow() const { return buyWindow_.get(); }

  // The task of reward ID is complete: bossNum is the killed boss's number within its world, or -1
  // for a hero level. Adventure runs only.
  void SetCompleteTask(int ID, int bossNum);

  // The first entry in that state; none when no entry is.
  const core::ProgressReward* GetNextReward() const;
  const core::ProgressReward* GetCanGetReward() const;
  const core::ProgressReward* GetCurrentReward() const;
  // The last of each world's leading done entries, a later world's replacing an earlier one's.
  const core::ProgressReward* GetLastDoneReward() const;
  // The entry of that reward waits to be collected (canGet or current).
  bool CanCollect(const core::ProgressReward* reward) const;
  // True for a track without entries.
  bool IsAllRewardsGot() const;
  // Position among its world's entries whose task is not a hero level: from 0 in world 0, from 1 in
  // later worlds; 0 when there is none.
  int GetRewardNumber(int ID) const;
  // No entry of the furthest opened world is notReached or next.
  bool IsAllMapsTaskComplete() const;
  bool IsMapPass(int mapNumber) const;
  // (world + 1, the world's boss tasks up to the reward that unlocks the mode); (0, 0) when none does.
  std::pair<int, int> GetMapAnsBossNumberForGameMod(run::GameModeType modeType) const;
  int GetLastTaskID() const;
  // A developer's shortcut: every task of the current world is marked (a hero-level task
  // collected, any other waiting for its claim), then the next world opens.
  void CompleteCurrentMapTasks();

  LevelRewardsController();
  ~LevelRewardsController() override;

 private:
  void OnABTestsReady();
  void OnChooseOldSave();
  void LoadRewards();
  void OnRewardGetted(const core::ProgressReward* const& reward);
  void OnGetPremiumRewardClick(const core::ProgressReward* const& reward);
  void OnPremiumPassBuyButtonClick();
  void OnBuyWindowAppear(PremiumProgressPassBuyWindow* const& window);
  // Offers the premium pass while it is not bought.
  void ShowBuyWindow();
  void SavePremiumData() const;
  // Every open hero-level task of the world is done and its key 1.
  void CompleteHeroLevelTasks(int world);
  const LevelRewardData* FirstInState(LevelRewardState state) const;
  // The first entry after that one, in its world or a later one, that is not done.
  LevelRewardData* NextNotDone(std::size_t world, std::size_t index);

  const core::RewardsTable* rewardsTable_ = nullptr;
  std::vector<LevelRewardsData> levelsRewardsData_;
  bool isLoaded_ = false;
  bool isInited_ = false;
  bool isPremium_ = false;
  std::unique_ptr<shop::BuyProgressPassTransaction> transaction_;
  engine::Ref<PremiumProgressPassBuyWindow> buyWindow_;
  core::Subscriptions subs_;
};

}  // namespace progression
