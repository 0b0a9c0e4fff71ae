#include "src/shop/DailyRewardsController.h"

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/CheatPanel.h"

namespace shop {
namespace {
struct DailyRewardsState {
  int curRewardNumber = 0;
  engine::DateTime nextRewardTime;
  bool canShow = false;
};
DailyRewardsState& DailyState() { return engine::ClientStatic<DailyRewardsState>(); }
// The game clock with the developer day offset.
engine::DateTime DailyNow() { return core::TimeManager::GetUtcNow().AddDays(devtools::CheatPanel::GetDays()); }
}  // namespace

int DailyRewardsController::GetCurrentRewardNumber() { return DailyState().curRewardNumber; }
engine::DateTime DailyRewardsController::GetNextRewardTime() { return DailyState().nextRewardTime; }
bool DailyRewardsController::CanShow() { return backend::NetworkPrefs::GetInt("GameRunsCount") != 0 && DailyState().canShow; }

void DailyRewardsController::Init() {
  engine::Singleton<DailyRewardsController>::Remembered() = this;
  if (isInited_) return;
  isInited_ = true;
  subs_.Add<backend::OnABTestsReadyEvent>(this, &DailyRewardsController::OnABTestsReady);
}

void DailyRewardsController::SetTestConfig() {
  engine::Log::Info("Saily rewards set test config");
  items::Reward alchemist;
  alchemist.rewardType = core::RewardType::hero;
  alchemist.heroName = "tkAlchemist";
  newRewards_[1] = alchemist;
}

void DailyRewardsController::SetNextRewardTime() {
  DailyState().nextRewardTime = DailyNow().AddDays(1);
  backend::NetworkPrefs::SetLong("DailyRewardTime", DailyState().nextRewardTime.ToUnixSeconds());
}

void DailyRewardsController::OnABTestsReady() {
  engine::Log::Info("Saily rewards OnPrefsReady");
  DailyRewardsState& state = DailyState();
  const engine::DateTime now = DailyNow();
  const std::int64_t stored = backend::NetworkPrefs::GetLong("DailyRewardTime");
  engine::DateTime next = now;
  if (backend::NetworkPrefs::GetInt("CanShowDailyRewards") == 1) {
    state.canShow = true;
    state.curRewardNumber = backend::NetworkPrefs::GetInt("DailyRewardNumber");
    if (stored != 0) next = engine::DateTime::FromUnixSeconds(stored);
  } else {
    if (stored < 1) {
      SetNextRewardTime();
      next = state.nextRewardTime;
    } else {
      next = engine::DateTime::FromUnixSeconds(stored);
    }
    if (next <= now) {
      state.canShow = true;
      backend::NetworkPrefs::SetInt("CanShowDailyRewards", 1);
      state.curRewardNumber = backend::NetworkPrefs::GetInt("DailyRewardNumber");
    }
  }
  state.nextRewardTime = next;
  const int week = backend::NetworkPrefs::GetInt("DailyRewardsWeek");
  engine::Log::Info("week: " + std::to_string(week));
  if (week != 0) return;
  for (const auto& [index, reward] : newRewards_) {
    if (index >= 0 && index < static_cast<int>(rewards_.size())) rewards_[static_cast<std::size_t>(index)] = reward;
  }
}

}  // namespace shop
