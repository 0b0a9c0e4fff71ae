/*
 * Tests two reward controllers against a prepared store. The daily rewards part runs a table of
 * accounts through loading and checks the unlocking, the one-day wait and the test configuration's
 * change to the second day. The chest part follows the count of watched ads from the store through
 * two more ads and one opened chest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/BigAdsChestEvents.h"
#include "src/shop/DailyRewardsController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using shop::DailyRewardsController;

// Reads the game's own clock, the one the stored times are compared with.
std::int64_t NowSeconds() { return core::TimeManager::GetUtcNow().ToUnixSeconds(); }

struct DailyLoadCase {
  const char* name;
  Json prefs;  // "DailyRewardTime" given as seconds from now, or absent
  bool canShow;
  int rewardNumber;
  bool unlockedNow;       // "CanShowDailyRewards" written by this load
  bool nextTimeWritten;   // the first load started the one-day wait
  bool alchemistOnDay2;   // the test configuration replaced the second day
};

TEST(DailyRewardsControllerTest, LoadUnlocksAfterTheFirstDayAndTakesTheTestConfigurationInTheFirstWeek) {
  const std::int64_t day = 24 * 3600;
  // Day times are offsets: -60 means the wait ended a minute ago, day / 2 that twelve hours are
  // left. In the latter case the stored reward number 2 is not taken over and stays 0 while the
  // rewards are locked.
  const DailyLoadCase cases[] = {
      {"unlocked account", {{"CanShowDailyRewards", 1}, {"DailyRewardNumber", 3}, {"DailyRewardTime", day}}, true, 3, false, false, true},
      {"first load waits a day", Json::object(), false, 0, false, true, true},
      {"a day has passed", {{"DailyRewardNumber", 2}, {"DailyRewardTime", -60}}, true, 2, true, false, true},
      {"the day has not passed", {{"DailyRewardNumber", 2}, {"DailyRewardTime", day / 2}}, false, 0, false, false, true},
      {"later weeks keep the authored week", {{"CanShowDailyRewards", 1}, {"DailyRewardsWeek", 1}}, true, 0, false, false, false},
  };
  for (const DailyLoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world{1};
    engine::ContextScope scope{world.client(0)};
    // Works on a copy, so c.prefs still shows later which keys the case began with.
    Json prefs = c.prefs;
    prefs["GameRunsCount"] = 1;
    // Turns the case's offset into the absolute time in seconds that the store holds.
    if (prefs.contains("DailyRewardTime")) prefs["DailyRewardTime"] = NowSeconds() + prefs["DailyRewardTime"].get<std::int64_t>();
    testing_support::LoadStore("a", prefs);
    DailyRewardsController& daily = engine::GameObject::Create("Daily").AddComponent<DailyRewardsController>();
    items::Reward chest;
    chest.rewardType = core::RewardType::chest;
    // All seven days start as chests, so a hero on the second day can only come from the test
    // configuration.
    daily.set_rewards(std::vector<items::Reward>(7, chest));
    daily.Init();
    // Both calls come before the event, since the checks read the outcome right after Publish.
    daily.SetTestConfig();
    core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    EXPECT_EQ(DailyRewardsController::CanShow(), c.canShow);
    EXPECT_EQ(DailyRewardsController::GetCurrentRewardNumber(), c.rewardNumber);
    EXPECT_EQ(NetworkPrefs::GetInt("CanShowDailyRewards") == 1, c.canShow);
    // True only if the case began without the key and has it now, so it was this load that
    // unlocked the rewards.
    EXPECT_EQ(!c.prefs.contains("CanShowDailyRewards") && NetworkPrefs::HasKey("CanShowDailyRewards"), c.unlockedNow);
    if (c.nextTimeWritten) {
      // The clock may move on between the load and this check, hence the tolerance of five
      // seconds.
      EXPECT_NEAR(static_cast<double>(NetworkPrefs::GetLong("DailyRewardTime") - NowSeconds()), static_cast<double>(day), 5.0);
      EXPECT_EQ(DailyRewardsController::GetNextRewardTime().ToUnixSeconds(), NetworkPrefs::GetLong("DailyRewardTime"));
    }
    EXPECT_EQ(daily.GetRewards()[1].rewardType == core::RewardType::hero, c.alchemistOnDay2);
    EXPECT_EQ(daily.GetRewards()[0].rewardType, core::RewardType::chest);
  }
}

TEST(BigAdsChestControllerTest, CountsWatchedAdvertisementsAndTakesTenPerChest) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a", {{"BigChestAdsWatched", 9}});
  engine::GameObject::Create("BigAds").AddComponent<shop::BigAdsChestController>().Init();
  int updates = 0;
  auto& bus = core::GlobalEventManager::Get();
  // Subscribed before the store is announced as ready, so updates are counted from the start.
  bus.GetEvent<shop::OnBigAdsChestUpdatedEvent>().Subscribe(core::EventHandler<core::Untyped>::Bind(&updates, [&updates] { ++updates; }));
  EXPECT_EQ(shop::BigAdsChestController::GetAdsWatched(), 0) << "nothing is read before the store is ready";
  bus.GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  // 9 ads are one short of the 10 a chest costs. The next ad makes it 10, which allows opening and
  // brings the progress to 1.
  EXPECT_FALSE(shop::BigAdsChestController::CanOpenChest());
  bus.GetEvent<backend::OnAdsWatchSuccessEvent>().Publish();
  EXPECT_TRUE(shop::BigAdsChestController::CanOpenChest());
  EXPECT_FLOAT_EQ(shop::BigAdsChestController::GetProgress(), 1.0f);
  bus.GetEvent<backend::OnAdsWatchSuccessEvent>().Publish();
  // Opening takes 10 and keeps the rest: the second ad made it 11, so 1 remains, in memory and in
  // the store.
  bus.GetEvent<shop::OnBigAdsChestOpenEvent>().Publish();
  EXPECT_EQ(shop::BigAdsChestController::GetAdsWatched(), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("BigChestAdsWatched"), 1);
  // Four events were published since the subscription, the store's readiness, two ads and one
  // opening, and together they give three updates.
  EXPECT_EQ(updates, 3);
}

}  // namespace
