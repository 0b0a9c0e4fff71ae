/*
 * Exercises the run HUD's root panel together with its FPS and ping readout, and the separate
 * network statistics panel. The fixture instantiates the HUD screen in a one-client world, loads a
 * store and steps once; tests then call the HUD or publish events on the global bus and read
 * texts, canvas groups and active flags back by object path. The readout's tests reuse that
 * fixture and also follow its choice into the device settings. The statistics test builds its own
 * world, because it needs no HUD.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "engine/DeviceSettings.h"
#include "src/hud/FPSPingController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/PhotonStatisticPanel.h"
#include "src/hud/PhotonStatisticRow.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/master/PlayerNetworkStats.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/hud/MapEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The members below are built before the constructor's body runs, so the HUD object already exists
// when the store is loaded. It starts only in the step, which therefore has to come last.
struct HudRoot : ::testing::Test {
  HudRoot() {
    testing_support::LoadStore("player-1");
    subs.Add<core::ConsolStatusChanged>(this, &HudRoot::OnConsole);
    world.Step();  // the HUD starts
  }
  void OnConsole(core::ConsolStatusChangedArgs*) { ++consoleEvents; }
  // The path must lead to an object with a CanvasGroup, as the results are dereferenced unchecked.
  engine::CanvasGroup& Group(const std::string& path) {
    return *hud.transform().Find(path)->gameObject().GetComponent<engine::CanvasGroup>();
  }
  engine::GameObject& Object(const std::string& path) { return hud.transform().Find(path)->gameObject(); }

  // The order matters: the scope needs the world's client, and the HUD is made inside that scope.
  // Destruction runs backwards, so the subscriptions go before the context they were made in.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  hud::HUDManager& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
  core::Subscriptions subs;
  int consoleEvents = 0;
};

// Both ways of lowering the count are tried at the bottom. From 0 a removal stays at 0; up two and
// down one gives 1; two removals from 1 stop at 0, and setting -3 also reads as 0.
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
  // Without this, a missing translation could go unnoticed: the expected text would be built from
  // the bare key too and still match.
  EXPECT_NE(engine::Localization::Translate("tkLvl"), "tkLvl");
  EXPECT_EQ(hud.levelText()->text(), expected);
  EXPECT_EQ(hud.levelTextShadow()->text(), expected);
}

TEST_F(HudRoot, ThePingTextIsWrittenEveryFrame) {
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // number open.
  EXPECT_EQ(hud.pingText()->text().rfind("Ping: ", 0), 0u) << hud.pingText()->text();
  // A marker that no real ping would produce; had the HUD written the text again in the step, it
  // would be gone.
  hud.setPingText("x");
  world.Step();
  EXPECT_EQ(hud.pingText()->text(), "x") << "an unchanged ping is not written again";
}

TEST_F(HudRoot, ToggledTwiceTheMainHudHidesAndShowsAndTheMiniMapFollowsInAlphaOnly) {
  engine::CanvasGroup& main = Group("SafeArea");
  engine::CanvasGroup& map = Group("SafeArea/MiniMap");
  // Set to a value the toggle would overwrite if it treated the map like the main group. It is
  // still false at the end, so only the map's alpha is touched.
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

// The refusal must show in both places: no status event is published and the console's group stays
// transparent.
TEST_F(HudRoot, AnAccountNotListedCannotOpenTheConsole) {
  hud.ShowConsolPanel();
  EXPECT_EQ(consoleEvents, 0);
  EXPECT_EQ(Group("Console").alpha(), 0.0f);
}

// The second hint comes at 1.5 s. At 3.0 s the first would be over, yet the panel is up because
// the second is only 1.5 s old; at 3.6 s that one has had 2.1 s and the panel is hidden.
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

namespace {

struct FpsPingReadout : HudRoot {
  hud::FPSPingController& readout() { return *Object("SafeArea/FPSPing").GetComponent<hud::FPSPingController>(); }
  void Toggle() { core::GlobalEventManager::Get().GetEvent<net::ToggleFPSPingEvent>().Publish(); }
};

TEST_F(FpsPingReadout, HiddenAtFirstEachToggleFlipsItAndTheDeviceKeepsTheChoice) {
  EXPECT_FALSE(readout().isShown());
  // The default is not written to the device; the key appears only when the player first makes a
  // choice.
  EXPECT_FALSE(engine::DeviceSettings::HasKey(hud::FPSPingController::kShownKey));
  Toggle();
  EXPECT_TRUE(readout().isShown());
  EXPECT_EQ(engine::DeviceSettings::GetFloat(hud::FPSPingController::kShownKey), 1.0f);
  // Leaves the readout over a second to measure frames and fill in its label.
  world.RunFor(1.2);
  const std::string fps = Object("SafeArea/FPSPing/FpsText").GetComponent<engine::Text>()->text();
  EXPECT_EQ(fps.rfind(engine::Localization::Translate("tkFpsLabel"), 0), 0u) << fps;
  // Cuts the translated label off by its length, so the number is parsed in whatever language is
  // active.
  EXPECT_GT(std::stoi(fps.substr(engine::Localization::Translate("tkFpsLabel").size())), 0) << fps;

  // the next run's HUD starts as the player left it
  hud::HUDManager& next = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
  EXPECT_TRUE(next.transform().Find("SafeArea/FPSPing")->gameObject().GetComponent<hud::FPSPingController>()->isShown());
  Toggle();
  EXPECT_FALSE(readout().isShown());
  // The fallback of -1 tells a stored 0 from a missing key, so hiding must be saved and not merely
  // erased.
  EXPECT_EQ(engine::DeviceSettings::GetFloat(hud::FPSPingController::kShownKey, -1), 0.0f);
}

TEST(PhotonStatistics, RowsFollowTheTableInOrderAndNothingBeyondTheThird) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  // Get() gives the panel on show and creates none itself, hence null before one is instantiated.
  EXPECT_EQ(hud::PhotonStatisticPanel::Get(), nullptr);
  hud::PhotonStatisticPanel& panel = testing_support::InstantiatePanel<hud::PhotonStatisticPanel>("PhotonStatisticPanel");
  EXPECT_EQ(hud::PhotonStatisticPanel::Get(), &panel);
  EXPECT_FALSE(panel.isShown());
  panel.Toggle();
  EXPECT_TRUE(panel.isShown());

  const auto record = [](std::int16_t ping, std::int16_t fps, float grade) {
    net::PlayerNetworkStats stats;
    stats.ping = ping;
    stats.fps = fps;
    stats.grade = grade;
    return stats;
  };
  // Four actors for three rows: the first three entries fill rows 0 to 2 in the table's order,
  // unsorted by ping or grade, and the fourth has no row.
  panel.UpdatePlayerStats({{11, record(40, 55, 5)}, {12, record(180, 30, 3.5f)}, {13, record(90, 60, 4)},
                           {14, record(1, 1, 1)}});
  const std::string ping = engine::Localization::Translate("tkPingLabel");
  const std::string grade = engine::Localization::Translate("tkGradeLabel");
  EXPECT_EQ(panel.row(0)->nameText()->text(), "11") << "an actor no longer in the room shows by number";
  EXPECT_EQ(panel.row(0)->pingText()->text(), ping + "40");
  EXPECT_EQ(panel.row(1)->pingText()->text(), ping + "180");
  EXPECT_EQ(panel.row(1)->fpsText()->text(), engine::Localization::Translate("tkFpsLabel") + "30");
  EXPECT_EQ(panel.row(1)->gradeText()->text(), grade + "3.5");
  EXPECT_EQ(panel.row(2)->pingText()->text(), ping + "90");
  EXPECT_EQ(panel.row(3), nullptr);

  // A shorter table moves actor 12 from row 1 up to row 0. The rows left over must be emptied, or
  // they would go on showing players who are no longer in the table.
  panel.UpdatePlayerStats({{12, record(70, 50, 5)}});
  EXPECT_EQ(panel.row(0)->pingText()->text(), ping + "70");
  for (int i : {1, 2}) {
    EXPECT_EQ(panel.row(i)->nameText()->text(), "");
    EXPECT_EQ(panel.row(i)->pingText()->text(), "");
  }
}

}  // namespace
