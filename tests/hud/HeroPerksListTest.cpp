/*
 * Checks the perk list inside the hero stats window: adding, removing and highlighting entries,
 * and how a gamepad takes part. The tests change the list through the panel, then read the
 * entries' own widgets to see the outcome. The pad controller belongs to the same panel and keeps
 * an index into the same perks, so list changes reach it as well. In the last test a checker and a
 * manager on one object turn changes of the input state into a published event and switch the
 * controller on or off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/input/InputState.h"
#include "engine/ui/Image.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/GamepadChangeStateEvent.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/perks/HeroPerkUIInfo.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/perks/PerkUIElement.h"
#include "src/run/GameManagerEvents.h"
#include "src/ui/gamepad/CharacterWindowGamepadController.h"
#include "src/ui/gamepad/GamepadChecker.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using perks::HeroPerksPanel;
using perks::PerkUIElement;

// The hero stats window's perk list.
struct HeroPerksList : ::testing::Test {
  // Creates a whole new window at each call, so the fixture calls it once and keeps the reference.
  HeroPerksPanel& Panel() {
    auto& window = testing_support::InstantiatePanel<hud::HeroStatsWindowController>("HeroStatsWindow");
    return *window.gameObject().GetComponentInChildren<HeroPerksPanel>(true);
  }
  // The second value given to InstPerk is the key here. Find gives null for a perk that isn't
  // listed and this dereferences it unchecked, so ask only for perks that are in the list.
  static PerkUIElement& Entry(const HeroPerksPanel& panel, const std::string& name) {
    return *panel.Find(name)->GetComponent<PerkUIElement>();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Its initialiser creates the window, so it must stay below world and scope, which are set up in
  // order of declaration.
  HeroPerksPanel& panel = Panel();
};

TEST_F(HeroPerksList, APerkIsListedOnceInItsFrameAndASecondInsertionOnlyLogs) {
  std::vector<std::string> logs;
  // The listener writes to a local vector by reference, so it has to be removed before the test
  // ends.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) { logs.emplace_back(m.message); });
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", true});
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", true});
  panel.InstPerk({"IceIcon", "tkIce", "tkIceDescription", false});
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(panel.count(), 2);
  // The match is exact, odd capitals included, so changing the logged text breaks this check.
  EXPECT_NE(std::ranges::find(logs, "PErk tkFire already exists"), logs.end());

  // The last value given to InstPerk picks the frame: true shows the rare one, false the regular
  // one, and never both.
  const PerkUIElement& fire = Entry(panel, "tkFire");
  EXPECT_EQ(fire.icon()->sprite(), "FireIcon");
  EXPECT_TRUE(fire.rareFrame()->activeSelf());
  EXPECT_FALSE(fire.regularFrame()->activeSelf());
  const PerkUIElement& ice = Entry(panel, "tkIce");
  EXPECT_FALSE(ice.rareFrame()->activeSelf());
  EXPECT_TRUE(ice.regularFrame()->activeSelf());
}

TEST_F(HeroPerksList, SelectionShowsTheBackgroundByPointerAndTheFrameByGamepad) {
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", false});
  PerkUIElement& fire = Entry(panel, "tkFire");
  EXPECT_EQ(fire.bgCnvsGrp()->alpha(), 0.0f);
  // The argument tells whether a gamepad made the selection. With false just the background
  // appears; with true the frame comes on as well, and Deselect clears both.
  fire.Select(false);
  EXPECT_EQ(fire.bgCnvsGrp()->alpha(), 1.0f);
  EXPECT_FALSE(fire.frame()->activeSelf());
  fire.Select(true);
  EXPECT_TRUE(fire.frame()->activeSelf());
  fire.Deselect();
  EXPECT_FALSE(fire.frame()->activeSelf());
  EXPECT_EQ(fire.bgCnvsGrp()->alpha(), 0.0f);
}

TEST_F(HeroPerksList, RemovalTakesOneEntryAndLeavingTheRoomEmptiesTheList) {
  panel.InstPerk({"FireIcon", "tkFire", "tkFireDescription", false});
  panel.InstPerk({"IceIcon", "tkIce", "tkIceDescription", false});
  // A Ref turns false once its object is destroyed, so the later check proves that the entry
  // itself went, not just its place in the list.
  const engine::Ref<engine::GameObject> fire = panel.Find("tkFire");
  panel.RemovePerk("tkFire");
  // Removing a name that isn't listed must change nothing: the count goes from 2 to 1, not
  // further.
  panel.RemovePerk("tkUnknown");
  world.Step();
  EXPECT_EQ(panel.count(), 1);
  EXPECT_EQ(panel.Find("tkFire"), nullptr);
  EXPECT_FALSE(fire) << "its entry is gone";

  const engine::Ref<engine::GameObject> ice = panel.Find("tkIce");
  core::GlobalEventManager::Get().GetEvent<core::PlayerLeftRoomEvent>().Publish();
  world.Step();
  EXPECT_EQ(panel.count(), 0);
  EXPECT_FALSE(ice);
}

// The index given to the pad and the entry expected to be highlighted after wrapping.
struct PadSelectCase {
  int perkNum;
  int selected;
};

TEST_F(HeroPerksList, ThePadHighlightsOnePerkAndItsIndexWrapsAtBothEnds) {
  for (const char* name : {"tkFire", "tkIce", "tkStone"}) panel.InstPerk({"Icon", name, "tkDescription", false});
  ui::CharacterWindowGamepadController& pad = *panel.characterWindowGamepadController();
  // These pointers are good only while their perks are listed; the third must not be used once
  // tkStone is removed below.
  const PerkUIElement* entries[] = {&Entry(panel, "tkFire"), &Entry(panel, "tkIce"), &Entry(panel, "tkStone")};
  // With three perks the valid indices are 0 to 2: 3 runs past the end and becomes 0, -1 becomes
  // 2, and 1 stays as it is.
  for (const PadSelectCase c : {PadSelectCase{3, 0}, PadSelectCase{-1, 2}, PadSelectCase{1, 1}}) {
    pad.SetPerkNum(c.perkNum);
    pad.SelectCurrentPerk();
    EXPECT_EQ(pad.perkNum(), c.selected) << c.perkNum;
    // Looks at all three entries, so a highlight left behind by the previous case fails too.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[i]->frame()->activeSelf(), i == c.selected) << c.perkNum << " entry " << i;
  }
  panel.RemovePerk("tkStone");
  // Index 2 was valid with three perks; with two left it is past the end and wraps to 0.
  pad.SetPerkNum(2);
  pad.SelectCurrentPerk();
  EXPECT_EQ(pad.perkNum(), 0) << "a removed perk leaves the pad's list too";
}

TEST_F(HeroPerksList, APadComingAndGoingIsPublishedAndTheControllerWithThePadSwitches) {
  engine::GameObject& root = engine::GameObject::Create("GamepadWindowManager");
  ui::GamepadWindowManager& manager = root.AddComponent<ui::GamepadWindowManager>();
  root.AddComponent<ui::GamepadChecker>();
  struct Heard {
    void On(const bool& connected) { states.push_back(connected); }
    std::vector<bool> states;
  } heard;
  core::Subscriptions subs;
  subs.Add<core::GamepadChangeStateEvent>(&heard, &Heard::On);
  panel.InstPerk({"Icon", "tkFire", "tkDescription", false});
  ui::CharacterWindowGamepadController& pad = *panel.characterWindowGamepadController();
  // The manager has to know the controller before the pad connects, since the test expects the
  // change to reach it.
  manager.SetWindowController(&pad);
  world.Step();
  const auto hint = [&] { return pad.transform().Find("GamepadTooltip")->GetComponent<engine::CanvasGroup>()->alpha(); };

  engine::InputState::Get().SetGamepadConnected(false);
  world.Step();
  EXPECT_TRUE(heard.states.empty()) << "no change, nothing published";

  // Switched off first, so that finding it active afterwards can only come from the pad
  // connecting.
  pad.Deactivate();
  engine::InputState::Get().SetGamepadConnected(true);
  world.Step();
  world.Step();
  // Two steps passed with the pad connected, yet there is one entry: the change is published, not
  // the state at every step.
  EXPECT_EQ(heard.states, std::vector<bool>{true});
  EXPECT_TRUE(pad.IsActive());
  EXPECT_EQ(hint(), 1.0f);
  EXPECT_TRUE(Entry(panel, "tkFire").frame()->activeSelf());

  engine::InputState::Get().SetGamepadConnected(false);
  world.Step();
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(heard.states, (std::vector<bool>{true, false}));
  EXPECT_FALSE(pad.IsActive());
  EXPECT_EQ(hint(), 0.0f);
  EXPECT_FALSE(Entry(panel, "tkFire").frame()->activeSelf());
}

}  // namespace
