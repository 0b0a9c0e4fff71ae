/*
 * Runs the week of daily rewards: which day is next, when it can be claimed and what it grants.
 * Init loads the list and subscribes, OnABTestsReady restores progress from NetworkPrefs, and
 * OnGetDailyReward makes a claim. Progress sits in client-wide state, which the static getters
 * read without needing an instance. A claim is stored first, then the state in memory moves on,
 * and only then do the grant and update events go out.
 */
#include "src/shop/DailyRewardsController.h"

#include <cstdint>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/DailyRewardsData.h"
#include "src/shop/DailyRewardsEvents.h"

namespace shop {
namespace {
// Working copy of the stored progress. curRewardNumber counts from 0, so the logs add 1 to name
// the day.
struct DailyRewardsState {
  int curRewardNumber = 0;
  engine::DateTime nextRewardTime;
  bool canShow = false;
};
DailyRewardsState& DailyState() { return engine::ClientStatic<DailyRewardsState>(); }

// A stored day outside the week is read as the week's first.
int StoredRewardNumber() {
  const int stored = backend::NetworkPrefs::GetInt("DailyRewardNumber");
  if (stored >= 0 && stored < DailyRewardsData::kDays) return stored;
  engine::Log::Error("Daily rewards: stored day " + std::to_string(stored) + " is outside the week; day 1 is next");
  return 0;
}
}  // namespace

DailyRewardsController* DailyRewardsController::Get() {
  return engine::Singleton<DailyRewardsController>::Get();
}
engine::DateTime DailyRewardsController::Now() {
  // Days set in the cheat panel shift this clock, and with it both the claim check and the next
  // claim time.
  return core::TimeManager::UtcNow().AddDays(devtools::CheatPanel::GetDays());
}
int DailyRewardsController::GetCurrentRewardNumber() { return DailyState().curRewardNumber; }
engine::DateTime DailyRewardsController::GetNextRewardTime() { return DailyState().nextRewardTime; }
// Does not look at the claim time: rewards can be shown while the next one is still waiting.
bool DailyRewardsController::CanShow() { return backend::NetworkPrefs::GetInt("GameRunsCount") != 0 && DailyState().canShow; }
bool DailyRewardsController::CanGetReward() {
  // A reward due exactly now can be claimed; while GameRunsCount is 0 none can.
  return backend::NetworkPrefs::GetInt("GameRunsCount") != 0 && DailyState().nextRewardTime <= Now();
}

void DailyRewardsController::Init() {
  engine::Singleton<DailyRewardsController>::Remembered() = this;
  // A repeated call only renews the remembered instance; subscribing again would run each handler
  // twice per event.
  if (isInited_) return;
  isInited_ = true;
  if (rewards_.empty()) {
    try {
      rewards_ = DailyRewardsData::Get().rewards;
    } catch (const engine::DataError& error) {
      // The list then stays empty, and a later claim stops at the range check instead of reading
      // past it.
      engine::Log::Error(std::string("Daily rewards: the week is not read; no rewards: ") + error.what());
    }
  }
  subs_.Add<backend::OnABTestsReadyEvent>(this, &DailyRewardsController::OnABTestsReady);
  subs_.Add<OnGetDailyRewardEvent>(this, &DailyRewardsController::OnGetDailyReward);
}

void DailyRewardsController::OnDestroy() { subs_.Clear(); }

void DailyRewardsController::SetTestConfig() {
  engine::Log::Info("Saily rewards set test config");
  items::Reward alchemist;
  alchemist.rewardType = core::RewardType::hero;
  alchemist.heroName = "tkAlchemist";
  // Index 1 is the second day. This only queues the change; OnABTestsReady copies it into
  // rewards_, so it must be set before that runs.
  newRewards_[1] = alchemist;
}

void DailyRewardsController::SetNextRewardTime() {
  DailyState().nextRewardTime = Now().AddDays(1);
  backend::NetworkPrefs::SetLong("DailyRewardTime", DailyState().nextRewardTime.ToUnixSeconds());
}

void DailyRewardsController::OnABTestsReady() {
  engine::Log::Info("Saily rewards OnPrefsReady");
  DailyRewardsState& state = DailyState();
  const engine::DateTime now = Now();
  const std::int64_t stored = backend::NetworkPrefs::GetLong("DailyRewardTime");
  engine::DateTime next = now;
  // Once this flag is stored, rewards show at every start, and a missing time means the next one
  // is due now.
  if (backend::NetworkPrefs::GetInt("CanShowDailyRewards") == 1) {
    state.canShow = true;
    state.curRewardNumber = StoredRewardNumber();
    if (stored != 0) next = engine::DateTime::FromUnixSeconds(stored);
  } else {
    // With no time stored, the first reward is put a day ahead and the flag stays unset. A start
    // after that time takes the branch below and sets it.
    if (stored < 1) {
      SetNextRewardTime();
      next = state.nextRewardTime;
    } else {
      next = engine::DateTime::FromUnixSeconds(stored);
    }
    if (next <= now) {
      state.canShow = true;
      backend::NetworkPrefs::SetInt("CanShowDailyRewards", 1);
      state.curRewardNumber = StoredRewardNumber();
    }
  }
  state.nextRewardTime = next;
  const int week = backend::NetworkPrefs::GetInt("DailyRewardsWeek");
  engine::Log::Info("week: " + std::to_string(week));
  // The count goes up when a week is completed, so queued replacements apply only while it is 0.
  if (week != 0) return;
  for (const auto& [index, reward] : newRewards_) {
    if (index >= 0 && index < static_cast<int>(rewards_.size())) rewards_[static_cast<std::size_t>(index)] = reward;
  }
}

void DailyRewardsController::OnGetDailyReward() {
  DailyRewardsState& state = DailyState();
  // A successful claim moves the time a day ahead, so a repeated event stops here and grants
  // nothing.
  if (!CanGetReward()) return;
  if (state.curRewardNumber < 0 || state.curRewardNumber >= static_cast<int>(rewards_.size())) {
    engine::Log::Error("Daily rewards: no reward for day " + std::to_string(state.curRewardNumber + 1));
    return;
  }
  // Taken before the day number moves on, since the grant below is for the old day.
  const items::Reward reward = rewards_[static_cast<std::size_t>(state.curRewardNumber)];

  // The next day, its time and the week go in one write before the grant, so a stop in between
  // never grants the same day twice.
  const bool weekEnds = state.curRewardNumber == DailyRewardsData::kDays - 1;
  // If kDays is 7, index 5 leads to 6, while index 6 leads back to 0 and adds one to the week
  // count.
  const int nextNumber = weekEnds ? 0 : state.curRewardNumber + 1;
  // Counted from now and not from the old due time, so a claim made three days late still leaves a
  // full day's wait.
  const engine::DateTime nextTime = Now().AddDays(1);
  // Keys and values pair up by position, so whatever is added to one must be added to the other.
  std::vector<std::string> keys{"DailyRewardNumber", "DailyRewardTime"};
  std::vector<engine::Json> values{engine::Json(nextNumber), engine::Json(nextTime.ToUnixSeconds())};
  if (weekEnds) {
    keys.emplace_back("DailyRewardsWeek");
    values.emplace_back(backend::NetworkPrefs::GetInt("DailyRewardsWeek") + 1);
  }
  backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get();
  if (prefs == nullptr) {
    engine::Log::Error("Daily rewards: no store; the claim is not made");
    return;
  }
  bool written = false;
  // The callback has to run before SetPrefs returns: it writes to a local variable that is tested
  // right after the call.
  prefs->SetPrefs(keys, values, [&written] { written = true; });
  if (!written) {
    engine::Log::Error("Daily rewards: the next day is not kept on the device; the claim is not made");
    return;
  }
  // Moved only after the write succeeded, and before the events, so handlers that ask the getters
  // see the next day.
  state.curRewardNumber = nextNumber;
  state.nextRewardTime = nextTime;

  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (reward.rewardType == core::RewardType::hero) {
    heroes::HeroesController* roster = heroes::HeroesController::Get();
    // A missing roster and an unknown hero name both end as null, which is logged without a grant.
    const player::HeroConfig* hero = roster ? roster->heroConfigs().GetHeroConfig(reward.heroName) : nullptr;
    if (hero) {
      heroes::OnNewHeroOpenEventArgs args{hero, 0};
      // args lives on the stack, so handlers may use the pointer only during the publication.
      bus.GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&args);
    } else {
      engine::Log::Error("Daily rewards: no hero \"" + reward.heroName + "\"; nothing granted");
    }
  } else {
    // Any reward type other than hero is granted as one chest, by name.
    bus.GetEvent<OnOpenChestsEvent>().Publish(std::vector<std::string>{reward.chest});
  }
  bus.GetEvent<OnDailyRewardsUpdateEvent>().Publish();
}

}  // namespace shop
