#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/hud/MapEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

struct HudRoot : ::testing::Test {
  HudRoot() {
    testing_support::LoadStore("player-1");
    subs.Add<core::ConsolStatusChanged>(this, &HudRoot::OnConsole);
    world.Step();  // the HUD starts
  }
  void OnConsole(core::ConsolStatusChangedArgs*) { ++consoleEvents; }
  engine::CanvasGroup& Group(const std::string& path) {
    return *hud.transform().Find(path)->gameObject().GetComponent<engine::CanvasGroup>();
  }
  engine::GameObject& Object(const std::string& path) { return hud.transform().Find(path)->gameObject(); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  hud::HUDManager& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
  core::Subscriptions subs;
  int consoleEvents = 0;
};

TEST_F(HudRoot, TheOpenWindowCountNeverDropsBelowZero) {
  hud.RemoveOpenWindow();
  EXPECT_EQ(hud.windowsOpenCount(), 0);
  hud.set_windowsOpenCount(hud.windowsOpenCount() + 1);
  hud.set_windowsOpenCount(hud.windowsOpenCount() + 1);
  hud.set_windowsOpenCount(hud.windowsOpenCount() - 1);
  EXPECT_EQ(hud.windowsOpenCount(), 1);
  hud.RemoveOpenWindow();
  hud.RemoveOpenWindow();
  hud.set_windowsOpenCount(-3);
  EXPECT_EQ(hud.windowsOpenCount(), 0);
}

TEST_F(HudRoot, TheLevelShowsOnTheLabelAndItsShadow) {
  hud.SetLevel(7);
  const std::string expected = engine::Localization::Translate("tkLvl") + " 7";
  EXPECT_NE(engine::Localization::Translate("tkLvl"), "tkLvl");
  EXPECT_EQ(hud.levelText()->text(), expected);
  EXPECT_EQ(hud.levelTextShadow()->text(), expected);
}

TEST_F(HudRoot, ThePingTextIsWrittenEveryFrame) {
  EXPECT_EQ(hud.pingText()->text().rfind("Ping: ", 0), 0u) << hud.pingText()->text();
  hud.setPingText("x");
  world.Step();
  EXPECT_EQ(hud.pingText()->text(), "x") << "an unchanged ping is not written again";
}

TEST_F(HudRoot, ToggledTwiceTheMainHudHidesAndShowsAndTheMiniMapFollowsInAlphaOnly) {
  engine::CanvasGroup& main = Group("SafeArea");
  engine::CanvasGroup& map = Group("SafeArea/MiniMap");
  map.set_interactable(false);
  hud.ToggleMainUI();
  EXPECT_TRUE(hud.isMainUiHide());
  EXPECT_EQ(main.alpha(), 0.0f);
  EXPECT_FALSE(main.interactable());
  EXPECT_FALSE(main.blocksRaycasts());
  EXPECT_EQ(map.alpha(), 0.0f);
  hud.ToggleMainUI();
  EXPECT_FALSE(hud.isMainUiHide());
  EXPECT_EQ(main.alpha(), 1.0f);
  EXPECT_TRUE(main.blocksRaycasts());
  EXPECT_EQ(map.alpha(), 1.0f);
  EXPECT_FALSE(map.interactable());
}

TEST_F(HudRoot, TheFullMapHidesTheHeroHudUntilItCloses) {
  core::GlobalEventManager::Get().GetEvent<hud::OnMapOpenEvent>().Publish();
  EXPECT_EQ(Group("SafeArea/HeroUI").alpha(), 0.0f);
  core::GlobalEventManager::Get().GetEvent<hud::OnMapCloseEvent>().Publish();
  EXPECT_EQ(Group("SafeArea/HeroUI").alpha(), 1.0f);
}

TEST_F(HudRoot, AnAccountNotListedCannotOpenTheConsole) {
  hud.ShowConsolPanel();
  EXPECT_EQ(consoleEvents, 0);
  EXPECT_EQ(Group("Console").alpha(), 0.0f);
}

TEST_F(HudRoot, AHintShowsForTwoSecondsAndANewOneStartsItsOwnTime) {
  engine::GameObject& panel = Object("SafeArea/HintPanel");
  hud.ShowHintPanel(nullptr, "tkTooMuchPotionBuffs", false);
  EXPECT_FALSE(panel.activeSelf()) << "another player's hint is not shown";
  hud.ShowHintPanel(nullptr, "tkTooMuchPotionBuffs", true);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(panel.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
            engine::Localization::Translate("tkTooMuchPotionBuffs"));
  world.RunFor(1.5);
  hud.ShowHintPanel(nullptr, "tkTooMuchPotionBuffs", true);
  world.RunFor(1.5);
  EXPECT_TRUE(panel.activeSelf());
  world.RunFor(0.6);
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
