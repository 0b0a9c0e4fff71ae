/*
 * Checks the account window and the widgets tied to it: the player's icon and its selection panel,
 * the tabs, the rewards line, the top bar and the level badge. The widgets are not wired to each
 * other by the tests; they meet through the store and through global events, so a test writes a
 * value or publishes an event and looks at what the others show. Button presses and window
 * animations take simulated time, which is why checks follow a RunFor.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/account/AccountIcon.h"
#include "src/backend/account/AccountIconElement.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountPanel.h"
#include "src/backend/account/AccountTabs.h"
#include "src/backend/account/SelectIconPanel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/RewardsWindow.h"
#include "src/social/NameEntryEvents.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/TopPanel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// A window's show or hide animation and a frame.
constexpr double kWindowAnimation = 0.3;

using backend::AccountIconsData;
using backend::NetworkPrefs;

struct AccountWindowFixture : ::testing::Test {
  AccountWindowFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    // No login runs in these tests, so the store is marked ready by hand before a widget is
    // created.
    engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
    // A table of its own for the bounds test; the widgets in the other tests draw from the shared
    // one, with names such as "AccountIcon3".
    for (const char* sprite : {"icon1", "icon2", "icon3", "icon4", "icon5"}) icons.icons.push_back({sprite});
  }
  // A shown picture; its layout draws "AccountIcon1" until the store says otherwise.
  backend::AccountIcon& MakeIcon() { return testing_support::InstantiatePanel<backend::AccountIcon>("AccountIcon"); }
  // For events without arguments; those that carry a value are published directly.
  template <class E>
  void Publish() {
    core::GlobalEventManager::Get().GetEvent<E>().Publish();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  AccountIconsData icons;
};

TEST_F(AccountWindowFixture, GetIconBoundsTheStoredNumber) {
  struct Case {
    int iconID;
    const char* sprite;
  };
  // Ids count from 1, so 3 is the third entry. Anything outside 1 to 5, such as 0, -4 or 6, falls
  // back to the first icon.
  for (const Case c : {Case{1, "icon1"}, Case{3, "icon3"}, Case{5, "icon5"}, Case{0, "icon1"}, Case{-4, "icon1"},
                       Case{6, "icon1"}, Case{1000, "icon1"}}) {
    SCOPED_TRACE(c.iconID);
    EXPECT_EQ(icons.GetIcon(c.iconID), c.sprite);
  }
  // With no icons there is no first one to fall back to, and the answer is an empty name.
  EXPECT_EQ(AccountIconsData{}.GetIcon(1), "");
}

TEST_F(AccountWindowFixture, ChoosingAnEntryStoresItRedrawsEveryIconAndClosesThePanel) {
  NetworkPrefs::SetInt("IconID", 3);
  // Two icons, because the choice has to reach all the pictures on screen and not just the one
  // that was pressed.
  backend::AccountIcon& first = MakeIcon();
  backend::AccountIcon& second = MakeIcon();
  EXPECT_EQ(first.image()->sprite(), "AccountIcon3");
  EXPECT_EQ(second.image()->sprite(), "AccountIcon3");

  auto& panel = testing_support::InstantiatePanel<backend::SelectIconPanel>("SelectIconPanel");
  // The entries are counted after one frame has run.
  world.Step();
  ASSERT_EQ(panel.iconsContent()->childCount(), 12);
  EXPECT_FALSE(panel.content()->activeSelf());

  first.button()->Press();  // opens the selection
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(panel.content()->activeSelf());
  // Children count from 0 and ids from 1, so child 4 is the entry with id 5.
  auto* fifth = panel.iconsContent()->GetChild(4).gameObject().GetComponent<backend::AccountIconElement>();
  EXPECT_EQ(fifth->ID(), 5);
  EXPECT_EQ(fifth->image()->sprite(), "AccountIcon5");
  fifth->button()->Press();
  // One press time covers storing, redrawing and closing: this panel is hidden without an
  // animation to wait for, unlike the account window below.
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(NetworkPrefs::GetInt("IconID"), 5);
  EXPECT_EQ(first.image()->sprite(), "AccountIcon5");
  EXPECT_EQ(second.image()->sprite(), "AccountIcon5");
  EXPECT_FALSE(panel.content()->activeSelf());
}

TEST_F(AccountWindowFixture, AZeroIconIdKeepsTheLayoutPicture) {
  NetworkPrefs::SetInt("IconID", 0);
  backend::AccountIcon& icon = MakeIcon();
  // A marker set after creation: had the frame drawn an icon for id 0, the name would have
  // changed.
  icon.image()->set_sprite("layout");
  world.Step();
  EXPECT_EQ(icon.image()->sprite(), "layout");
  NetworkPrefs::SetInt("IconID", 7);
  // A newly made icon picks up the stored 7 when it is created; GetMyIcon must give the same name
  // for the same id.
  EXPECT_EQ(MakeIcon().image()->sprite(), "AccountIcon7");
  EXPECT_EQ(backend::AccountIconsData::Get().GetMyIcon(), "AccountIcon7");
}

TEST_F(AccountWindowFixture, TheRewardWindowOpensOnTheRewardsTab) {
  auto& panel = testing_support::InstantiatePanel<backend::AccountPanel>("AccountWindow");
  auto& tabs = *panel.gameObject().GetComponentInChildren<backend::AccountTabs>();
  int accountClicks = 0;
  // Counts presses of the account tab. Opening on the rewards tab must not count, so the total is
  // 1 after the single press below.
  tabs.set_onAccountClick([&] { ++accountClicks; });
  struct Closed {
    int count = 0;
    void On() { ++count; }
  } closed;
  core::GlobalEventManager::Get().GetEvent<backend::OnRewardpanelCloseEvent>().Subscribe(&closed, &Closed::On);

  Publish<backend::OpenRewardWindowEvent>();
  EXPECT_TRUE(panel.content()->activeSelf());
  EXPECT_TRUE(tabs.rewardsTab()->activeSelf());
  EXPECT_FALSE(tabs.accountTab()->activeSelf());
  // The open tab's own button is hidden and the other tab's is shown, so there is one button to
  // press, the one that switches.
  EXPECT_FALSE(tabs.rewardsButton()->gameObject().activeSelf());
  EXPECT_TRUE(tabs.accountButton()->gameObject().activeSelf());
  world.RunFor(kWindowAnimation);  // the window takes input once it has animated in

  tabs.accountButton()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(tabs.accountTab()->activeSelf());
  EXPECT_FALSE(tabs.rewardsTab()->activeSelf());
  EXPECT_EQ(accountClicks, 1);

  panel.closeButton()->Press();
  world.RunFor(testing_support::kButtonPress);
  // The close event goes out when the press animation ends, before the window has faded; the
  // content is switched off later, at the end of the hide.
  EXPECT_EQ(closed.count, 1);
  EXPECT_TRUE(panel.content()->activeSelf()) << "it animates out first";
  world.RunFor(kWindowAnimation);
  EXPECT_FALSE(panel.content()->activeSelf());
  // closed is a local, so its handler has to be removed before it goes out of scope.
  core::GlobalEventManager::Get().GetEvent<backend::OnRewardpanelCloseEvent>().Unsubscribe(&closed, &Closed::On);
}

// The line is laid out once the window has shown for two frames: with no track yet it slides back
// to its start and the highlight to 0, each keeping its height. Closing tells the top bar.
TEST_F(AccountWindowFixture, ShowingScrollsTheRewardsLineAndClosingResetsTheTopBar) {
  engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& top = testing_support::InstantiatePanel<ui::TopPanel>("TopPanel", &canvas.transform());
  // Sets the mark by hand, so that closing the window has something to clear; the last check looks
  // at it.
  top.SetRewardsState(true);
  auto& panel = testing_support::InstantiatePanel<backend::AccountPanel>("AccountWindow", &canvas.transform());
  auto& rewards = *panel.gameObject().GetComponentInChildren<progression::RewardsWindow>(true);
  auto* line = dynamic_cast<engine::RectTransform*>(rewards.transform().Find("viewport/rewardsLine"));
  ASSERT_NE(line, nullptr);
  // Starting away from 0 makes the move visible, and the odd heights, 7 here and 9 for the
  // highlight, show that x alone is changed.
  line->set_anchoredPosition({-50, 7});
  auto* gradient = dynamic_cast<engine::RectTransform*>(line->Find("progressGradient"));
  ASSERT_NE(gradient, nullptr);
  gradient->set_anchoredPosition({5, 9});

  Publish<backend::OpenRewardWindowEvent>();
  world.Step();
  // After a single frame nothing has moved yet.
  EXPECT_EQ(line->anchoredPosition().x, -50);
  EXPECT_EQ(gradient->anchoredPosition().x, 5);
  // Long enough for the second frame and for the slide that follows it.
  world.RunFor(0.6);
  EXPECT_EQ(gradient->anchoredPosition().x, 0);
  EXPECT_EQ(gradient->anchoredPosition().y, 9);
  EXPECT_FLOAT_EQ(line->anchoredPosition().x, 0);
  EXPECT_EQ(line->anchoredPosition().y, 7);

  panel.closeButton()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(top.isRewardsOpen());
}

// The top bar's rewards button opens the window on the rewards tab and marks it open.
TEST_F(AccountWindowFixture, TheTopBarShowsThePlayersNameAndItsRewardsButtonOpensTheWindow) {
  // The tags are there to be shown: drawn as rich text they would turn into bold type and vanish
  // from the name.
  NetworkPrefs::SetString("PlayerName", "<b>Ann</b>");
  auto& top = testing_support::InstantiatePanel<ui::TopPanel>("TopPanel");
  auto& panel = testing_support::InstantiatePanel<backend::AccountPanel>("AccountWindow");
  EXPECT_EQ(top.playerNameText()->text(), "<b>Ann</b>");
  EXPECT_FALSE(top.playerNameText()->richText()) << "a name is drawn as typed";
  // The new name travels in the event; the test itself leaves "PlayerName" in the store untouched.
  core::GlobalEventManager::Get().GetEvent<social::ConfirmNameEvent>().Publish(std::string("Bob"));
  EXPECT_EQ(top.playerNameText()->text(), "Bob");

  // The button is found by its place in the layout, so renaming that child breaks the test.
  top.transform().Find("rewardsButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(top.isRewardsOpen());
  EXPECT_TRUE(panel.content()->activeSelf());
  // The full path makes sure that it is the rewards tab that is showing, not just the window.
  EXPECT_TRUE(panel.transform().Find("Tabs/content/Frame/rewardsTab")->gameObject().activeSelf());
}

TEST_F(AccountWindowFixture, LevelBadgeReRendersItsTextAfterALanguageChange) {
  core::AccountLevelData data;
  data.list = {core::AccountProgressData{100, {}}, core::AccountProgressData{200, {}}};
  // Levels are stored from 0, so 1 is shown as "2".
  NetworkPrefs::SetInt("AccountLevel", 1);
  engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>("Badge");
  auto& badge = go.AddComponent<backend::AccountLevel>();
  badge.SetLevelData(data);
  badge.SetLevelText(&go.AddComponent<engine::Text>());
  badge.UpdateLevel();
  // rfind from position 0 that returns 0 means "starts with"; the rest of the text is left open.
  EXPECT_EQ(badge.levelText()->text().rfind("2<size=25>", 0), 0u);
  Publish<ui::OnLanguageChangeEvent>();
  // The number stays and the size goes from 25 to 27, which shows that the text was built anew and
  // not kept.
  EXPECT_EQ(badge.levelText()->text().rfind("2<size=27>", 0), 0u);
}

}  // namespace
