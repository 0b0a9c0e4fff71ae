/*
 * Checks when a daily reward can be claimed, what a claim stores and how the window presents it. A
 * case hands its stored values to Load, which builds a controller over them and publishes the AB
 * tests event; claims then go in as an event, and the fixture records the chests opened in answer.
 * The clock starts at 23:00 UTC and moves as the world is stepped, so a case can stand on either
 * side of midnight or of a stored time. The window cases put the panel on top of the same Load and
 * then publish the offer event that makes it decide whether to show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/offers/OfferChainEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/DailyRewardSlot.h"
#include "src/shop/DailyRewardsController.h"
#include "src/shop/DailyRewardsEvents.h"
#include "src/shop/DailyRewardsPanel.h"
#include "src/shop/ShopEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using shop::DailyRewardsController;

// 2025-06-15 23:00:00 UTC.
constexpr std::int64_t kDailyAt23 = 1'750'028'400;
constexpr std::int64_t kDailyHour = 3600;
constexpr std::int64_t kDailyDay = 24 * kDailyHour;

// Minute-long frames, so a day of the game clock is a short run of steps.
struct DailyRewardsFixture : ::testing::Test {
  DailyRewardsFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    core::TimeManager::SetServerTime(kDailyAt23);
    engine::Localization::SetCurrentLanguage("English");
    devtools::CheatPanel::SetDaysReader([] { return 0; });
    subs.Add<shop::OnOpenChestsEvent>(this, &DailyRewardsFixture::OnOpenChests);
    subs.Add<shop::OnDailyRewardsCheckEvent>(this, &DailyRewardsFixture::OnCheck);
  }
  // May be called several times in one test: the NetworkPrefs object is made once, but each call
  // makes a new controller and overwrites the pointer to the last. The looping cases therefore
  // destroy the old controller and step the world before the next call; otherwise two would exist
  // at once.
  void Load(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    if (!prefsMade) engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    prefsMade = true;
    controller = &engine::GameObject::Create("Daily").AddComponent<DailyRewardsController>();
    controller->Init();
    // Published after Init, when the controller exists. Cases that need the state worked out again
    // later publish it a second time themselves.
    core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
  }
  static void Claim() { core::GlobalEventManager::Get().GetEvent<shop::OnGetDailyRewardEvent>().Publish(); }
  // Runs while Claim is still publishing, which is why the cases can look at the opened list right
  // after a claim, with no step between.
  void OnOpenChests(const std::vector<std::string>& names) {
    opened.push_back(names);
    // What the store holds when the chest starts opening.
    numberAtOpening = NetworkPrefs::GetInt("DailyRewardNumber");
    timeAtOpening = NetworkPrefs::GetLong("DailyRewardTime");
  }
  void OnCheck() { ++checks; }

  // Declared before the scope, which takes its client from it, so it is also destroyed after the
  // scope.
  testing_support::TestWorld world{1, 60.0f};
  engine::ContextScope scope{world.client(0)};
  DailyRewardsController* controller = nullptr;
  bool prefsMade = false;
  std::vector<std::vector<std::string>> opened;
  // Starts at -1 because 0 is a value the seventh-day case expects; a chest that never opened
  // can't pass for one that did.
  int numberAtOpening = -1;
  std::int64_t timeAtOpening = -1;
  int checks = 0;
  // Declared last, so it is destroyed first, while the world, the scope and the fields its
  // handlers write to still exist.
  core::Subscriptions subs;
};

// Each row checks the query and the claim together, so a day reported as unavailable must also
// open nothing. The first two rows differ only in the runs count: a stored time of 0 is claimable
// after 3 runs but not after none.
TEST_F(DailyRewardsFixture, WhetherADayCanBeClaimedAtLoad) {
  struct Case {
    const char* name;
    engine::Json prefs;
    bool canGet;
  };
  const Case cases[] = {
      {"no run begun", {{"CanShowDailyRewards", 1}, {"DailyRewardTime", 0}, {"GameRunsCount", 0}}, false},
      {"unlocked with no time stored", {{"CanShowDailyRewards", 1}, {"DailyRewardTime", 0}, {"GameRunsCount", 3}}, true},
      {"time not come", {{"CanShowDailyRewards", 1}, {"DailyRewardTime", kDailyAt23 + kDailyHour}, {"GameRunsCount", 3}}, false},
      {"time come", {{"CanShowDailyRewards", 1}, {"DailyRewardTime", kDailyAt23}, {"GameRunsCount", 3}}, true},
      {"new player: locked a day", {{"GameRunsCount", 3}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    Load(c.prefs);
    EXPECT_EQ(DailyRewardsController::CanGetReward(), c.canGet);
    Claim();
    EXPECT_EQ(opened.size(), c.canGet ? 1u : 0u);
    engine::Destroy(controller->gameObject());
    // Also moves the clock on by a minute: the third row is reached two steps in, with 58 minutes
    // of its hour still to go.
    world.Step();
  }
}

TEST_F(DailyRewardsFixture, NewPlayerUnlocksAtTheFirstLoadADayLaterAndClaimsDayOneAtOnce) {
  Load({{"GameRunsCount", 1}});
  EXPECT_EQ(NetworkPrefs::GetLong("DailyRewardTime"), kDailyAt23 + kDailyDay);
  EXPECT_FALSE(DailyRewardsController::CanShow());
  // A day is 1,440 frames of 60 s, which brings the clock to the unlock time stored by the load.
  world.RunFor(static_cast<double>(kDailyDay));
  core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
  EXPECT_TRUE(DailyRewardsController::CanShow());
  EXPECT_EQ(NetworkPrefs::GetInt("CanShowDailyRewards"), 1);
  Claim();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::vector<std::string>{controller->GetRewards()[0].chest});
}

TEST_F(DailyRewardsFixture, AClaimAt23HoursMakesTheNextClaimableAt23HoursTheNextDay) {
  Load({{"CanShowDailyRewards", 1}, {"DailyRewardTime", 0}, {"GameRunsCount", 1}});
  Claim();
  ASSERT_EQ(opened.size(), 1u);
  // Written before the chest started opening.
  EXPECT_EQ(numberAtOpening, 1);
  EXPECT_EQ(timeAtOpening, kDailyAt23 + kDailyDay);
  EXPECT_EQ(DailyRewardsController::GetCurrentRewardNumber(), 1);

  Claim();  // the same day again
  EXPECT_EQ(opened.size(), 1u);
  world.RunFor(static_cast<double>(kDailyHour));  // midnight
  EXPECT_FALSE(DailyRewardsController::CanGetReward());
  // From midnight this runs 23 hours less two minutes, to 22:58; the 180 s after it end at 23:01,
  // just past the stored time.
  world.RunFor(static_cast<double>(kDailyDay - kDailyHour - 120));
  EXPECT_FALSE(DailyRewardsController::CanGetReward());
  world.RunFor(180.0);
  EXPECT_TRUE(DailyRewardsController::CanGetReward());
  Claim();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], std::vector<std::string>{controller->GetRewards()[1].chest});
}

TEST_F(DailyRewardsFixture, TheSeventhDayStartsTheWeekAgainAndCountsTheWeek) {
  // The stored number counts from 0, so 6 is the seventh day. Claiming it wraps the number to 0
  // and raises the week from 2 to 3, and the wrapped number is already stored when the chest
  // opens.
  Load({{"CanShowDailyRewards", 1}, {"DailyRewardNumber", 6}, {"DailyRewardsWeek", 2}, {"GameRunsCount", 4}});
  Claim();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::vector<std::string>{controller->GetRewards()[6].chest});
  EXPECT_EQ(numberAtOpening, 0);
  EXPECT_EQ(NetworkPrefs::GetInt("DailyRewardNumber"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("DailyRewardsWeek"), 3);
  EXPECT_EQ(DailyRewardsController::GetCurrentRewardNumber(), 0);
}

TEST_F(DailyRewardsFixture, TheHeroVariantReplacesDayTwoInTheFirstWeekOnly) {
  for (int week : {0, 1}) {
    SCOPED_TRACE(week);
    Load({{"CanShowDailyRewards", 1}, {"DailyRewardsWeek", week}, {"GameRunsCount", 1}});
    controller->SetTestConfig();
    // Load published this event before the test configuration was set, so it has to go out again
    // for the variant to show in the rewards.
    core::GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    EXPECT_EQ(controller->GetRewards()[1].rewardType == core::RewardType::hero, week == 0);
    engine::Destroy(controller->gameObject());
    world.Step();
  }
}

TEST_F(DailyRewardsFixture, AStoredDayOutsideTheWeekIsLoggedAndReadAsTheFirst) {
  // Recording starts before Load, so the message is caught whether it is written by the load or by
  // the later read.
  testing_support::LogLines log;
  Load({{"CanShowDailyRewards", 1}, {"DailyRewardNumber", 9}, {"GameRunsCount", 1}});
  EXPECT_EQ(DailyRewardsController::GetCurrentRewardNumber(), 0);
  bool logged = false;
  for (const std::string& line : log.lines()) logged |= line.find("outside the week") != std::string::npos;
  EXPECT_TRUE(logged);
  Claim();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::vector<std::string>{controller->GetRewards()[0].chest});
}

struct DailyRewardsWindow : DailyRewardsFixture {
  // The order matters: the controller must exist before the panel is made, and the panel gets one
  // step before the offer event on which it either shows itself or passes the sequence on.
  shop::DailyRewardsPanel& Open(engine::Json prefs) {
    Load(std::move(prefs));
    panel = &testing_support::InstantiatePanel<shop::DailyRewardsPanel>("DailyRewardsPanel");
    world.Step();
    core::GlobalEventManager::Get().GetEvent<offers::OnProgressiveOfferCheckedEvent>().Publish();
    return *panel;
  }
  shop::DailyRewardsPanel* panel = nullptr;
};

// A stored number of 2 makes the third tile current: tiles 0 and 1 are done, 3 is next and 6 keeps
// its own final look. Tile indexes count from 0 while the labels count from 1, so tile 4 reads
// "Day 5".
TEST_F(DailyRewardsWindow, AClaimableDayPopsUpAndTheSequenceGoesOnOnceWhenClosed) {
  shop::DailyRewardsPanel& window =
      Open({{"CanShowDailyRewards", 1}, {"DailyRewardNumber", 2}, {"GameRunsCount", 1}});
  EXPECT_TRUE(window.isShown());
  EXPECT_EQ(checks, 0);
  ASSERT_EQ(window.slots().size(), 7u);
  EXPECT_EQ(window.slots()[0]->bg()->sprite(), shop::DailyRewardSlot::doneBg);
  EXPECT_EQ(window.slots()[2]->bg()->sprite(), shop::DailyRewardSlot::currentBg);
  EXPECT_TRUE(window.slots()[2]->glowShown());
  EXPECT_EQ(window.slots()[3]->bg()->sprite(), shop::DailyRewardSlot::nextBg);
  EXPECT_EQ(window.slots()[6]->bg()->sprite(), shop::DailyRewardSlot::finalBg);
  EXPECT_EQ(window.slots()[4]->day()->text(), "Day 5");
  EXPECT_FALSE(window.slots()[1]->button()->interactable());

  // Another day's tile grants nothing; the day's tile claims.
  window.slots()[4]->button()->Press();
  world.Step();
  EXPECT_TRUE(opened.empty());
  window.slots()[2]->button()->Press();
  world.Step();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(window.slots()[2]->bg()->sprite(), shop::DailyRewardSlot::doneBg);
  EXPECT_EQ(window.slots()[3]->bg()->sprite(), shop::DailyRewardSlot::nextBg);
  // The countdown starts again from the moment of the claim, so a full day is left.
  EXPECT_NE(window.timerText()->text().find("24h 0m"), std::string::npos) << window.timerText()->text();

  window.Close();
  // A second close must not publish the check again, or the startup sequence would go on twice.
  window.Close();
  EXPECT_FALSE(window.isShown());
  EXPECT_EQ(checks, 1);
}

TEST_F(DailyRewardsWindow, NothingToClaimPassesTheSequenceOnAtOnce) {
  shop::DailyRewardsPanel& window =
      Open({{"CanShowDailyRewards", 1}, {"DailyRewardTime", kDailyAt23 + kDailyHour}, {"GameRunsCount", 1}});
  EXPECT_FALSE(window.isShown());
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(window.slots()[0]->bg()->sprite(), shop::DailyRewardSlot::nextBg);
  // The stored time is 3600 s ahead and Open steps one 60 s frame, leaving 3540 s, which is 59
  // minutes.
  EXPECT_EQ(window.timerText()->text(), "Next reward in <color=#FEEE3AFF>0h 59m");
}

}  // namespace
