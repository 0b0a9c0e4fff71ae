/*
 * Opens and closes the hub's guild master panel through GuildMasterUIEvent and its buttons, and
 * checks which of the choice list, talents, schemes and atlas windows is up. The fixture joins a
 * talent store, the three windows, the panel and the attention mark, and counts the panel window's
 * show and hide callbacks. The mark depends on stored state, free points and new schemes, and is
 * judged after the panel has closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIWindow.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/GuildMasterUIEvent.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/hud/AttentionMark.h"
#include "src/ui/npc/GuildMasterChoosePanelController.h"
#include "src/ui/npc/GuildMasterPanelController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using heroes::TalantController;
using testing_support::InstantiatePanel;

// A map with one talent of two levels, small enough that setting GmHealth to 2 learns everything
// there is.
core::TalantMap GuildTalents() {
  const engine::Json doc = {{"talants", engine::Json::array({
                                            {{"name", "GmHealth"}, {"perk", "ThickSkin"}, {"maxCount", 2}, {"openIcon", "GmHealthOpen"}},
                                        })}};
  return core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
}

// The hub's guild master window over its three windows, with the mark over the guild master.
struct GuildMasterPanel : ::testing::Test {
  // The three windows are made before the panel's Setup, which takes pointers to them. The short
  // run at the end lets the new objects start before a test publishes its first event.
  void SetUp() override {
    testing_support::LoadStore("a", {{"GuildLevel", 1}});
    store = &engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    store->set_talantMap(map);
    talents = &InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
    schemes = &InstantiatePanel<heroes::SchemesPanelController>("SchemesWindow");
    atlas = &InstantiatePanel<heroes::AtlasPanelController>("AtlasWindow");
    panel = &InstantiatePanel<ui::GuildMasterPanelController>("GuildMasterPanel");
    panel->choosePanel().Setup({atlas, talents, schemes});
    mark = &engine::GameObject::Create("GuildAttentionMark").AddComponent<hud::AttentionMark>();
    panel->set_guildMasterAttentionMark(mark);
    auto* window = panel->gameObject().GetComponent<engine::UIWindow>();
    window->onShow().AddListener([this] { ++shows; });
    window->onHide().AddListener([this] { ++hides; });
    world.RunFor(0.05);
  }
  // Goes through the event bus instead of calling the panel, so the panel's subscription is tested
  // as well.
  static void Guild(bool open) { core::GlobalEventManager::Get().GetEvent<core::GuildMasterUIEvent>().Publish(open); }
  // The path starts below the panel's own transform. Time runs on after the press so that the
  // button's action has happened when the call returns.
  void Press(const char* path) {
    panel->transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  // Members are built in this order and destroyed in reverse: the scope needs the world's client,
  // and it has to be left before the world goes.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  core::TalantMap map = GuildTalents();
  TalantController* store = nullptr;
  heroes::TalantsPanelController* talents = nullptr;
  heroes::SchemesPanelController* schemes = nullptr;
  heroes::AtlasPanelController* atlas = nullptr;
  ui::GuildMasterPanelController* panel = nullptr;
  hud::AttentionMark* mark = nullptr;
  int shows = 0;
  int hides = 0;
};

TEST_F(GuildMasterPanel, TwoOpenEventsOpenOnceAndACloseWhileClosedDoesNothing) {
  // The panel starts closed, so this close must not reach the hide callback.
  Guild(false);
  EXPECT_EQ(hides, 0);
  Guild(true);
  Guild(true);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(panel->isOpen());
  EXPECT_TRUE(panel->choosePanel().shown());
  Guild(false);
  Guild(false);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(panel->isOpen());
  EXPECT_FALSE(panel->choosePanel().shown());
}

// The mark hides while the window is up; closing it asks again.
TEST_F(GuildMasterPanel, TheMarkShowsWhileTalentsCanBeLearnedOrANewSchemeWaits) {
  struct Case {
    const char* name;
    int freePoints;
    int newSchemes;
    bool shown;
  };
  // Either source alone is enough to raise the mark, and the last row clears both.
  const Case cases[] = {
      {"free points", 1, 0, true},
      {"a new scheme", 0, 1, true},
      {"nothing to do", 0, 0, false},
  };
  for (const Case& c : cases) {
    store->set_FreePoints(c.freePoints);
    engine::DeviceSettings::SetInt(TalantController::kNewSchemesCountKey, c.newSchemes);
    Guild(true);
    EXPECT_FALSE(mark->isShown()) << c.name;
    Guild(false);
    EXPECT_EQ(mark->isShown(), c.shown) << c.name;
  }
  // The last row left no new schemes, so the free point is the one possible reason for the mark.
  // With GmHealth at its maximum of 2 there is nothing to spend it on, and the mark stays down.
  store->set_FreePoints(1);
  TalantController::SetTalantValue("GmHealth", 2);
  Guild(true);
  Guild(false);
  EXPECT_FALSE(mark->isShown()) << "every talent learned";
}

// The talents window is closed with the panel's button and the other two with the event, so both
// ways out are covered.
TEST_F(GuildMasterPanel, EachOptionOpensItsWindowAndTheCloseButtonClosesThemAll) {
  Guild(true);
  Press("choosePanel/options/talentsBtn");
  EXPECT_FALSE(panel->choosePanel().shown());
  EXPECT_TRUE(talents->shown());
  Press("hidePanelButton");
  // The windows get half a second to go down before their state is read.
  world.RunFor(0.5);
  EXPECT_FALSE(talents->shown());
  EXPECT_FALSE(panel->isOpen());

  Guild(true);
  Press("choosePanel/options/schemesBtn");
  EXPECT_TRUE(schemes->shown());
  EXPECT_EQ(engine::DeviceSettings::GetInt(TalantController::kNewSchemesCountKey), 0);
  Guild(false);
  world.RunFor(0.5);
  EXPECT_FALSE(schemes->shown());

  Guild(true);
  Press("choosePanel/options/atlasBtn");
  EXPECT_TRUE(atlas->shown());
  Guild(false);
  world.RunFor(0.5);
  EXPECT_FALSE(atlas->shown());
}

}  // namespace
