#include "src/progression/progresspass/RewardsTasks.h"

#include "src/mobskills/BossEvents.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"

namespace progression {

void RewardsTasks::Awake() {
  subs_.Add<mobskills::OnKillBossEvent>(this, &RewardsTasks::OnKillBoss);
  subs_.Add<core::PlayerLevelUpEvent>(this, &RewardsTasks::OnPlayerLevelUp);
}

void RewardsTasks::OnKillBoss(const int& bossNumber) {
  LevelRewardsController* pass = LevelRewardsController::Get();
  if (!pass || !pass->rewardsTable()) return;
  const int ID = pass->rewardsTable()->GetKillBossRewardID(bossNumber);
  if (ID >= 0) pass->SetCompleteTask(ID, bossNumber);
}

void RewardsTasks::OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const& args) {
  LevelRewardsController* pass = LevelRewardsController::Get();
  if (!pass || !pass->rewardsTable()) return;
  const int ID = pass->rewardsTable()->GetReachHeroLevelRewardID(args->level);
  if (ID >= 0) pass->SetCompleteTask(ID, -1);
}

}  // namespace progression
