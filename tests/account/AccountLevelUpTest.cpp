/*
 * Opens the level-up panel through its event and checks what it stores, shows and reports, and
 * when it lets itself be closed. Further tests cover the level_up report, the reporting of earned
 * crystals, and the gold wallet that later takes over the level gold. All of them run in the
 * context of client 0 of a simulated world, whose time moves when the test runs it, so a check
 * right after Open or Press sees the immediate effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/backend/account/AccountLevelUpPanel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::AccountLevelUpPanel;
using backend::NetworkPrefs;
using services::AnalyticsSdk;
using services::AnalyticsSdkId;

// One row of the level table; reward fields other than gold and crystals keep their defaults.
core::AccountProgressData Level(int experience, int gold, int crystals) {
  core::AccountProgressData level{experience, {}};
  level.reward.gold = gold;
  level.reward.crystals = crystals;
  return level;
}

struct AccountLevelUpFixture : ::testing::Test {
  AccountLevelUpFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    // Three rows, so that index 7 in the first test lies past the end and must give the last
    // reward, 50 gold and 5 crystals.
    data.list = {Level(100, 100, 0), Level(200, 0, 20), Level(300, 50, 5)};
    subs_.Add<backend::CloseLevelPanelEvent>(this, &AccountLevelUpFixture::OnClosed);
  }
  void OnClosed() { ++closed; }

  AccountLevelUpPanel& MakePanel() {
    return engine::GameObject::Create<engine::RectTransform>("AccountLevelUpPanel").AddComponent<AccountLevelUpPanel>();
  }
  void Open(int level) {
    // args lives on this stack frame and is gone once Open returns, so a handler that needs the
    // level later has to keep its own copy.
    backend::OpenLevelPanelEventArgs args(&data.Item(level), level);
    core::GlobalEventManager::Get().GetEvent<backend::OpenLevelPanelEvent>().Publish(&args);
  }
  static std::vector<AnalyticsSdk::Call> EarnedReports() {
    return AnalyticsSdk::Get(AnalyticsSdkId::DevToDev).Find("currency_accrual", "crystals");
  }

  // The order matters: scope refers to a client of world, and subs_ comes last so that it is
  // destroyed first, while the context is still current.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::AccountLevelData data;
  int closed = 0;
  core::Subscriptions subs_;
};

TEST_F(AccountLevelUpFixture, LevelUpGrantsItsRewardToTheLevelGoldAndEarnedCrystals) {
  struct Case {
    int level;
    const char* shown;
    int goldAdded;
    int crystalsAdded;
  };
  // Gold only, then crystals only (the gold line must not linger), then past the end of the table.
  const Case cases[] = {{0, "1", 100, 0}, {1, "2", 0, 20}, {7, "8", 50, 5}};
  // Balances that are not zero tell adding from overwriting. LevelGold goes 10, 110, 110, 160 over
  // the three cases and CrystalsEarned goes 3, 3, 23, 28.
  NetworkPrefs::SetInt("LevelGold", 10);
  NetworkPrefs::SetInt("CrystalsEarned", 3);
  NetworkPrefs::SetInt("Crystals", 4);
  AccountLevelUpPanel& panel = MakePanel();
  int levelGold = 10;
  int earned = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Reports pile up in the SDK, so without this the third case would also find the second one's
    // report.
    AnalyticsSdk::Get(AnalyticsSdkId::DevToDev).Clear();
    Open(c.level);
    levelGold += c.goldAdded;
    earned += c.crystalsAdded;
    // Levels are stored from 0 and shown from 1; level 7 reads "8" even though its reward comes
    // from the last row.
    EXPECT_EQ(panel.levelText()->text(), c.shown);
    EXPECT_EQ(NetworkPrefs::GetInt("LevelGold"), levelGold);
    EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), earned);
    EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 4);  // bought crystals are never touched
    EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 0);     // the wallet banks the level gold later
    EXPECT_EQ(panel.goldText()->gameObject().activeSelf(), c.goldAdded > 0);
    EXPECT_EQ(panel.crystalsText()->gameObject().activeSelf(), c.crystalsAdded > 0);
    if (c.goldAdded > 0) {
      EXPECT_EQ(panel.goldText()->text(), std::to_string(c.goldAdded));
    }
    const auto reports = EarnedReports();
    if (c.crystalsAdded > 0) {
      EXPECT_EQ(panel.crystalsText()->text(), std::to_string(c.crystalsAdded));
      // Bought and earned crystals together: 4 + 23 = 27 in the second case and 4 + 28 = 32 in the
      // third.
      EXPECT_EQ(shop::Crystals::curCount(), 4 + earned);  // the counters were refreshed
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0].params["amount"], c.crystalsAdded);
      EXPECT_EQ(reports[0].params["source"], "account_lvl_up");
    } else {
      EXPECT_TRUE(reports.empty());
    }
    // A press before the button is enabled would be lost, and the panel has to be closed before
    // the next case opens it.
    ASSERT_TRUE(world.RunUntil([&] { return panel.closeButton()->interactable(); }, 2.0));
    panel.closeButton()->Press();
    // Can be read after the press, because the close event is published later, when the panel has
    // faded out.
    const int before = closed;
    ASSERT_TRUE(world.RunUntil([&] { return closed > before; }, 2.0));
  }
}

TEST_F(AccountLevelUpFixture, CloseIsOfferedOnlyAfterTheStagedAppearanceAndClosesOnce) {
  AccountLevelUpPanel& panel = MakePanel();
  EXPECT_FALSE(panel.canvasGroup()->blocksRaycasts());
  Open(0);
  EXPECT_TRUE(panel.canvasGroup()->blocksRaycasts());
  EXPECT_FLOAT_EQ(panel.contentRectTransform()->localScale().x, 1.5f);
  // This press must be dropped, not remembered: closed is still 0 a second later.
  panel.closeButton()->Press();
  world.RunFor(1.0);
  EXPECT_EQ(closed, 0);  // still appearing: the close button is disabled
  EXPECT_FALSE(panel.closeButton()->interactable());
  EXPECT_FLOAT_EQ(panel.canvasGroup()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(panel.contentRectTransform()->localScale().x, 1.0f);

  ASSERT_TRUE(world.RunUntil([&] { return panel.closeButton()->interactable(); }, 1.0));
  panel.closeButton()->Press();
  panel.closeButton()->Press();  // during the button's press animation: lost
  // The hide begins when the button's press animation ends, and input is refused from then on.
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(panel.canvasGroup()->interactable()) << "the closing panel no longer takes input";
  world.RunFor(0.05);
  EXPECT_EQ(closed, 0);  // published only once faded out
  // The fade therefore ends between 0.05 and 0.3 seconds after it began. The count is 1 although
  // the button was pressed twice.
  world.RunFor(0.25);
  EXPECT_EQ(closed, 1);
  EXPECT_FLOAT_EQ(panel.canvasGroup()->alpha(), 0.0f);
}

TEST_F(AccountLevelUpFixture, NewLevelIsReportedWithTheBalances) {
  // Too large for 32 bits, so the balance must stay a 64-bit number all the way into the report.
  NetworkPrefs::SetLong("Gold", 5000000000);
  NetworkPrefs::SetInt("Crystals", 7);
  NetworkPrefs::SetInt("CrystalsEarned", 3);
  NetworkPrefs::SetInt("itemResource", 9);
  backend::AccountLevel::SetCurLevel(4);
  const auto reports = AnalyticsSdk::Get(AnalyticsSdkId::DevToDev).Find("level_up", "");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].params["level"], 4);
  // The crystals are the bought and the earned ones together, 7 + 3 = 10, and the ingots come from
  // "itemResource".
  EXPECT_EQ(reports[0].params["balance"],
            (engine::Json{{"crystals", 10}, {"gold", 5000000000}, {"ingots", 9}}));
}

TEST_F(AccountLevelUpFixture, OnlyARiseOfEarnedCrystalsIsReported) {
  struct Case {
    int stored;
    int set;
    std::size_t reports;
  };
  // From a stored 5, setting 8 is a gain and gives one report, while 2 and an unchanged 5 give
  // none; the new value is stored in all three cases.
  for (const Case c : {Case{5, 8, 1}, Case{5, 2, 0}, Case{5, 5, 0}}) {
    SCOPED_TRACE(c.set);
    // Written straight to the store, past SetEarnedCrystals, and followed by Clear, so that
    // setting up the case cannot count as a report.
    NetworkPrefs::SetInt("CrystalsEarned", c.stored);
    AnalyticsSdk::Get(AnalyticsSdkId::DevToDev).Clear();
    shop::Crystals::SetEarnedCrystals(c.set, "quest_event");
    EXPECT_EQ(shop::Crystals::GetEarnedCrystals(), c.set);
    EXPECT_EQ(EarnedReports().size(), c.reports);
  }
}

}  // namespace

namespace {

// Level-up gold waits in "LevelGold" until the store is ready again in the main menu.
TEST(GoldWallet, BanksTheLevelGoldOnceWhenTheStoreIsReady) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a", {{"Gold", 50}, {"LevelGold", 100}});
  auto& gold = testing_support::InstantiatePanel<shop::Gold>("Gold");
  EXPECT_EQ(gold.goldText()->text(), "50");
  // The first event moves 50 + 100 = 150 into "Gold" and empties "LevelGold". The second must
  // change nothing; if the level gold were left in place it would be added again, giving 250.
  for (int ready = 0; ready < 2; ++ready) {
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 150);
    EXPECT_EQ(NetworkPrefs::GetInt("LevelGold"), 0);
    EXPECT_EQ(gold.goldText()->text(), "150");
  }
}

}  // namespace
