/*
 * Drives the atlas window through its panel, its grids of card views and its gamepad controller,
 * and checks what a player would see. The fixture builds the atlas, a canvas and the window; a
 * test then gives grids their databases with Setup, steps one frame and publishes the load event,
 * and only then do the views exist. Card states go through the atlas under the same key prefix
 * that Setup receives, which is how a view finds its state. The pad tests work on those same
 * views, selecting them by tab and card index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tooltip.h"
#include "src/core/data/Card.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/SpellCard.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/AtlasEvents.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/atlas/CardObjectController.h"
#include "src/heroes/atlas/CardsPanelController.h"
#include "src/items/SelectHeroEvents.h"
#include "src/perks/CardSelectController.h"
#include "src/ui/gamepad/AtlasWindowGamepadController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/widgets/TabController.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using heroes::AtlasPanelController;
using heroes::CardObjectController;
using heroes::CardsPanelController;
using State = core::CardState;

// Used for whichever grid a test fills, not just the spells one. SetState and Setup must agree on
// it, or a view would look up its state under another key.
constexpr const char* kPrefix = "spell_card_";

// The text keys derive from the name: "Open" gives the header "tkOpen" and the body
// "tkOpenDescription", which the expected values below spell out. An empty icon makes a card
// without a picture.
std::shared_ptr<core::SpellCard> MakeCard(const std::string& name, core::Rarity rarity = core::Rarity::regular,
                                          std::string icon = "SpellIcon", std::string extra = "") {
  auto card = std::make_shared<core::SpellCard>();
  card->name = name;
  card->rarity = rarity;
  card->icon = std::move(icon);
  card->cardName = "tk" + name;
  card->casrdDescription = "tk" + name + "Description";
  card->cardAdditionalDescription = std::move(extra);
  return card;
}

// Names run from Card0 upward, so a card's number is also its index in the grid.
core::CardsDataBase MakeCards(int count) {
  core::CardsDataBase db;
  for (int i = 0; i < count; ++i) db.cards.push_back(MakeCard("Card" + std::to_string(i)));
  return db;
}

// The atlas window over a screen-sized canvas, outside the hub: its grids wait for the atlas to
// load. Each test gives the grids it looks at their cards before the first frame.
struct AtlasWindow : ::testing::Test {
  // The atlas is created before the window, and no frame has run when this ends, so a test can
  // still set up its grids in time.
  AtlasWindow() {
    ui::PadActions::Register();
    testing_support::LoadStore("a", engine::Json::object());
    atlas = &engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    window = &testing_support::InstantiatePanel<AtlasPanelController>("AtlasWindow", &canvas.transform());
    pad = window->atlasWindowGamepadController();
  }
  CardsPanelController& Grid(int i) const { return *window->grids().at(static_cast<std::size_t>(i)).get(); }
  CardObjectController& View(int grid, int i) const { return *Grid(grid).curCards().at(static_cast<std::size_t>(i)).get(); }
  // Asks for both the selected flag and the visible frame, so a view with one but not the other
  // does not count as selected.
  bool PadSelected(int grid, int i) const {
    const CardObjectController& view = View(grid, i);
    return view.cardSelectController()->isSelected() && view.cardSelectController()->isFrameShown();
  }
  void SetState(const std::string& name, State state) const { atlas->SetCardState(kPrefix + name, static_cast<int>(state)); }
  // Stands in for a login by publishing the load event directly; the states are then whatever the
  // test has set on the atlas.
  static void CardsLoaded() {
    core::CardsEndLoadEventArgs args;
    core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(&args);
  }
  engine::CanvasGroup& Group() const { return *window->GetComponent<engine::CanvasGroup>(); }
  // Holds the button for one frame and releases it for another, so that two taps of the same
  // button in a row count as two presses.
  void Tap(engine::GamepadButton button) {
    engine::InputState::Get().SetGamepadButton(button, true);
    world.Step();
    engine::InputState::Get().SetGamepadButton(button, false);
    world.Step();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Collects this client's errors, so a test can compare the whole list and not just look for one
  // message.
  testing_support::LogRecord log{world.client(0)};
  heroes::AtlasController* atlas = nullptr;
  AtlasPanelController* window = nullptr;
  ui::AtlasWindowGamepadController* pad = nullptr;
};

TEST_F(AtlasWindow, ItOpensHiddenOnItsFirstTabWithAGridPerCardKind) {
  ASSERT_EQ(window->tabs().size(), 6u);
  ASSERT_EQ(window->grids().size(), 6u);
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(Group().alpha(), 0);
  EXPECT_FALSE(window->shown());
  // An alpha of 0 only makes a group invisible; without this flag off it would still catch the
  // clicks.
  EXPECT_FALSE(Group().blocksRaycasts()) << "the unseen tabs take the clicks meant for what lies under";
  EXPECT_FALSE(Group().interactable());
  for (int i = 0; i < 6; ++i) {
    const ui::TabController& tab = *window->tabs()[static_cast<std::size_t>(i)];
    EXPECT_EQ(tab.isTabActive(), i == 0) << i;
    EXPECT_EQ(tab.cardsPanelCanvasGr(), Grid(i).canvasGroup()) << "tabs and grids pair in order";
    EXPECT_EQ(Grid(i).canvasGroup()->alpha(), i == 0 ? 1 : 0) << i;
  }
}

// The first refresh makes a view per card, in order, each under its tab for the pad; later
// refreshes, by a load or an opened card, only update them.
TEST_F(AtlasWindow, AGridMakesItsViewsOnceAndLaterRefreshesUpdateThem) {
  core::CardsDataBase cards = MakeCards(3);
  // Setup comes before the first frame; the frame alone must not create views yet.
  Grid(3).Setup(cards, kPrefix);
  world.Step();
  EXPECT_TRUE(Grid(3).curCards().empty()) << "outside the hub it waits for the atlas";
  CardsLoaded();
  ASSERT_EQ(Grid(3).curCards().size(), 3u);
  std::vector<const CardObjectController*> first;
  for (int i = 0; i < 3; ++i) {
    // The addresses are kept to prove later that the very same views are still in use.
    first.push_back(&View(3, i));
    EXPECT_EQ(View(3, i).card(), cards.cards[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(View(3, i).tooltip().headerLocalizationKey(), "tkUnknownCard");
  }

  SetState("Card1", State::known);
  // Two refreshes follow, one for an opened card and one for a load. Either could add a second set
  // of views if the grid did not notice that it already has them.
  core::OpenCardsEventArgs opened;
  core::GlobalEventManager::Get().GetEvent<core::OpenCardsEvent>().Publish(&opened);
  CardsLoaded();
  world.Step();
  ASSERT_EQ(Grid(3).curCards().size(), 3u);
  std::vector<CardObjectController*> made;
  // Counts the views below the grid's object and not those in its own list, so a duplicate missing
  // from the list would still be found.
  Grid(3).gameObject().GetComponentsInChildren<CardObjectController>(made, true);
  EXPECT_EQ(made.size(), 3u) << "no second set of views";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(&View(3, i), first[static_cast<std::size_t>(i)]);
  // The header changed from the unknown text to the card's own, so the kept view was really
  // refreshed.
  EXPECT_EQ(View(3, 1).tooltip().headerLocalizationKey(), "tkCard1");

  // registered under the spells tab in the grid's order
  pad->set_tabIndex(3);
  pad->SelectCard(2);
  // Card 2 is selected and the other two are not, which also shows that the pad's order is the
  // grid's.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PadSelected(3, i), i == 2) << i;
}

TEST_F(AtlasWindow, EachCardShowsItsState) {
  // One card with its stored state, followed by what its tooltip, pictures and frames have to
  // show.
  struct Case {
    const char* name;
    std::shared_ptr<core::SpellCard> card;
    int state;
    const char* header;
    const char* body;
    std::vector<std::string> extra;
    bool closedPicture, marker, regularFrame, rareFrame, rare;
  };
  // A closed card hides its rarity as well: the rare one gets the regular frame and a tooltip that
  // is not rare. Open reveals the name and shows the marker, and known swaps the marker for the
  // description. An open card without an icon keeps the closed picture but otherwise looks open.
  // The extra text comes with a " " entry before it. State 5 falls outside 0 to 2 and is drawn as
  // closed.
  const std::vector<Case> cases = {
      {"closed", MakeCard("Closed"), 0, "tkUnknownCard", "", {}, true, false, true, false, false},
      {"closed rare", MakeCard("ClosedRare", core::Rarity::rare), 0, "tkUnknownCard", "", {}, true, false, true, false, false},
      {"open", MakeCard("Open"), 1, "tkOpen", "", {}, false, true, true, false, false},
      {"open rare", MakeCard("OpenRare", core::Rarity::rare), 1, "tkOpenRare", "", {}, false, true, false, true, true},
      {"open without icon", MakeCard("NoIcon", core::Rarity::regular, ""), 1, "tkNoIcon", "", {}, true, true, true, false, false},
      {"known", MakeCard("Known"), 2, "tkKnown", "tkKnownDescription", {}, false, false, true, false, false},
      {"known with more", MakeCard("More", core::Rarity::rare, "SpellIcon", "tkMoreExtra"), 2, "tkMore", "tkMoreDescription",
       {" ", "tkMoreExtra"}, false, false, false, true, true},
      {"stored out of range", MakeCard("Broken"), 5, "tkUnknownCard", "", {}, true, false, true, false, false},
  };
  core::CardsDataBase cards;
  for (const Case& c : cases) {
    cards.cards.push_back(c.card);
    // Set before the views are made, so their first refresh already finds the states.
    atlas->SetCardState(kPrefix + c.card->name, c.state);
  }
  Grid(3).Setup(cards, kPrefix);
  world.Step();
  CardsLoaded();
  // The loop below takes a view for each case by index, so a wrong count has to stop the test
  // here.
  ASSERT_EQ(Grid(3).curCards().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const CardObjectController& view = View(3, static_cast<int>(i));
    EXPECT_EQ(view.tooltip().headerLocalizationKey(), c.header);
    EXPECT_EQ(view.tooltip().tooltipLocalizationKey(), c.body);
    EXPECT_EQ(view.tooltip().additionallDescription(), c.extra);
    EXPECT_EQ(view.tooltip().isRare(), c.rare);
    EXPECT_EQ(view.isClosedShown(), c.closedPicture);
    // The icon and the closed picture exclude each other: exactly one of them is active.
    EXPECT_EQ(view.icon()->gameObject().activeSelf(), !c.closedPicture);
    EXPECT_EQ(view.isMarkerShown(), c.marker);
    EXPECT_EQ(view.isRegularFrameShown(), c.regularFrame);
    EXPECT_EQ(view.isRareFrameShown(), c.rareFrame);
  }
  // Comparing the full list shows that the broken state was logged once and that the other seven
  // cases logged nothing.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"CardObjectController: spell_card_Broken holds the state 5; shown closed"});
}

// Rows of 6: the first row scrolls to the top, the last but one and the last to the bottom, a
// row between to 1 - row / rows. An index past either end wraps round.
TEST_F(AtlasWindow, ThePadWrapsTheCardIndexAndScrollsToTheCardsRow) {
  // In rows of 6 these fill three rows, five rows and a single row.
  core::CardsDataBase fourteen = MakeCards(14), thirty = MakeCards(30), four = MakeCards(4);
  Grid(0).Setup(fourteen, kPrefix);
  Grid(1).Setup(thirty, kPrefix);
  Grid(2).Setup(four, kPrefix);
  world.Step();
  CardsLoaded();
  world.Step();
  // The expected rows below are worked out for 6 cards in a row, so any other width would make the
  // table meaningless.
  ASSERT_EQ(pad->cardsInRow(), 6);
  struct Case {
    int tab;
    int asked;
    int selected;
    float scrolled;
  };
  // With 14 cards, card 7 is in row 1, the last but one of three, so it scrolls to 0. With 30
  // cards, card 12 is in row 2 of five and gives 1 - 2/5 = 0.6, and card 6 gives 0.8. Index 30
  // wraps to 0; with four cards, -1 wraps to 3 and 4 to 0.
  const Case cases[] = {{0, 0, 0, 1.0f},   {0, 7, 7, 0.0f},  {0, 13, 13, 0.0f}, {0, 5, 5, 1.0f},
                        {1, 12, 12, 0.6f}, {1, 6, 6, 0.8f},  {1, 24, 24, 0.0f}, {1, 30, 0, 1.0f},
                        {2, -1, 3, 1.0f},  {2, 4, 0, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << ", card " << c.asked);
    pad->set_tabIndex(c.tab);
    pad->SelectCard(c.asked);
    EXPECT_EQ(pad->cardIndex(), c.selected);
    const int count = static_cast<int>(Grid(c.tab).curCards().size());
    // Goes over the whole grid, so a selection left behind by the case before on the same tab
    // would be caught.
    for (int i = 0; i < count; ++i) EXPECT_EQ(PadSelected(c.tab, i), i == c.selected) << "card " << i;
    EXPECT_TRUE(View(c.tab, c.selected).tooltip().isTooltipShown());
    // The third grid has a single row, and its scroll position is not compared.
    if (c.tab < 2) {
      EXPECT_NEAR(Grid(c.tab).scrollRect()->verticalNormalizedPosition(), c.scrolled, 1e-3f);
    }
  }
}

TEST_F(AtlasWindow, ShowWindowTogglesAndAShowDuringTheCloseTakesTheWindowBack) {
  world.Step();
  window->ShowWindow();
  EXPECT_EQ(Group().alpha(), 1);
  EXPECT_TRUE(Group().interactable());
  EXPECT_TRUE(Group().blocksRaycasts());
  EXPECT_TRUE(window->shown());
  EXPECT_TRUE(window->isShow());

  window->ShowWindow();  // shown: the toggle closes it
  // Both flags drop at once, while the group stays visible until the hide has played.
  EXPECT_FALSE(window->isShow());
  EXPECT_FALSE(window->shown());
  // The close has to take more than 0.3 and at most 0.5 seconds: the group is still visible here
  // and gone after the next 0.2.
  world.RunFor(0.3);
  EXPECT_EQ(Group().alpha(), 1) << "the hide plays before the window goes";
  world.RunFor(0.2);
  EXPECT_EQ(Group().alpha(), 0);
  EXPECT_FALSE(Group().interactable());
  EXPECT_FALSE(Group().blocksRaycasts());

  window->ShowWindow();
  window->HideWindow();
  // Shorter than the 0.3 at which the close above was still playing, so the next call arrives in
  // the middle of it.
  world.RunFor(0.2);
  window->ShowWindow();  // within the close: open again
  EXPECT_TRUE(window->shown());
  EXPECT_TRUE(window->isShow());
  // Runs well past the moment the cancelled close would have ended, so a hide still pending would
  // show up here.
  world.RunFor(1.0);
  EXPECT_EQ(Group().alpha(), 1) << "the cancelled close never hides it";
  EXPECT_TRUE(window->shown());
}

// With a pad, the window takes it on showing: left and right step a card, down a row, the
// shoulders a tab; closing hands it back and clears the selection.
TEST_F(AtlasWindow, APadBrowsesTheCardsAndTheTabsUntilTheWindowCloses) {
  core::CardsDataBase mobs = MakeCards(14), perks = MakeCards(3);
  Grid(0).Setup(mobs, kPrefix);
  Grid(1).Setup(perks, kPrefix);
  auto& manager = engine::GameObject::Create("Pad").AddComponent<ui::GamepadWindowManager>();
  // The pad is connected before the window is shown, because it is on showing that the window
  // takes the pad.
  engine::InputState::Get().SetGamepadConnected(true);
  world.Step();
  CardsLoaded();
  window->ShowWindow();
  world.Step();
  world.Step();
  ASSERT_TRUE(pad->IsActive());
  EXPECT_TRUE(PadSelected(0, 0));
  EXPECT_EQ(pad->GetComponent<engine::CanvasGroup>()->alpha(), 1) << "the pad's hint shows";

  struct Step {
    engine::GamepadButton button;
    int tab;
    int card;
  };
  // Traced from card 0 of 14: right gives 1, down adds a row of 6 for 7, left gives 6, up gives 0,
  // and left again wraps to 13. A shoulder starts its tab at card 0, and the left one wraps from
  // tab 0 to tab 5.
  const Step steps[] = {{engine::GamepadButton::DpadRight, 0, 1}, {engine::GamepadButton::DpadDown, 0, 7},
                        {engine::GamepadButton::DpadLeft, 0, 6},  {engine::GamepadButton::DpadUp, 0, 0},
                        {engine::GamepadButton::DpadLeft, 0, 13}, {engine::GamepadButton::RightShoulder, 1, 0},
                        {engine::GamepadButton::LeftShoulder, 0, 0}, {engine::GamepadButton::LeftShoulder, 5, 0}};
  for (const Step& s : steps) {
    Tap(s.button);
    SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(s.button));
    EXPECT_EQ(pad->tabIndex(), s.tab);
    EXPECT_TRUE(window->tabs()[static_cast<std::size_t>(s.tab)]->isTabActive());
    // Tab 5 was given no cards in this test, so just the first two tabs have a selection to check.
    if (s.tab < 2) {
      EXPECT_EQ(pad->cardIndex(), s.card);
      EXPECT_TRUE(PadSelected(s.tab, s.card));
    }
  }

  // The window is shown, so this call toggles it closed, and half a second is enough for the hide
  // to finish.
  window->ShowWindow();
  world.RunFor(0.5);
  EXPECT_FALSE(pad->IsActive());
  EXPECT_EQ(pad->GetComponent<engine::CanvasGroup>()->alpha(), 0);
  EXPECT_FALSE(engine::Tooltip::Get().isShown());
  // The window is hidden by now, but a flag left on a view would still be selected at the next
  // showing.
  for (int i = 0; i < 14; ++i) EXPECT_FALSE(View(0, i).cardSelectController()->isSelected()) << i;
  EXPECT_TRUE(manager.IsMainWindowActive());
}

}  // namespace
