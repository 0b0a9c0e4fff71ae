/*
 * Checks two kinds of tabs on layouts written as JSON: a strip in which ui::Tabs keeps one ui::Tab
 * selected, and an atlas window whose ui::TabController buttons light a look and show a card
 * panel. BuildLayout turns either text into live objects, after its caller has made a world and
 * opened a context scope on it. Most tests press a drawn button, run the world for kButtonPress
 * and read the result back from the components; the last one calls the looks directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/scenes/Panels.h"
#include "src/heroes/SchemeTabSelect.h"
#include "src/ui/widgets/Tab.h"
#include "src/ui/widgets/TabController.h"
#include "src/ui/widgets/Tabs.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// A strip of three tabs; the second has a badge, the third no name.
constexpr const char* kStrip = R"({
  "name": "Strip", "component": "Tabs", "size": [600, 80],
  "children": [
    {"name": "Skins", "component": "Tab", "size": [200, 80], "button": true, "children": [
      {"name": "selected"}, {"name": "deselected"},
      {"name": "Name", "text": {"term": "tkShop"}}]},
    {"name": "Chests", "component": "Tab", "size": [200, 80], "button": true, "children": [
      {"name": "selected"}, {"name": "deselected"},
      {"name": "Notification", "component": "TabNotification", "group": 0, "children": [{"name": "Text", "text": {}}]}]},
    {"name": "Gold", "component": "Tab", "size": [200, 80], "button": true, "children": [
      {"name": "selected"}, {"name": "deselected"}]}
  ]})";

// An atlas window with three tabs.
constexpr const char* kAtlas = R"({
  "name": "Atlas", "component": "AtlasPanelController", "size": [600, 400], "group": 0,
  "children": [
    {"name": "Mobs", "component": "TabController", "size": [200, 80], "button": true, "children": [
      {"name": "Look", "component": "AtlasTabSelect", "children": [
        {"name": "SelectingBg", "group": 0}, {"name": "Name", "text": {"term": "tkMap", "color": "#808080"}}]}]},
    {"name": "Bosses", "component": "TabController", "size": [200, 80], "button": true, "children": [
      {"name": "Look", "component": "AtlasTabSelect", "children": [
        {"name": "SelectingBg", "group": 0}, {"name": "Name", "text": {"term": "tkMap", "color": "#808080"}}]}]},
    {"name": "Items", "component": "TabController", "size": [200, 80], "button": true, "children": [
      {"name": "Look", "component": "AtlasTabSelect", "children": [
        {"name": "SelectingBg", "group": 0}, {"name": "Name", "text": {"term": "tkMap", "color": "#808080"}}]}]},
    {"name": "Content", "group": 1}
  ]})";

// The layout text built the way the loader builds a layout file.
engine::GameObject& BuildLayout(const char* json) {
  scenes::RegisterLayouts();
  const auto node = engine::DataReader(engine::Json::parse(json), "ui/Test.json").As<engine::LayoutNode>();
  std::vector<std::string> failures;
  // The template takes two callbacks: the second makes a bare object with a RectTransform, the
  // first fills the root from the parsed node. Both node and failures are captured by reference,
  // so the template must not be used after this function returns.
  const engine::Template t(
      "Test", [&](engine::GameObject& root) { engine::Layouts::Build(node, root, "ui/Test.json", failures); },
      [](std::string name, engine::Transform* parent) -> engine::GameObject& {
        return engine::GameObject::Create<engine::RectTransform>(name, parent);
      });
  engine::GameObject& root = t.Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), nullptr);
  // Google Test evaluates the streamed part only when the check fails, so front() is not called on
  // an empty list. A failure does not stop the function: the root is returned either way.
  EXPECT_TRUE(failures.empty()) << failures.front();
  return root;
}

struct TabsFixture : ::testing::Test {
  TabsFixture() {
    root = &BuildLayout(kStrip);
    strip = root->GetComponent<ui::Tabs>();
    world.Step();
  }
  engine::GameObject& TabObject(int i) const { return root->transform().GetChild(i).gameObject(); }
  ui::Tab& TabAt(int i) const { return *TabObject(i).GetComponent<ui::Tab>(); }
  // Needs both halves, the selected child on and the deselected child off. A tab with both
  // children on, or both off, counts as not selected.
  bool ShowsSelected(int i) const {
    return TabObject(i).transform().Find("selected")->gameObject().activeSelf() &&
           !TabObject(i).transform().Find("deselected")->gameObject().activeSelf();
  }
  void Click(int i) {
    TabObject(i).GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  // These are built in this order and before the constructor's body runs: the scope and the log
  // take client 0 from the world, and the layout is built once all of them exist.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  menu_tests::MenuSounds sounds;
  testing_support::LogRecord log{world.client(0)};
  engine::GameObject* root = nullptr;
  ui::Tabs* strip = nullptr;
};

TEST_F(TabsFixture, TheStripOpensOnItsFirstTabAndAClickOnAnotherSelectsItWithTheTabSound) {
  ASSERT_EQ(strip->tabCount(), 3);
  EXPECT_EQ(strip->selectedTab(), &TabAt(0));
  EXPECT_TRUE(ShowsSelected(0));
  EXPECT_FALSE(ShowsSelected(1));
  EXPECT_FALSE(ShowsSelected(2));
  EXPECT_EQ(sounds.Count("shopTab"), 0) << "opening is silent";

  struct Step {
    int click;
    int selected;
    int sounds;  // "shopTab" plays so far
  };
  // Starting with tab 0 selected, a click on 2 selects it with the first sound and a second click
  // on 2 changes nothing. The click on 0 brings the second sound and the click on 1 the third, so
  // five clicks give three sounds.
  const Step steps[] = {{2, 2, 1}, {2, 2, 1}, {0, 0, 2}, {0, 0, 2}, {1, 1, 3}};
  for (const Step& s : steps) {
    int deselectedCalls = 0;
    // The listener sits on the tab that should end up selected, so a repeated click that
    // deselected the tab and selected it again would be counted. It is removed within the same
    // pass because it writes to a local of that pass.
    const auto id = TabAt(s.selected).onTabDeselected().Subscribe([&] { ++deselectedCalls; });
    Click(s.click);
    TabAt(s.selected).onTabDeselected().Unsubscribe(id);
    EXPECT_EQ(strip->selectedTab(), &TabAt(s.selected)) << "click " << s.click;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ShowsSelected(i), i == s.selected) << "click " << s.click << ", tab " << i;
    EXPECT_EQ(sounds.Count("shopTab"), s.sounds) << "click " << s.click;
    EXPECT_EQ(deselectedCalls, 0) << "the selected tab is never deselected";
  }
}

TEST_F(TabsFixture, AnIndexOutsideTheStripIsClampedAndLogged) {
  struct Case {
    int index;
    int selected;
    bool logged;
  };
  // Three tabs make 0 to 2 the valid indices, so 3 is the first one past the end. The strip is not
  // reset between rows, and each row ends on another tab than the row before it (1, 2, 0, 2), so a
  // call that did nothing would fail.
  const Case cases[] = {{1, 1, false}, {5, 2, true}, {-1, 0, true}, {3, 2, true}};
  for (const Case& c : cases) {
    const std::size_t errors = log.Errors().size();
    strip->ClickTabSimulate(c.index);
    EXPECT_EQ(strip->selectedTab(), &TabAt(c.selected)) << "index " << c.index;
    EXPECT_EQ(log.Errors().size() > errors, c.logged) << "index " << c.index;
  }
}

TEST_F(TabsFixture, BadgeAndNameCallsReachOnlyTheTabsThatHaveThem) {
  TabAt(1).SetNotificationText("3");
  TabAt(1).ShowNotification();
  engine::GameObject& badge = TabObject(1).transform().Find("Notification")->gameObject();
  EXPECT_EQ(badge.GetComponent<engine::CanvasGroup>()->alpha(), 1);
  EXPECT_EQ(badge.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(), "3");
  TabAt(1).HideNotification();
  EXPECT_EQ(badge.GetComponent<engine::CanvasGroup>()->alpha(), 0);
  // the others have no badge or no name: nothing happens, nothing breaks
  TabAt(0).ShowNotification();
  // Tab 2 has no Name child, so this term has nowhere to go, and the empty error log at the end
  // shows that this is not reported.
  TabAt(2).SetTerm("tkMap");
  TabAt(0).SetTerm("tkMap");
  EXPECT_EQ(TabObject(0).transform().Find("Name")->gameObject().GetComponent<engine::LocalizedText>()->term(), "tkMap");
  EXPECT_TRUE(log.Errors().empty());
}

TEST(AtlasTabs, EnablingATabDisablesTheOthersAndShowsOnlyItsCardPanel) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& atlas = BuildLayout(kAtlas);
  std::vector<ui::TabController*> tabs;
  std::vector<engine::CanvasGroup*> panels;
  for (int i = 0; i < 3; ++i) {
    tabs.push_back(atlas.transform().GetChild(i).gameObject().GetComponent<ui::TabController>());
    panels.push_back(&engine::GameObject::Create<engine::RectTransform>("Cards").AddComponent<engine::CanvasGroup>());
    tabs.back()->SetCardsPanel(panels.back());
  }
  // The layout names this component AtlasTabSelect; it is fetched here as heroes::SchemeTabSelect.
  const auto look = [&](int i) { return atlas.transform().GetChild(i).Find("Look")->gameObject().GetComponent<heroes::SchemeTabSelect>(); };
  const auto name = [&](int i) {
    return atlas.transform().GetChild(i).Find("Look/Name")->gameObject().GetComponent<engine::Text>()->color();
  };
  world.Step();
  // The window opens on its first tab, lit before its look woke; a tab let go gets its own colour back.
  EXPECT_TRUE(tabs[0]->isTabActive());
  EXPECT_TRUE(look(0)->isSelected());
  // Tab 0 is lit at this point, so the unselected colour is read from tab 1 and serves as the
  // reference for all three names.
  const engine::Color plain = name(1);
  EXPECT_NE(name(0), plain);
  // Its tabs take presses once the window shows.
  atlas.GetComponent<heroes::AtlasPanelController>()->ShowWindow();
  // The second 1 presses the tab that is already active, which must leave it on and not toggle it.
  for (int chosen : {1, 1, 0, 2}) {
    atlas.transform().GetChild(chosen).gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
    for (int i = 0; i < 3; ++i) {
      const bool on = i == chosen;
      EXPECT_EQ(tabs[i]->isTabActive(), on) << "chosen " << chosen << ", tab " << i;
      EXPECT_EQ(look(i)->isSelected(), on) << "chosen " << chosen << ", tab " << i;
      EXPECT_EQ(name(i) == plain, !on) << "chosen " << chosen << ", tab " << i;
      EXPECT_EQ(panels[i]->alpha(), on ? 1 : 0) << "chosen " << chosen << ", tab " << i;
      EXPECT_EQ(panels[i]->interactable(), on);
      EXPECT_EQ(panels[i]->blocksRaycasts(), on);
    }
  }
}

// Selecting a tab tells its listeners, and a listener may answer by deselecting all tabs, the new
// one included. The tab being selected has to come out lit all the same.
TEST(AtlasTabs, ATabSelectedByAListenerThatDeselectsEveryTabStaysLit) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& atlas = BuildLayout(kAtlas);
  std::vector<heroes::SchemeTabSelect*> looks;
  for (int i = 0; i < 3; ++i) {
    looks.push_back(atlas.transform().GetChild(i).Find("Look")->gameObject().GetComponent<heroes::SchemeTabSelect>());
  }
  const auto name = [&](int i) {
    return atlas.transform().GetChild(i).Find("Look/Name")->gameObject().GetComponent<engine::Text>()->color();
  };
  const engine::Color plain = name(1);
  std::vector<heroes::SchemeTabSelect*> told;
  for (heroes::SchemeTabSelect* look : looks) {
    look->onTabSelect().Subscribe([&](heroes::SchemeTabSelect* tab) {
      told.push_back(tab);
      for (heroes::SchemeTabSelect* other : looks) other->Deselect();
    });
  }
  looks[0]->Select();
  looks[1]->Select();
  // Exactly two entries for two Select calls: the six Deselect calls made by the listener raise no
  // onTabSelect of their own.
  EXPECT_EQ(told, (std::vector<heroes::SchemeTabSelect*>{looks[0], looks[1]}));
  EXPECT_FALSE(looks[0]->isSelected());
  EXPECT_EQ(name(0), plain) << "deselecting gives the name its colour back";
  EXPECT_TRUE(looks[1]->isSelected());
  EXPECT_NE(name(1), plain);
  EXPECT_FALSE(looks[2]->isSelected());
}

}  // namespace
