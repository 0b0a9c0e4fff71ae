/*
 * Tests the window where schemes and tomes are bought for tokens: its two grids of cells, the tab
 * counters, the menu badge, the tooltips and the gamepad control. The fixture sets up a small
 * world, a loaded store and a talent map, and the tests write state through TalantController and
 * NetworkPrefs. They then act on a cell, a tab or the pad and read the result back from the store
 * and from the scene. The world's time moves when a test runs it, so a check right after a call
 * sees what happens at once, and a check after a run sees what waits for a delay or an animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/SchemeTabSelect.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/FreeTalantsViewer.h"
#include "src/heroes/talents/SchemeUIController.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/SchemesUIController.h"
#include "src/heroes/talents/TalantKinds.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/SchemesGamepadController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using heroes::SchemeUIController;
using heroes::TalantController;
using State = heroes::SchemeUIController::State;

// The shipped game effects open TalentVampirism as a scheme and TalentThorns as a tome; the other
// talents serve as schemes of grids given their talents directly. ExtraRerolls writes
// "HeroRerollsCount" 2 when applied.
core::TalantMap SchemesTestMap() {
  // Six talents with a top count of 1, so a single purchase takes a cell from open to bought.
  // Cells are matched to the definitions of this map by pointer, so the names given to Talant and
  // Cell have to come from this list.
  const engine::Json doc = {{"talants", engine::Json::array({
                                            {{"name", "TalentVampirism"}, {"perk", "Vampirism"}, {"maxCount", 1}},
                                            {{"name", "TalentThorns"}, {"perk", "Thorns"}, {"maxCount", 1}},
                                            {{"name", "SwRerolls"}, {"perk", "ExtraRerolls"}, {"maxCount", 1}},
                                            {{"name", "SwSkin"}, {"perk", "ThickSkin"}, {"maxCount", 1}},
                                            {{"name", "SwCrit"}, {"perk", "CriticalEye"}, {"maxCount", 1}},
                                            {{"name", "SwBerserk"}, {"perk", "Berserk"}, {"maxCount", 1}},
                                        })}};
  return core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
}

// Counts how often the tokens event is raised. The event is given this object's address, so the
// object has to outlive its subscription; the test that uses it unsubscribes before it goes out of
// scope.
struct TokensChanges {
  int count = 0;
  void On() { ++count; }
};

struct SchemesWindowTest : ::testing::Test {
  void SetUp() override {
    // The store is loaded before the controller exists, and the controller gets its map before the
    // world runs, so both are in place when the new component starts.
    testing_support::LoadStore("a");
    store = &engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    store->set_talantMap(map);
    world.RunFor(0.05);
  }
  const core::TalantDefinition* Talant(const char* name) const { return map.Find(name); }
  // The window with grid 0 over schemes and grid 1 over tomes, started.
  heroes::SchemesPanelController& Open(std::vector<const core::TalantDefinition*> schemes,
                                       std::vector<const core::TalantDefinition*> tomes) {
    // The grids get their talents before the world runs, so the window starts with these lists and
    // not with the ones the shipped effects would give it.
    auto& window = testing_support::InstantiatePanel<heroes::SchemesPanelController>("SchemesWindow");
    window.window(0)->set_schemeMap(std::move(schemes));
    window.window(1)->set_schemeMap(std::move(tomes));
    world.RunFor(0.05);
    return window;
  }
  // The menu's badge of new schemes.
  static heroes::FreePointsUIController& Badge() {
    // A new badge panel is built on each call, so a test calls this once and keeps the reference.
    auto& badges = testing_support::InstantiatePanel<heroes::FreeTalantsViewer>("TalentsTabBadges");
    return *badges.transform().Find("newSchemes")->gameObject().GetComponent<heroes::FreePointsUIController>();
  }
  // Finds a cell by the identity of its definition and not by its place, because a purchase
  // re-sorts the grid. Returns null when the grid has no such cell.
  SchemeUIController* Cell(heroes::SchemesPanelController& window, int grid, const char* talant) const {
    for (SchemeUIController* cell : window.window(grid)->schemeCards()) {
      if (cell->talantDefinition() == Talant(talant)) return cell;
    }
    return nullptr;
  }
  static std::string Text(const engine::Component& at, const char* path) {
    return at.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
  }
  static float Alpha(const engine::Component& at, const char* path) {
    return at.transform().Find(path)->gameObject().GetComponent<engine::CanvasGroup>()->alpha();
  }

  testing_support::TestWorld world;
  // Declared after world because it enters the context of the world's client 0. Members are
  // destroyed in reverse order, so the scope is left while that client still exists.
  engine::ContextScope scope{world.client(0)};
  core::TalantMap map = SchemesTestMap();
  TalantController* store = nullptr;
};

// Four open and not bought: two schemes and two tomes; besides, one bought and one closed.
TEST_F(SchemesWindowTest, TheBadgeCountsOpenUnboughtSchemesThatTheTokensPayFor) {
  // SwCrit is opened and then given level 1, so it is bought, and TalentVampirism is left closed.
  // Neither counts, which leaves SwRerolls and SwSkin on the first tab and both tomes on the
  // second.
  for (const char* scheme : {"SwRerolls", "SwSkin", "SwCrit"}) TalantController::OpenScheme(scheme);
  TalantController::SetTalantValue("SwCrit", 1);
  for (const char* tome : {"SwBerserk", "TalentThorns"}) TalantController::OpenTome(tome);
  auto& window = Open({Talant("SwRerolls"), Talant("SwSkin"), Talant("SwCrit"), Talant("TalentVampirism")},
                      {Talant("SwBerserk"), Talant("TalentThorns")});
  heroes::FreePointsUIController& badges = Badge();
  window.set_freePointsUIController(&badges);
  EXPECT_EQ(window.window(0)->GetOpenSchemesCount(), 2);
  EXPECT_EQ(window.window(1)->GetOpenSchemesCount(), 2);
  EXPECT_EQ(Text(window, "frame/tabs/schemesTab/counter/Text"), "2");
  EXPECT_EQ(Alpha(window, "frame/tabs/tomesTab/counter"), 1.0f);
  struct Case {
    int tokens;
    int shown;
  };
  // At ten tokens apiece, 25 pay for two of the four cells. 100 would pay for ten, so the count
  // stops at the four there are. With 9 nothing can be bought: the text is still set to 0, but the
  // badge is hidden.
  for (const Case c : {Case{25, 2}, Case{100, 4}, Case{9, 0}}) {
    SCOPED_TRACE(c.tokens);
    NetworkPrefs::SetInt("tokensCount", c.tokens);
    window.UpdateCanBuySchemesCount();
    EXPECT_EQ(Text(badges, "text"), std::to_string(c.shown));
    EXPECT_EQ(badges.shown(), c.shown > 0);
  }
}

TEST_F(SchemesWindowTest, ExactlyTheTenTokensBuyAnOpenSchemeOnceAndNineShowTheTip) {
  engine::AudioManager& audio = engine::AudioManager::Get();
  audio.AddItem({.name = "itemBuy", .clipLength = 0.4f});
  auto backend = std::make_unique<engine::NullAudioBackend>();
  // The raw pointer is taken before the move, since the local unique_ptr is empty afterwards and
  // the audio manager owns the backend.
  engine::NullAudioBackend* sounds = backend.get();
  audio.SetBackend(std::move(backend));
  TokensChanges changes;
  // The count is still 1 at the end although the tokens are written three times below, so a plain
  // write to the store does not raise this event; a completed purchase does.
  core::GlobalEventManager::Get().GetEvent<core::TokensChangeEvent>().Subscribe(&changes, &TokensChanges::On);
  TalantController::OpenScheme("SwRerolls");
  TalantController::OpenScheme("SwSkin");
  auto& window = Open({Talant("SwRerolls"), Talant("SwSkin"), Talant("SwCrit")}, {});
  SchemeUIController* closed = Cell(window, 0, "SwCrit");
  SchemeUIController* rerolls = Cell(window, 0, "SwRerolls");
  SchemeUIController* skin = Cell(window, 0, "SwSkin");
  ASSERT_TRUE(closed && rerolls && skin);

  // Ten tokens would cover the price, so the refusal comes from the closed state. The tip about
  // missing tokens has to stay away as well, since tokens are not what is lacking.
  NetworkPrefs::SetInt("tokensCount", 10);
  closed->TryApplyTalent();
  EXPECT_EQ(NetworkPrefs::GetInt("tokensCount"), 10) << "a closed cell sells nothing";
  EXPECT_FALSE(closed->notEnoughShown());

  rerolls->TryApplyTalent();
  EXPECT_EQ(NetworkPrefs::GetInt("tokensCount"), 0);
  EXPECT_EQ(TalantController::GetTalantValue("SwRerolls"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("HeroRerollsCount"), 2) << "the perk applied";
  EXPECT_EQ(rerolls->GetState(), State::purchased);
  EXPECT_EQ(Alpha(*rerolls, "checkMark"), 1.0f);
  EXPECT_FALSE(rerolls->transform().Find("price")->gameObject().activeSelf());
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(sounds->started(), std::vector<std::string>{"itemBuy"});

  // The balance is now twice the price, so a second try cannot fail for lack of tokens: it is
  // refused because the cell is bought already.
  NetworkPrefs::SetInt("tokensCount", 20);
  rerolls->TryApplyTalent();
  EXPECT_EQ(NetworkPrefs::GetInt("tokensCount"), 20) << "bought once";

  // One token short. The try shows the tip and leaves balance, level and state as they were, and
  // the event count and the list of sounds stay at the one earlier purchase.
  NetworkPrefs::SetInt("tokensCount", 9);
  skin->TryApplyTalent();
  EXPECT_TRUE(skin->notEnoughShown());
  EXPECT_EQ(NetworkPrefs::GetInt("tokensCount"), 9);
  EXPECT_EQ(TalantController::GetTalantValue("SwSkin"), 0);
  EXPECT_EQ(skin->GetState(), State::open);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(sounds->started().size(), 1u);
  core::GlobalEventManager::Get().GetEvent<core::TokensChangeEvent>().Unsubscribe(&changes, &TokensChanges::On);
}

TEST_F(SchemesWindowTest, ABoughtCellMovesToTheFrontOnceTheSortWaitIsOverAndTheCounterDropsAtOnce) {
  for (const char* scheme : {"SwSkin", "SwCrit", "SwBerserk"}) TalantController::OpenScheme(scheme);
  // Map order: closed, then three open.
  auto& window = Open({Talant("SwRerolls"), Talant("SwSkin"), Talant("SwCrit"), Talant("SwBerserk")}, {});
  window.Show();
  heroes::SchemesUIController& grid = *window.window(0);
  // Reads the order of the grid's own list anew on each call. The sibling index checked beside it
  // is the place in the scene, a second record of the same order that has to move along with the
  // list.
  const auto order = [&] {
    std::vector<std::string> names;
    for (const SchemeUIController* cell : grid.schemeCards()) names.push_back(cell->talantDefinition()->name);
    return names;
  };
  EXPECT_EQ(order(), (std::vector<std::string>{"SwSkin", "SwCrit", "SwBerserk", "SwRerolls"}));
  SchemeUIController* crit = Cell(window, 0, "SwCrit");
  EXPECT_EQ(crit->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(Text(window, "frame/tabs/schemesTab/counter/Text"), "3");

  NetworkPrefs::SetInt("tokensCount", 30);
  crit->TryApplyTalent();
  EXPECT_EQ(Text(window, "frame/tabs/schemesTab/counter/Text"), "2") << "at once";
  // The first run ends 0.05 before the sort delay is over and the second 0.05 after it, which pins
  // the move to that narrow span. The counter above has already changed by then.
  world.RunFor(heroes::SchemesUIController::kSortDelay - 0.05);
  EXPECT_EQ(crit->transform().GetSiblingIndex(), 1) << "not yet";
  world.RunFor(0.1);
  // The open cells keep their order among themselves.
  EXPECT_EQ(order(), (std::vector<std::string>{"SwCrit", "SwSkin", "SwBerserk", "SwRerolls"}));
  EXPECT_EQ(crit->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(grid.transform().Find("content")->GetChild(1).gameObject().GetComponent<SchemeUIController>(), Cell(window, 0, "SwSkin"));
  // The pad holds its own list of cells, so the sort has to reach it too, or the d-pad would step
  // through the old places.
  const auto& pad = window.gamepadController()->schemes();
  ASSERT_EQ(pad.size(), 4u);
  EXPECT_EQ(pad.front().get(), crit) << "the pad walks the new order";
}

TEST_F(SchemesWindowTest, ShowOpensTheFirstTabAndSeesTheNewSchemesThenHideClosesAfterItsAnimation) {
  TalantController::OpenScheme("TalentVampirism");
  TalantController::OpenTome("TalentThorns");
  auto& window = testing_support::InstantiatePanel<heroes::SchemesPanelController>("SchemesWindow");
  heroes::FreePointsUIController& badge = Badge();
  // This window was given no talents, so its grids fill themselves from the shipped effects. The
  // badge is attached before the world runs and then shows the two new entries with no further
  // call.
  window.set_freePointsUIController(&badge);
  world.RunFor(0.05);
  // The shipped effects' scheme and tome, each on its tab.
  ASSERT_EQ(window.window(0)->schemeCards().size(), 1u);
  ASSERT_EQ(window.window(1)->schemeCards().size(), 1u);
  EXPECT_EQ(window.window(1)->schemeCards().front()->talantDefinition(), Talant("TalentThorns"));
  EXPECT_TRUE(badge.shown()) << "two new";
  EXPECT_EQ(Text(badge, "text"), "2");
  EXPECT_FALSE(window.shown());

  testing_support::LogLines log;
  window.Show();
  window.tab(1)->Select();
  EXPECT_TRUE(window.window(1)->shown());
  EXPECT_FALSE(window.window(0)->shown());
  // Hide clears the animator's flag at once but leaves the window shown for kHideTime, so the
  // closing animation has something to play on. The tab is deselected by the end of that wait.
  window.Hide();
  EXPECT_FALSE(window.animator()->GetBool("isShow"));
  EXPECT_TRUE(window.shown()) << "while it animates";
  world.RunFor(heroes::SchemesPanelController::kHideTime + 0.05);
  EXPECT_FALSE(window.shown());
  EXPECT_FALSE(window.tab(1)->isSelected());

  TalantController::OpenScheme("SwRerolls");
  window.ShowNewSchemesCount();
  EXPECT_TRUE(badge.shown());
  window.Show();
  EXPECT_TRUE(log.Has("Show scheme panel"));
  EXPECT_TRUE(window.shown());
  EXPECT_TRUE(window.animator()->GetBool("isShow"));
  EXPECT_TRUE(window.tab(0)->isSelected());
  EXPECT_FALSE(window.tab(1)->isSelected());
  EXPECT_TRUE(window.window(0)->shown());
  EXPECT_FALSE(window.window(1)->shown());
  EXPECT_EQ(engine::DeviceSettings::GetInt(TalantController::kNewSchemesCountKey), 0);
  EXPECT_FALSE(badge.shown());

  // Opened again while it closes: it stays up.
  window.Hide();
  // Show comes halfway through the closing, and the run after it brings the time since Hide to one
  // and a half kHideTime. A close still pending from that Hide would have struck by then, so Show
  // has to make it void.
  world.RunFor(heroes::SchemesPanelController::kHideTime / 2);
  window.Show();
  world.RunFor(heroes::SchemesPanelController::kHideTime);
  EXPECT_TRUE(window.shown());
}

// The tooltip of each state: a closed cell names its grid's closed term; an open scheme the
// opening words and its perk's name in quotes; an open tome and a bought cell the perk's
// description.
TEST_F(SchemesWindowTest, EachStateTellsItsOwnTooltip) {
  TalantController::OpenScheme("SwRerolls");
  TalantController::OpenScheme("SwSkin");
  TalantController::SetTalantValue("SwSkin", 1);
  TalantController::OpenTome("SwBerserk");
  auto& window = Open({Talant("SwRerolls"), Talant("SwSkin"), Talant("SwCrit")}, {Talant("SwBerserk"), Talant("TalentThorns")});
  const std::string opening = engine::Localization::Translate("tkSchemeOpenDescription");
  const std::string rerolls = engine::Localization::Translate("tkPerkExtraRerolls");
  ASSERT_NE(opening, "tkSchemeOpenDescription");
  struct Case {
    int grid;
    const char* talant;
    State state;
    std::string header, body;
  };
  // The body of an open scheme is finished text, joined from the translated opening and the perk's
  // name, even though the tooltip's getter speaks of a key. The other bodies here are keys or
  // empty.
  for (const Case& c : {Case{0, "SwRerolls", State::open, "tkPerkExtraRerolls", opening + " \"" + rerolls + "\""},
                        Case{0, "SwSkin", State::purchased, "tkPerkThickSkin", "tkPerkThickSkinDescription"},
                        Case{0, "SwCrit", State::close, "tkClosedScheme", ""},
                        Case{1, "SwBerserk", State::open, "tkPerkBerserk", "tkPerkBerserkDescription"},
                        Case{1, "TalentThorns", State::close, "tkClosedTome", ""}}) {
    SCOPED_TRACE(c.talant);
    SchemeUIController* cell = Cell(window, c.grid, c.talant);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetState(), c.state);
    EXPECT_EQ(cell->tooltip()->headerLocalizationKey(), c.header);
    EXPECT_EQ(cell->tooltip()->tooltipLocalizationKey(), c.body);
    EXPECT_EQ(cell->transform().Find("blockImage")->gameObject().GetComponent<engine::Image>()->enabled(), c.state == State::close);
    EXPECT_EQ(cell->transform().Find("price")->gameObject().activeSelf(), c.state == State::open);
  }
  // The opening words are built in code: a new language builds them again.
  engine::Localization::SetCurrentLanguage("German");
  core::GlobalEventManager::Get().GetEvent<ui::OnLanguageChangeEvent>().Publish();
  const std::string german = engine::Localization::Translate("tkSchemeOpenDescription") + " \"" +
                             engine::Localization::Translate("tkPerkExtraRerolls") + "\"";
  // Makes sure the German text differs from the first one, or the last check would also pass on a
  // tooltip that was not rebuilt.
  EXPECT_NE(german, opening + " \"" + rerolls + "\"");
  EXPECT_EQ(Cell(window, 0, "SwRerolls")->tooltip()->tooltipLocalizationKey(), german);
}

TEST_F(SchemesWindowTest, ThePadSelectsTheTabItIsGivenAndWrapsOverTheCells) {
  for (const char* scheme : {"SwRerolls", "SwSkin", "SwCrit"}) TalantController::OpenScheme(scheme);
  auto& window = Open({Talant("SwRerolls"), Talant("SwSkin"), Talant("SwCrit")}, {Talant("SwBerserk")});
  ui::SchemesGamepadController& pad = *window.gamepadController();
  window.Show();
  EXPECT_EQ(pad.curTubNum(), 0);
  pad.SelectTab(1);
  EXPECT_EQ(pad.curTubNum(), 1);
  EXPECT_TRUE(window.tab(1)->isSelected());
  EXPECT_TRUE(window.window(1)->shown());
  EXPECT_FALSE(window.window(0)->shown());
  // SwBerserk was not opened in this test, yet its cell is listed: the pad walks closed cells too,
  // and its list follows the selected tab.
  ASSERT_EQ(pad.schemes().size(), 1u) << "the tomes' cells";
  pad.SelectTab(7);
  EXPECT_EQ(pad.curTubNum(), 1) << "no such tab";
  pad.SelectTab(0);
  EXPECT_EQ(pad.curTubNum(), 0);
  EXPECT_TRUE(window.tab(0)->isSelected());
  ASSERT_EQ(pad.schemes().size(), 3u);

  const auto selected = [&] {
    std::vector<bool> lit;
    for (const auto& cell : pad.schemes()) lit.push_back(cell->selected());
    return lit;
  };
  // The option number may be set outside the list, and SelectOption brings it back in. With three
  // cells, -1 becomes 2, the last one, and 3 becomes 0. The cell lit before goes dark, so one is
  // lit at a time.
  pad.set_optionNum(-1);
  pad.SelectOption();
  EXPECT_EQ(pad.optionNum(), 2);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(pad.schemes()[2]->tooltip()->isTooltipShown());
  pad.set_optionNum(3);
  pad.SelectOption();
  EXPECT_EQ(pad.optionNum(), 0);
  EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));

  NetworkPrefs::SetInt("tokensCount", 10);
  SchemeUIController* first = pad.schemes()[0].get();
  pad.ApplyCurrentOption();
  EXPECT_EQ(first->GetState(), State::purchased);
  pad.Deactivate();
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(first->tooltip()->isTooltipShown());
}

// With a pad connected the window takes it as it shows: the d-pad steps the cells (not while the
// game menu is open), a shoulder changes the tab, south buys; closing gives it back.
TEST_F(SchemesWindowTest, AConnectedPadStepsTheCellsChangesTheTabAndBuys) {
  // The actions, the window manager and the connected pad are all in place before the window
  // shows, because it is while showing that the window takes the pad.
  ui::PadActions::Register();
  engine::GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  engine::InputState& input = engine::InputState::Get();
  input.SetGamepadConnected(true);
  for (const char* scheme : {"SwRerolls", "SwSkin"}) TalantController::OpenScheme(scheme);
  TalantController::OpenTome("SwBerserk");
  auto& window = Open({Talant("SwRerolls"), Talant("SwSkin")}, {Talant("SwBerserk")});
  ui::SchemesGamepadController& pad = *window.gamepadController();
  // The button is down for one step and up for the next, so a second press of the same button, as
  // with DpadRight below, is seen as a new one.
  const auto press = [&](engine::GamepadButton button) {
    input.SetGamepadButton(button, true);
    world.Step();
    input.SetGamepadButton(button, false);
    world.Step();
  };
  window.Show();
  world.RunFor(0.05);
  ASSERT_TRUE(pad.IsActive());
  EXPECT_TRUE(pad.schemes()[0]->selected());
  const engine::CanvasGroup& hint = *pad.gameObject().GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(hint.alpha(), 1.0f);
  // With the menu open the step to the right is swallowed and cell 0 stays lit. After it closes,
  // the same press lights cell 1. Had the first press been kept for later, the two steps would
  // have wrapped round the two cells to 0.
  bool menuOpen = true;
  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(menuOpen);
  press(engine::GamepadButton::DpadRight);
  EXPECT_TRUE(pad.schemes()[0]->selected()) << "the game menu has the pad";
  menuOpen = false;
  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(menuOpen);
  press(engine::GamepadButton::DpadRight);
  EXPECT_FALSE(pad.schemes()[0]->selected());
  EXPECT_TRUE(pad.schemes()[1]->selected());
  press(engine::GamepadButton::RightShoulder);
  EXPECT_EQ(pad.curTubNum(), 1);
  EXPECT_TRUE(window.window(1)->shown());
  NetworkPrefs::SetInt("tokensCount", 10);
  press(engine::GamepadButton::South);
  EXPECT_EQ(TalantController::GetTalantValue("SwBerserk"), 1);
  window.Hide();
  // The pad is given back within the Hide call itself, with no wait for the animation that keeps
  // the window shown.
  EXPECT_FALSE(pad.IsActive());
  EXPECT_EQ(hint.alpha(), 0.0f);
}

// An effect opening a talent the map lacks leaves it out; a stored level above the talent's top
// counts as bought and sells nothing.
TEST_F(SchemesWindowTest, BadNamesAndLevelsAreLeftOutOrTakenAsBought) {
  const engine::Json doc = {{"talants", engine::Json::array({{{"name", "TalentThorns"}, {"perk", "Thorns"}, {"maxCount", 1}}})}};
  const core::TalantMap withoutScheme = core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
  testing_support::LogLines log;
  EXPECT_TRUE(heroes::TalantsOfKind(withoutScheme, heroes::TalantKind::scheme).empty());
  EXPECT_TRUE(log.Has("\"TalentVampirism\""));
  ASSERT_EQ(heroes::TalantsOfKind(withoutScheme, heroes::TalantKind::tome).size(), 1u);

  TalantController::OpenScheme("SwRerolls");
  // The top is 1, so 5 lies above it. The scheme was opened too, so if the level were not taken as
  // bought, the cell would count as open and take the ten tokens below.
  TalantController::SetTalantValue("SwRerolls", 5);
  auto& window = Open({Talant("SwRerolls")}, {});
  SchemeUIController* cell = Cell(window, 0, "SwRerolls");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetState(), State::purchased);
  EXPECT_EQ(window.window(0)->GetOpenSchemesCount(), 0);
  NetworkPrefs::SetInt("tokensCount", 10);
  cell->TryApplyTalent();
  EXPECT_EQ(NetworkPrefs::GetInt("tokensCount"), 10);
}

}  // namespace
