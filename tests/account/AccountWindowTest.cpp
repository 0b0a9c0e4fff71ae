#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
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
#include "src/ui/LanguageEvents.h"
#include "src/ui/TopPanel.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::AccountIconsData;
using backend::NetworkPrefs;

struct AccountWindowFixture : ::testing::Test {
  AccountWindowFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
    for (const char* sprite : {"icon1", "icon2", "icon3", "icon4", "icon5"}) icons.icons.push_back({sprite});
  }
  // A shown picture; the scene sets it to "scene" first.
  backend::AccountIcon& MakeIcon(bool withButton) {
    engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>("Icon");
    go.SetActive(false);
    go.AddComponent<engine::Image>().set_sprite("scene");
    if (withButton) go.AddComponent<engine::Button>();
    auto& icon = go.AddComponent<backend::AccountIcon>();
    icon.SetIconsData(icons);
    go.SetActive(true);
    return icon;
  }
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
  for (const Case c : {Case{1, "icon1"}, Case{3, "icon3"}, Case{5, "icon5"}, Case{0, "icon1"}, Case{-4, "icon1"},
                       Case{6, "icon1"}, Case{1000, "icon1"}}) {
    SCOPED_TRACE(c.iconID);
    EXPECT_EQ(icons.GetIcon(c.iconID), c.sprite);
  }
  EXPECT_EQ(AccountIconsData{}.GetIcon(1), "");
}

TEST_F(AccountWindowFixture, ChoosingAnEntryStoresItRedrawsEveryIconAndClosesThePanel) {
  NetworkPrefs::SetInt("IconID", 3);
  backend::AccountIcon& first = MakeIcon(true);
  backend::AccountIcon& second = MakeIcon(false);
  EXPECT_EQ(first.image()->sprite(), "icon3");
  EXPECT_EQ(second.image()->sprite(), "icon3");

  auto entry = std::make_shared<engine::Template>("IconEntry", [](engine::GameObject& root) {
    root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>();
    root.AddComponent<backend::AccountIconElement>();
  });
  auto& panel = engine::GameObject::Create<engine::RectTransform>("Select").AddComponent<backend::SelectIconPanel>();
  panel.Setup(icons, entry);
  world.Step();
  ASSERT_EQ(panel.iconsContent()->childCount(), 5);
  EXPECT_FALSE(panel.content()->activeSelf());

  first.button()->Press();  // opens the selection
  EXPECT_TRUE(panel.content()->activeSelf());
  auto* fifth = panel.iconsContent()->GetChild(4).gameObject().GetComponent<backend::AccountIconElement>();
  EXPECT_EQ(fifth->ID(), 5);
  EXPECT_EQ(fifth->image()->sprite(), "icon5");
  fifth->button()->Press();
  EXPECT_EQ(NetworkPrefs::GetInt("IconID"), 5);
  EXPECT_EQ(first.image()->sprite(), "icon5");
  EXPECT_EQ(second.image()->sprite(), "icon5");
  EXPECT_FALSE(panel.content()->activeSelf());
}

TEST_F(AccountWindowFixture, AZeroIconIdKeepsTheScenePicture) {
  NetworkPrefs::SetInt("IconID", 0);
  EXPECT_EQ(MakeIcon(false).image()->sprite(), "scene");
  EXPECT_EQ(icons.GetMyIcon(), "icon1");
}

TEST_F(AccountWindowFixture, TheRewardWindowOpensOnTheRewardsTab) {
  engine::GameObject& window = engine::GameObject::Create<engine::RectTransform>("Account");
  auto& panel = window.AddComponent<backend::AccountPanel>();
  auto& tabs = window.AddComponent<backend::AccountTabs>();
  int accountClicks = 0;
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
  EXPECT_FALSE(tabs.rewardsButton()->gameObject().activeSelf());
  EXPECT_TRUE(tabs.accountButton()->gameObject().activeSelf());

  tabs.accountButton()->Press();
  EXPECT_TRUE(tabs.accountTab()->activeSelf());
  EXPECT_FALSE(tabs.rewardsTab()->activeSelf());
  EXPECT_EQ(accountClicks, 1);

  panel.closeButton()->Press();
  EXPECT_FALSE(panel.content()->activeSelf());
  EXPECT_EQ(closed.count, 1);
  core::GlobalEventManager::Get().GetEvent<backend::OnRewardpanelCloseEvent>().Unsubscribe(&closed, &Closed::On);
}

// The line is laid out from where the current reward stands once the window has shown, so a
// position set in the frame the window opens counts; closing tells the top bar.
TEST_F(AccountWindowFixture, ShowingScrollsTheRewardsLineAndClosingResetsTheTopBar) {
  struct Case {
    float linePoint;
    float lineX;
  };
  const Case cases[] = {{300, 0}, {400, 0}, {1000, -600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linePoint);
    engine::RectTransform* canvas =
        engine::GameObject::Create<engine::RectTransform>("Canvas").GetComponent<engine::RectTransform>();
    canvas->set_sizeDelta({800, 600});
    auto& top = engine::GameObject::Create<engine::RectTransform>("TopPanel").AddComponent<ui::TopPanel>();
    top.SetRewardsState(true);
    engine::GameObject& window = engine::GameObject::Create<engine::RectTransform>("Account", &canvas->transform());
    auto& panel = window.AddComponent<backend::AccountPanel>();
    auto& rewards = engine::GameObject::Create<engine::RectTransform>("Rewards", &panel.content()->transform())
                        .AddComponent<progression::RewardsWindow>();
    engine::RectTransform* line =
        engine::GameObject::Create<engine::RectTransform>("Line", &rewards.transform()).GetComponent<engine::RectTransform>();
    line->set_anchoredPosition({-50, 7});
    rewards.Setup(line, canvas);
    panel.set_rewardsWindow(&rewards);

    Publish<backend::OpenRewardWindowEvent>();
    rewards.SetLinePoint(c.linePoint);
    world.Step();
    EXPECT_EQ(line->anchoredPosition().x, -50);
    world.RunFor(0.6);
    EXPECT_FLOAT_EQ(line->anchoredPosition().x, c.lineX);
    EXPECT_EQ(line->anchoredPosition().y, 7);

    panel.closeButton()->Press();
    EXPECT_FALSE(top.isRewardsOpen());
    engine::Destroy(canvas->gameObject());
    engine::Destroy(top.gameObject());
    world.Step();
  }
}

TEST_F(AccountWindowFixture, LevelBadgeReRendersItsTextAfterALanguageChange) {
  core::AccountLevelData data;
  data.list = {core::AccountProgressData{100, {}}, core::AccountProgressData{200, {}}};
  NetworkPrefs::SetInt("AccountLevel", 1);
  engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>("Badge");
  auto& badge = go.AddComponent<backend::AccountLevel>();
  badge.SetLevelData(data);
  badge.SetLevelText(&go.AddComponent<engine::Text>());
  badge.UpdateLevel();
  EXPECT_EQ(badge.levelText()->text().rfind("2<size=25>", 0), 0u);
  Publish<ui::OnLanguageChangeEvent>();
  EXPECT_EQ(badge.levelText()->text().rfind("2<size=27>", 0), 0u);
}

}  // namespace
