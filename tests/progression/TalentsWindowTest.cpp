/*
 * Covers the talents window and what surrounds it: cells that learn levels for free points, their
 * pips and tooltips, the badges, the gamepad's highlight and the panel that reveals a chosen
 * talent. The fixture starts a controller on a loaded store with a four-talent map; tests write
 * levels and points, instantiate the panel they need and then click a cell or publish an event. A
 * cell's click changes the level and the points in the controller and announces the purchase, and
 * the window's counts follow. Timed behaviour is checked by running the world to just before and
 * just after the moment concerned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/FreeTalantsViewer.h"
#include "src/heroes/talents/TalantItemController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/heroes/talents/TalentSlot.h"
#include "src/heroes/talents/TalentsSlotsController.h"
#include "src/hud/RandomPerkPanel.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "src/ui/gamepad/TalentsWindowGamepadController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using heroes::TalantController;

// ExtraRerolls writes "HeroRerollsCount" 2 when applied; ThickSkin describes 50 health a level.
core::TalantMap TalentsWindowMap() {
  // The order of the entries is the order of the window's cells, and tests pick cells by that
  // index: 0 TwRerolls, 1 TwHealth, 2 TwCrit, 3 TwScheme.
  const engine::Json doc = {{"talants", engine::Json::array({
                                            {{"name", "TwRerolls"}, {"perk", "ExtraRerolls"}, {"maxCount", 2}, {"openIcon", "TwRerollsOpen"}},
                                            {{"name", "TwHealth"}, {"perk", "ThickSkin"}, {"maxCount", 5}, {"openIcon", "TwHealthOpen"}},
                                            {{"name", "TwCrit"}, {"perk", "CriticalEye"}, {"maxCount", 3}, {"openIcon", "TwCritOpen"}},
                                            {{"name", "TwScheme"}, {"perk", "ExtraRerolls"}, {"maxCount", 1}, {"openIcon", "TwSchemeOpen"}},
                                        })}};
  return core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
}

struct TalentsWindow : ::testing::Test {
  // The frame length can be chosen by a derived fixture, because the world is built with it and
  // tests of short waits need finer steps than 1/60 s.
  explicit TalentsWindow(float frameDelta = 1.0f / 60.0f) : world(1, frameDelta) {}
  void SetUp() override {
    testing_support::LoadStore("a", {{"GuildLevel", 1}});
    store = &engine::GameObject::Create("Controllers").AddComponent<TalantController>();
    store->set_talantMap(map);
    world.RunFor(0.05);
  }
  const core::TalantDefinition& Talant(const char* name) const { return *map.Find(name); }
  // Init gives the cell its talent, so levels, points and the guild level that decide its first
  // look must be set before this call.
  heroes::TalantItemController& Cell(const core::TalantDefinition& talant) {
    auto& cell = testing_support::InstantiatePanel<heroes::TalantItemController>("TalantItem");
    cell.Init(talant);
    return cell;
  }
  // Writes the points in both places. The controller keeps its own number beside the stored one,
  // and setting just one of them would let a purchase and the display start from different values.
  void SetPoints(int points) {
    NetworkPrefs::SetInt(TalantController::kPointsKey, points);
    store->set_FreePoints(points);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::TalantMap map = TalentsWindowMap();
  TalantController* store = nullptr;
};

// Counts the announcements of a purchase, so that a click that learns nothing, or one announced
// twice, shows up in the number.
struct BoughtCount {
  int count = 0;
  void On(const core::TalantDefinition* const&) { ++count; }
};

// Counts the analytics calls for one talent only. The event's name is matched with the blank at
// its end, and a call without the talant parameter reads as an empty name and is passed over.
std::size_t LearnedReports(const std::string& talant) {
  std::size_t count = 0;
  for (const auto& call : services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "TalantLearned ")) {
    if (call.params.value("talant", "") == talant) ++count;
  }
  return count;
}

// The store's order: the level, the point, the announcement, then the perk. Every click is
// reported, also those that learn nothing.
TEST_F(TalentsWindow, TheLastLevelTakesTheLastPointAndAnnouncesItOnce) {
  auto& cell = Cell(Talant("TwRerolls"));
  BoughtCount bought;
  core::GlobalEventManager::Get().GetEvent<core::TalantHasBoughtEvent>().Subscribe(&bought, &BoughtCount::On);

  // The first of three clicks. It finds no point and changes no level, yet it is one of the three
  // reports counted at the end.
  cell.SetSelected();
  EXPECT_TRUE(cell.notEnoughPointsShown()) << "no free point";
  EXPECT_EQ(TalantController::GetTalantValue("TwRerolls"), 0);
  world.RunFor(1.6);
  EXPECT_FALSE(cell.notEnoughPointsShown()) << "its animation's end hides it";

  // One level and one point short of the end, so that this single click reaches the last level and
  // zero points together.
  TalantController::SetTalantValue("TwRerolls", 1);
  SetPoints(1);
  cell.SetSelected();
  EXPECT_EQ(TalantController::GetTalantValue("TwRerolls"), 2);
  EXPECT_EQ(store->FreePoints(), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 0);
  EXPECT_EQ(bought.count, 1);
  // The value is written by the perk and not by the cell, so finding it shows that learning went
  // through to the perk.
  EXPECT_EQ(NetworkPrefs::GetInt("HeroRerollsCount"), 2) << "the perk applied";
  EXPECT_EQ(cell.transform().Find("level")->gameObject().GetComponent<engine::Text>()->text(), "2/2");

  // Points are given again, so that the full talent is the one reason for the refusal. That is
  // also why the notice about missing points must stay hidden.
  SetPoints(3);
  cell.SetSelected();
  EXPECT_EQ(TalantController::GetTalantValue("TwRerolls"), 2) << "the last level stays";
  EXPECT_EQ(store->FreePoints(), 3);
  EXPECT_EQ(bought.count, 1);
  EXPECT_FALSE(cell.notEnoughPointsShown());
  EXPECT_EQ(LearnedReports("TwRerolls"), 3u);
}

// The pips of a cell: one a level, the learned ones lit, and the cell's click not theirs.
TEST_F(TalentsWindow, ACellsPipsLightItsLearnedLevels) {
  TalantController::SetTalantValue("TwHealth", 2);
  auto& cell = Cell(Talant("TwHealth"));
  // Held by reference, so that later reads see the cell's present pips; a second set made by the
  // update would show as a size above 5.
  const auto& pips = cell.transform().Find("slots")->gameObject().GetComponent<heroes::TalentsSlotsController>()->slots();
  ASSERT_EQ(pips.size(), 5u);
  // Reads the pips from first to last, so that the comparison also checks that they light from the
  // left without gaps.
  const auto lit = [&] {
    std::vector<bool> on;
    for (const auto& pip : pips) on.push_back(pip->highlighted());
    return on;
  };
  EXPECT_EQ(lit(), (std::vector<bool>{true, true, false, false, false}));
  SetPoints(1);
  cell.SetSelected();
  EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(pips.size(), 5u) << "made once";
  // A pip that took the pointer would cover part of the cell, and clicks there would not reach it.
  EXPECT_FALSE(pips[0]->gameObject().GetComponent<engine::Image>()->raycastTarget());
}

// What a closed cell's tooltip adds after its header, in the current language; a click learns
// nothing. Blockers each get their line, learned or not.
TEST_F(TalentsWindow, AClosedCellSaysWhyAndIgnoresItsClick) {
  // The two reasons for a closed cell are kept apart: TwHigh fails only by guild level (5 needed,
  // 3 held), TwBlocked only by its blockers. TwFirst is learned and TwSecond is not, yet both
  // lines are expected.
  const engine::Json doc = {{"talants", engine::Json::array({
      {{"name", "TwHigh"}, {"perk", "ThickSkin"}, {"maxCount", 2}, {"needLevel", 5}, {"openIcon", "TwHighOpen"}, {"closeIcon", "TwHighClosed"}},
      {{"name", "TwFirst"}, {"perk", "CriticalEye"}, {"maxCount", 1}},
      {{"name", "TwSecond"}, {"perk", "SharpBlades"}, {"maxCount", 1}},
      {{"name", "TwBlocked"}, {"perk", "Berserk"}, {"maxCount", 1}, {"openIcon", "TwBlockedOpen"}, {"closeIcon", "TwBlockedClosed"},
       {"blockedBy", {"TwFirst", "TwSecond"}}},
  })}};
  const core::TalantMap closed = core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
  NetworkPrefs::SetInt("GuildLevel", 3);
  TalantController::SetTalantValue("TwFirst", 1);
  // Expected names go through the same translation as the cell's text, so the comparison does not
  // depend on the current language's wording of them.
  const auto name = [&](const char* talant) { return engine::Localization::Translate(closed.Find(talant)->GetTalentLocKey()); };
  struct Case {
    const char* talant;
    const char* closedIcon;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"TwHigh", "TwHighClosed", {"<color=#aa0000>Needs guild level: 5</color>", "<color=#B09113FF>Current guild level: 3</color>"}},
      {"TwBlocked", "TwBlockedClosed",
       {"<color=#aa0000>Learn first: " + name("TwFirst") + "</color>", "<color=#aa0000>Learn first: " + name("TwSecond") + "</color>"}},
  };
  // Points are at hand, so a click that learns nothing is refused for the closed cell and not for
  // want of points.
  SetPoints(2);
  BoughtCount bought;
  core::GlobalEventManager::Get().GetEvent<core::TalantHasBoughtEvent>().Subscribe(&bought, &BoughtCount::On);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.talant);
    auto& cell = Cell(*closed.Find(c.talant));
    EXPECT_EQ(cell.additionalLines(), c.lines);
    EXPECT_EQ(cell.transform().Find("icon")->gameObject().GetComponent<engine::Image>()->sprite(), c.closedIcon);
    EXPECT_TRUE(cell.tooltip()->tooltipLocalizationKey().empty()) << "the lines say it instead";
    EXPECT_FALSE(cell.tooltip()->headerLocalizationKey().empty());
    cell.SetSelected();
    EXPECT_EQ(TalantController::GetTalantValue(c.talant), 0);
    EXPECT_EQ(store->FreePoints(), 2);
    EXPECT_EQ(bought.count, 0);
    EXPECT_EQ(LearnedReports(c.talant), 0u) << "the click never reaches the purchase";
  }
}

// The lines hold translated text: a language change builds them again in the new language.
TEST_F(TalentsWindow, AClosedCellsLinesFollowTheLanguage) {
  const engine::Json doc = {{"talants", engine::Json::array({{{"name", "TwHigh"}, {"perk", "ThickSkin"}, {"maxCount", 2}, {"needLevel", 5}}})}};
  const core::TalantMap high = core::TalantMap::FromData(engine::DataReader(doc, "talants.json"));
  NetworkPrefs::SetInt("GuildLevel", 3);
  // Built in the language current at the start, so the first lines are not the Russian ones
  // expected below.
  auto& cell = Cell(high.talants.front());
  engine::Localization::SetCurrentLanguage("Russian");
  // Changing the language alone does not touch text already built; this event is what makes the
  // cell build its lines again.
  core::GlobalEventManager::Get().GetEvent<ui::OnLanguageChangeEvent>().Publish();
  // A copy, taken while Russian is set. The language is put back before the first assertion,
  // because a failed ASSERT leaves the test at once and would leave Russian to the tests that
  // follow.
  const std::vector<std::string> russian = cell.additionalLines();
  engine::Localization::SetCurrentLanguage("English");
  ASSERT_EQ(russian.size(), 2u);
  EXPECT_EQ(russian[0], "<color=#aa0000>Нужен уровень гильдии: 5</color>");
  EXPECT_EQ(russian[1], "<color=#B09113FF>Текущий уровень гильдии: 3</color>");
}

// The badge counts the levels that can be learned now: the smaller of the points and the levels
// left; a full tree hides it whatever the points. The opener's badge replaces the window's own.
TEST_F(TalentsWindow, TheBadgeCountsWhatThePointsCanLearnNow) {
  auto& window = testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
  auto& badges = testing_support::InstantiatePanel<heroes::FreeTalantsViewer>("TalentsTabBadges");
  auto* badge = badges.transform().Find("newSchemes")->gameObject().GetComponent<heroes::FreePointsUIController>();
  // From here on the window writes its count to the badge beside the tab, which is the one read
  // below.
  window.set_freePointsUI(badge);
  ASSERT_EQ(window.talents().size(), map.talants.size()) << "no talent of this map is a scheme or a tome";
  struct Case {
    int points;
    bool full;
    int badge;  // 0: hidden
    bool canBuy;
  };
  // Five levels left: TwHealth 3 of 5, TwCrit 0 of 3.
  for (const Case& c : {Case{3, false, 3, true}, Case{7, false, 5, true}, Case{0, false, 0, false}, Case{7, true, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.points << (c.full ? " full" : ""));
    TalantController::SetTalantValue("TwRerolls", 2);
    TalantController::SetTalantValue("TwHealth", c.full ? 5 : 3);
    TalantController::SetTalantValue("TwCrit", c.full ? 3 : 0);
    TalantController::SetTalantValue("TwScheme", 1);
    SetPoints(c.points);
    // Levels and points were set directly and not through a cell, so the window is told to count
    // again.
    window.UpdateFreePointsUI();
    EXPECT_EQ(window.GetNotBoughtTalentsSlotsCount(), c.full ? 0 : 5);
    EXPECT_EQ(window.GetCanBoughtTalentsCount(), c.badge);
    EXPECT_EQ(badge->shown(), c.badge > 0);
    // The text is read only while the badge shows; what a hidden one holds is of no interest.
    if (c.badge > 0) {
      EXPECT_EQ(badge->transform().Find("text")->gameObject().GetComponent<engine::Text>()->text(), std::to_string(c.badge));
    }
    EXPECT_EQ(window.CanBuyTalents(), c.canBuy);
    EXPECT_EQ(window.IsAllTalentsBought(), c.full);
  }
  // A level learned in a cell counts at once: 3 points, 3 levels left, then 2 and 2.
  TalantController::SetTalantValue("TwHealth", 3);
  TalantController::SetTalantValue("TwCrit", 2);
  SetPoints(3);
  // Cell 2 is TwCrit, raised from 2 to 3. That takes one point and one of the levels left, and the
  // badge follows without a call to UpdateFreePointsUI.
  window.talents()[2]->SetSelected();
  EXPECT_EQ(badge->transform().Find("text")->gameObject().GetComponent<engine::Text>()->text(), "2");
  EXPECT_EQ(window.transform().Find("frame/currPoints")->gameObject().GetComponent<engine::Text>()->text(), "2");
}

// Shown at once; hidden 0.4 s after Hide, letting the pad go; a Show within those 0.4 s keeps it.
TEST_F(TalentsWindow, HideClosesAfterItsAnimationUnlessShownAgain) {
  auto& window = testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
  auto* group = window.GetComponent<engine::CanvasGroup>();
  ui::TalentsWindowGamepadController* pad = window.gamepadController();
  ASSERT_NE(pad, nullptr);
  EXPECT_FALSE(window.shown());
  EXPECT_FALSE(group->blocksRaycasts());
  window.Show();
  EXPECT_TRUE(window.shown());
  EXPECT_TRUE(group->shown() && group->blocksRaycasts());
  // The pad is made active first, so that its being inactive after the close is the window's
  // doing. It needs a moment before it counts as active.
  pad->Activate();
  world.RunFor(0.05);
  ASSERT_TRUE(pad->IsActive());

  window.Hide();
  // The window reports itself hidden at once, while its group stays usable until the animation
  // ends; the two must not be taken for the same state.
  EXPECT_FALSE(window.shown());
  world.RunFor(0.3);
  EXPECT_TRUE(group->interactable()) << "still closing";
  EXPECT_TRUE(pad->IsActive());
  // 0.3 + 0.15 = 0.45 s after Hide, just past the 0.4 s of the animation, where the check before
  // it stood just short of them.
  world.RunFor(0.15);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
  EXPECT_FALSE(pad->IsActive());

  window.Show();
  window.Hide();
  // Shown again halfway, at 0.2 s. The run of 0.5 s passes the moment at which the first Hide
  // would have closed the window, so a close still pending would be caught.
  world.RunFor(0.2);
  window.Show();
  world.RunFor(0.5);
  EXPECT_TRUE(window.shown());
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
}

// A click marks its cell and clears the others' marks; the pointer lights a cell while over it.
TEST_F(TalentsWindow, TheClickedCellIsMarkedAndThePointerLightsWhatItIsOver) {
  auto& window = testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
  heroes::TalantItemController& first = *window.talents()[0];
  heroes::TalantItemController& second = *window.talents()[1];
  // There are no free points here, so the clicks learn nothing; a cell is marked all the same.
  first.SetSelected();
  EXPECT_TRUE(first.selected());
  second.SetSelected();
  EXPECT_FALSE(first.selected());
  EXPECT_TRUE(second.selected());

  auto* pointer = first.transform().Find("selectingBg")->gameObject().GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(pointer->alpha(), 0.0f);
  // The argument says who lights the cell: false is the pointer, which shows selectingBg, and true
  // is the pad, which sets the separate state read by highlined.
  first.HighlineTalent(false);
  EXPECT_EQ(pointer->alpha(), 1.0f);
  EXPECT_FALSE(first.highlined()) << "the pad's frame is another";
  first.HighlineTalent(true);
  EXPECT_TRUE(first.highlined());
  // One call takes away both lights, whichever of the two set them.
  first.DeselectTalent();
  EXPECT_EQ(pointer->alpha(), 0.0f);
  EXPECT_FALSE(first.highlined());
}

// The pad: a frame after it comes, the start cell (or, past the cells, the first) is highlighted and
// its hint shows; it leaves them clear; the game menu being open keeps it away.
TEST_F(TalentsWindow, ThePadHighlightsTheStartCellAFrameLater) {
  auto& window = testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
  ui::TalentsWindowGamepadController& pad = *window.gamepadController();
  auto* hint = pad.transform().Find("GamepadTooltip")->gameObject().GetComponent<engine::CanvasGroup>();
  // One flag a cell in the window's order, so a comparison shows that the right cell is lit and
  // the others are not.
  const auto highlined = [&] {
    std::vector<bool> on;
    for (const auto& cell : window.talents()) on.push_back(cell->highlined());
    return on;
  };
  struct Case {
    int start;
    std::vector<bool> lit;
  };
  // Index 2 lies within the four cells and is used as it is; kStartTalentIndex lies past them here
  // and falls back to cell 0.
  for (const Case& c : {Case{2, {false, false, true, false}}, Case{ui::TalentsWindowGamepadController::kStartTalentIndex, {true, false, false, false}}}) {
    SCOPED_TRACE(c.start);
    pad.set_startTalentIndex(c.start);
    pad.Activate();
    // Checked before the world moves: Activate only starts the work, and code that needs the
    // highlight has to wait for it.
    EXPECT_EQ(highlined(), (std::vector<bool>(4, false))) << "not before the next frame";
    world.Step();
    world.Step();
    EXPECT_EQ(highlined(), c.lit);
    EXPECT_EQ(hint->alpha(), 1.0f);
    EXPECT_TRUE(pad.IsActive());
    // Leaving must clear the highlight and the hint, or the next case would begin with the former
    // cell still lit.
    pad.Deactivate();
    EXPECT_EQ(highlined(), (std::vector<bool>(4, false)));
    EXPECT_EQ(hint->alpha(), 0.0f);
    EXPECT_FALSE(pad.IsActive());
  }
  // The open menu is announced before Activate, which then has no effect however long the world
  // runs.
  core::GlobalEventManager::Get().GetEvent<core::GameMenuActiveEvent>().Publish(true);
  pad.Activate();
  world.RunFor(0.1);
  EXPECT_FALSE(pad.IsActive());
}

// Two different numbers are checked: the tab's viewer shows the stored points as they are, while
// the window limits them by the levels still to learn.
TEST_F(TalentsWindow, TheBadgeShowsTheStoredPointsAndTheScreenWhatCanBeLearned) {
  auto& viewer = testing_support::InstantiatePanel<heroes::FreeTalantsViewer>("TalentsTabBadges");
  world.RunFor(0.05);
  EXPECT_FALSE(viewer.shown());
  SetPoints(3);
  core::CardsEndLoadEventArgs args;
  // The viewer was made with no points and stayed hidden; the end of the cards' loading is the
  // moment at which it reads them again.
  core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
  EXPECT_TRUE(viewer.shown());
  EXPECT_EQ(viewer.transform().Find("counter/text")->gameObject().GetComponent<engine::Text>()->text(), "3");

  auto& window = testing_support::InstantiatePanel<heroes::TalantsPanelController>("TalentsWindow");
  EXPECT_EQ(window.talents().size(), map.talants.size()) << "no talent of this map is a scheme or a tome";
  world.RunFor(0.05);
  EXPECT_FALSE(window.shown()) << "until its tab is chosen";
  window.Show();
  EXPECT_TRUE(window.shown());
  // 3 points, 10 levels to learn: 3 can be learned now.
  EXPECT_EQ(window.GetCanBoughtTalentsCount(), 3);
}

// Steps of 0.01 s, so that the reveal's 0.03 s waits fall on frames.
struct TalentReveal : TalentsWindow {
  // With the default 1/60 s a wait of 0.03 s would end between two frames and the measured steps
  // would vary.
  TalentReveal() : TalentsWindow(0.01f) {}
};

TEST_F(TalentReveal, IconsRollEveryStepForTheSpinThenTheValuesComeAndContinueWaitsForThem) {
  auto& panel = testing_support::InstantiatePanel<hud::RandomPerkPanel>("RandomPerkPanel");
  // With this at 0 the rolls keep one even pace, which the equal distances measured below rely on.
  panel.set_slowCoef(0.0f);
  const auto text = [&](const char* path) { return panel.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text(); };
  const auto active = [&](const char* path) { return panel.transform().Find(path)->gameObject().activeSelf(); };
  struct Case {
    int level;
    bool arrow;
    std::string first, prev, next;
  };
  // The panel takes the stored level as the one before the gain. At 0 there is nothing to compare,
  // so it shows a single + 50; at 2 it shows 2 x 50 = 100, the arrow and 3 x 50 = 150.
  for (const Case& c : {Case{0, false, "+ 50", "", ""}, Case{2, true, "", "+ 100", "+ 150"}}) {
    SCOPED_TRACE(c.level);
    TalantController::SetTalantValue("TwHealth", c.level);
    core::GlobalEventManager::Get().GetEvent<core::TalentChooseEvent>().Publish(&Talant("TwHealth"));
    EXPECT_TRUE(panel.shown());
    std::vector<float> changes;
    // The first icon is already there when the event returns, so it is counted as the roll at time
    // 0.
    std::string last = panel.talentImage()->sprite();
    const float start = engine::Time::time();
    changes.push_back(0.0f);
    // Up to the last roll before the spin's end, which falls on the 3 s boundary.
    while (engine::Time::time() - start < 2.985f) {
      world.Step();
      // A roll is seen only as a changed sprite, so two equal icons in a row would be missed and
      // the count would fall short.
      if (panel.talentImage()->sprite() != last) {
        last = panel.talentImage()->sprite();
        changes.push_back(engine::Time::time() - start);
      }
      EXPECT_FALSE(panel.continueButton()->interactable());
    }
    ASSERT_EQ(changes.size(), 100u) << "one icon each 0.03 s of the 3 s";
    // The tolerance is a tenth of a frame, so a roll that comes one frame early or late fails.
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 0.03f, 0.001f) << i;
    // About 3.9 s after the announcement the spin is over and the chosen icon and its description
    // stand, but the values do not. The further 0.15 s carries the time past 4 s, where they
    // appear and the button opens.
    world.RunFor(0.9);
    EXPECT_EQ(panel.talentImage()->sprite(), "TwHealthOpen");
    EXPECT_FALSE(text("frame/description").empty());
    EXPECT_FALSE(panel.continueButton()->interactable()) << "not before the values";
    EXPECT_FALSE(active("frame/tapToContinue"));
    world.RunFor(0.15);
    EXPECT_TRUE(panel.continueButton()->interactable());
    EXPECT_TRUE(active("frame/tapToContinue"));
    EXPECT_EQ(active("frame/stats/arrow"), c.arrow);
    EXPECT_EQ(text("frame/stats/firstStat"), c.first);
    EXPECT_EQ(text("frame/stats/prevStat"), c.prev);
    EXPECT_EQ(text("frame/stats/nextStat"), c.next);
    // Closed before the next case, so that the panel being shown there is the new event's doing.
    panel.Hide();
  }
}

}  // namespace
