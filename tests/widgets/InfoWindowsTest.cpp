/*
 * Checks that info windows open on a click event carrying their own type, and that the progress
 * pass window picks its body from the account's test variant. The first test goes the whole way,
 * from a press on a panel's button to the windows that react. The second publishes the event
 * itself, after setting up a store and the test manager for each variant. Windows are told their
 * type right after they are made, before an event is sent.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/services/AdsEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassPanel.h"
#include "src/ui/info/InfoButton.h"
#include "src/ui/info/InfoWindow.h"
#include "src/ui/info/OnInfoButtonClickEvent.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using ui::InfoWindow;
using ui::InfoWindowType;

struct InfoWindows : ::testing::Test {
  InfoWindow& Window(const char* layout, InfoWindowType type) {
    auto& window = testing_support::InstantiatePanel<InfoWindow>(layout);
    window.set_infoWindowType(type);
    return window;
  }
  // Presses the toolkit button found at the path, then lets kButtonPress pass, so callers can
  // check the outcome straight after. Neither the lookup nor the component is checked for null, so
  // a wrong path crashes the test instead of failing it.
  void Press(engine::Component& panel, const char* path) {
    panel.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  static bool Active(const InfoWindow& window, const char* path) { return window.transform().Find(path)->gameObject().activeSelf(); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

// The battle pass window's info button: both windows of its type listen and show, the progress
// pass's stays closed; each got-it button closes its own.
TEST_F(InfoWindows, AnInfoButtonOpensEveryWindowOfItsTypeAndNoOther) {
  testing_support::LoadStore("a");
  auto& pass = testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
  // Gives the panel's button the type that the first two windows have and the third has not.
  pass.transform().Find("content/Frame/infoButton")->gameObject().GetComponent<ui::InfoButton>()->set_infoWindowType(
      InfoWindowType::BattlePass);
  InfoWindow& first = Window("BattlePassInfoWindow", InfoWindowType::BattlePass);
  InfoWindow& second = Window("BattlePassInfoWindow", InfoWindowType::BattlePass);
  InfoWindow& track = Window("ProgressPassInfoWindow", InfoWindowType::ProgressPass);
  world.Step();
  EXPECT_FALSE(first.isShown() || second.isShown() || track.isShown());
  pass.Show();
  Press(pass, "content/Frame/infoButton");
  EXPECT_TRUE(first.isShown());
  EXPECT_TRUE(second.isShown());
  EXPECT_FALSE(track.isShown());
  // The path is searched below the first window only, so the second, built from the same layout,
  // keeps its own button unpressed and stays open.
  Press(first, "content/Frame/gotItButton");
  EXPECT_FALSE(first.isShown());
  EXPECT_TRUE(second.isShown());
}

// The rewards track's window shows the body of the account's progress pass variant.
TEST_F(InfoWindows, TheProgressPassWindowShowsThePremiumOrTheOldBodyAsTheAccountsVariantSays) {
  for (const bool premium : {true, false}) {
    SCOPED_TRACE(premium ? "premium" : "old");
    testing_support::TestWorld fresh{1};
    // Each round has its own world and scope inside the fixture's, so nothing set up for one
    // variant reaches the other. The scope is declared last and therefore ends before its world.
    engine::ContextScope inner{fresh.client(0)};
    engine::GameObject::Create("ABTests").AddComponent<backend::ABTestManager>();
    fresh.Step();
    testing_support::LoadStore("a", premium ? engine::Json{{"PremiumPassTestValue", 1}} : engine::Json::object());
    // Both rounds get the same configs, so the differing answer below comes from the account
    // loaded above.
    backend::ABTestManager::SetTestsConfigs({{"other", 0}});
    core::GlobalEventManager::Get().GetEvent<backend::OnAppLovinInitializedEvent>().Publish();
    // Stops here if the variant did not take, as the body checks would then prove nothing.
    ASSERT_EQ(backend::ABTestManager::IsPremiumProgressPass(), premium);
    InfoWindow& track = Window("ProgressPassInfoWindow", InfoWindowType::ProgressPass);
    fresh.Step();
    core::GlobalEventManager::Get().GetEvent<ui::OnInfoButtonClickEvent>().Publish(InfoWindowType::ProgressPass);
    ASSERT_TRUE(track.isShown());
    // Exactly one body may be active: premiumPass with the value 1 stored, oldPass with the empty
    // object.
    EXPECT_EQ(Active(track, "content/Frame/premiumPass"), premium);
    EXPECT_EQ(Active(track, "content/Frame/oldPass"), !premium);
  }
}

}  // namespace
