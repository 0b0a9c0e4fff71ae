/*
 * Exercises the offer frame, whose tabs mirror the buttons of the bar: a tab comes, shows its time
 * and goes with its button. One tab stands pressed, and clicks, simulated presses and removals
 * pass that state on while the fixture records each announced tab. Further tests cover the
 * more-offers button that opens the frame when the bar is crowded, and a real window that lives in
 * the frame. The frame is created before the buttons are added, so every tab comes from an
 * addition to the bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/GoldOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/ui/offers/GoldOfferWindow.h"
#include "src/ui/offers/PopupOfferTab.h"
#include "src/ui/offers/PopupOffersEvents.h"
#include "src/ui/offers/PopupOffersTabs.h"
#include "tests/offers/OffersFixture.h"

namespace {

using engine::TimeSpan;
using offers::PopUpOfferType;

// The bar with the offer frame over it; records which tabs were announced as clicked.
struct OfferTabs : testing_support::OffersFixture {
  OfferTabs() {
    tabs = &testing_support::InstantiatePanel<ui::PopupOffersTabs>("PopupOffersTabs");
    subs.Add<ui::OnPopupOfferTabClickEvent>(this, &OfferTabs::OnTabClick);
    subs.Add<offers::OnGoldOfferFirstShowCheckedEvent>(this, &OfferTabs::OnChainStep);
  }
  // A null tab is recorded as none, so the announcement still counts in the list.
  void OnTabClick(ui::PopupOfferTab* const& tab) { clicked.push_back(tab ? tab->GetOfferType() : PopUpOfferType::none); }
  void OnChainStep() { ++chainSteps; }
  // Starting 30 seconds back keeps the minutes away from a boundary: three hours read 2h 59m even
  // if a few seconds pass.
  void Add(PopUpOfferType type, TimeSpan duration = TimeSpan::FromDays(1)) {
    bar->AddButton("Icon", Now() - TimeSpan::FromSeconds(30), duration, {}, type);
  }
  void Click(engine::GameObject& go) {
    go.GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void ClickTab(PopUpOfferType type) { Click(tabs->Find(type)->transform().Find("body")->gameObject()); }
  float TabY(PopUpOfferType type) {
    // The body moves, not the tab itself: its height is 0 when pressed and kReleasedY when
    // released. The cast is unchecked and relies on the body being a RectTransform.
    return static_cast<engine::RectTransform*>(tabs->Find(type)->transform().Find("body"))->anchoredPosition().y;
  }
  engine::GameObject& MoreOffers() { return bar->transform().Find("Content/MoreOffersButton")->gameObject(); }

  ui::PopupOffersTabs* tabs = nullptr;
  std::vector<PopUpOfferType> clicked;
  int chainSteps = 0;
};

// The gold tab starts at 2h 59m, reads 1h 59m an hour later, and after three hours more is past
// its three hours, so the next pass removes button and tab together. The zero duration tab
// outlives it.
TEST_F(OfferTabs, EachButtonGetsATabThatFollowsItsTimerAndTheFirstStandsPressed) {
  Add(PopUpOfferType::goldOffer, TimeSpan::FromHours(3));
  Add(PopUpOfferType::firstPurchaseBonus, TimeSpan::Zero);
  ASSERT_EQ(tabs->count(), 2u);
  EXPECT_TRUE(tabs->Find(PopUpOfferType::goldOffer)->IsPressed());
  EXPECT_FLOAT_EQ(TabY(PopUpOfferType::goldOffer), 0.0f);
  EXPECT_FALSE(tabs->Find(PopUpOfferType::firstPurchaseBonus)->IsPressed());
  EXPECT_FLOAT_EQ(TabY(PopUpOfferType::firstPurchaseBonus), ui::PopupOfferTab::kReleasedY);
  EXPECT_EQ(tabs->Find(PopUpOfferType::goldOffer)->timerText(), "2h 59m");
  EXPECT_EQ(tabs->Find(PopUpOfferType::firstPurchaseBonus)->timerText(), "");
  // The button's next timer text reaches the tab as well.
  Later(TimeSpan::FromHours(1));
  // Called by hand so that the new text is there at once, without waiting for the button's own
  // refresh.
  bar->Find(PopUpOfferType::goldOffer)->UpdateTime();
  EXPECT_EQ(tabs->Find(PopUpOfferType::goldOffer)->timerText(), "1h 59m");
  // An ended button takes its tab along at the next pass.
  Later(TimeSpan::FromHours(3));
  world.RunFor(ui::OffersButtons::kExpiryPeriod + 1);
  EXPECT_EQ(tabs->Find(PopUpOfferType::goldOffer), nullptr);
  EXPECT_NE(tabs->Find(PopUpOfferType::firstPurchaseBonus), nullptr);
}

TEST_F(OfferTabs, AClickOnlyOnAReleasedTabPressesItAndReleasesTheOthers) {
  Add(PopUpOfferType::goldOffer);
  Add(PopUpOfferType::heroUnlock);
  core::GlobalEventManager::Get().GetEvent<ui::OnHiddenOffersButtonCickEvent>().Publish();
  // Opening the frame announces the pressed tab too, so the list is emptied to leave only the
  // clicks that follow.
  clicked.clear();
  ClickTab(PopUpOfferType::goldOffer);  // pressed already
  EXPECT_TRUE(clicked.empty());
  ClickTab(PopUpOfferType::heroUnlock);
  EXPECT_EQ(clicked, std::vector<PopUpOfferType>{PopUpOfferType::heroUnlock});
  EXPECT_TRUE(tabs->Find(PopUpOfferType::heroUnlock)->IsPressed());
  EXPECT_FALSE(tabs->Find(PopUpOfferType::goldOffer)->IsPressed());
  EXPECT_FLOAT_EQ(TabY(PopUpOfferType::goldOffer), ui::PopupOfferTab::kReleasedY);
  // The simulated press is the same click; a kind without a tab does nothing.
  core::GlobalEventManager::Get().GetEvent<ui::OnTabPressSimulationEvent>().Publish(PopUpOfferType::goldOffer);
  core::GlobalEventManager::Get().GetEvent<ui::OnTabPressSimulationEvent>().Publish(PopUpOfferType::pigBank);
  // One entry from the click on the hero tab and one from the simulated gold press; the kind
  // without a tab added none.
  EXPECT_EQ(clicked.size(), 2u);
  EXPECT_TRUE(tabs->Find(PopUpOfferType::goldOffer)->IsPressed());
}

TEST_F(OfferTabs, RemovingThePressedTabPressesTheFirstLeftAndTheLastOneClosesTheFrame) {
  Add(PopUpOfferType::goldOffer);
  Add(PopUpOfferType::heroUnlock);
  Add(PopUpOfferType::heroUpgrade);
  core::GlobalEventManager::Get().GetEvent<ui::OnHiddenOffersButtonCickEvent>().Publish();
  ClickTab(PopUpOfferType::heroUpgrade);
  // The event behind the gold button presses its tab as well, which takes the press away from the
  // hero upgrade.
  core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferButtonClickEvent>().Publish();
  EXPECT_TRUE(ui::PopupOffersTabs::IsOpen());
  EXPECT_TRUE(tabs->Find(PopUpOfferType::goldOffer)->IsPressed());
  EXPECT_FALSE(tabs->Find(PopUpOfferType::heroUpgrade)->IsPressed());
  clicked.clear();
  bar->RemoveButton(PopUpOfferType::heroUnlock);  // released: nothing moves
  EXPECT_TRUE(clicked.empty());
  // The pressed tab goes and the first one left takes over, announced like a click so that its
  // window can show.
  bar->RemoveButton(PopUpOfferType::goldOffer);
  EXPECT_EQ(clicked, std::vector<PopUpOfferType>{PopUpOfferType::heroUpgrade});
  EXPECT_TRUE(ui::PopupOffersTabs::IsOpen());
  // With no tab left to press, the frame closes itself.
  bar->RemoveButton(PopUpOfferType::heroUpgrade);
  EXPECT_EQ(tabs->count(), 0u);
  EXPECT_FALSE(ui::PopupOffersTabs::IsOpen());
}

TEST_F(OfferTabs, AFifthChildBringsTheMoreOffersButtonToTheFourthPlaceWhichOpensTheFrame) {
  const PopUpOfferType kinds[] = {PopUpOfferType::goldOffer, PopUpOfferType::heroUnlock, PopUpOfferType::heroUpgrade,
                                  PopUpOfferType::progressPackOffer, PopUpOfferType::firstPurchaseBonus};
  // Four buttons are the most the bar holds without the more-offers button, so it must still be
  // hidden after them.
  for (int i = 0; i < 4; ++i) Add(kinds[i]);
  world.Step();
  world.Step();
  EXPECT_FALSE(bar->isMoreOffersShown());
  Add(kinds[4]);
  world.Step();
  world.Step();
  ASSERT_TRUE(bar->isMoreOffersShown());
  EXPECT_EQ(MoreOffers().transform().GetSiblingIndex(), ui::OffersButtons::kMoreOffersPlace);
  // The fourth kind would stand at index 3; the more-offers button takes that place and pushes it
  // to 4.
  EXPECT_EQ(bar->PlaceOf(kinds[3]), 4);
  EXPECT_FALSE(ui::PopupOffersTabs::IsOpen());
  Click(MoreOffers());
  EXPECT_TRUE(ui::PopupOffersTabs::IsOpen());
  EXPECT_EQ(clicked, std::vector<PopUpOfferType>{kinds[0]});  // the pressed tab's window shows
  // Back to four offers, so the more-offers button is no longer needed and goes away.
  bar->RemoveButton(kinds[1]);
  world.Step();
  world.Step();
  EXPECT_FALSE(bar->isMoreOffersShown());
}

// A window opened from its button stands in the frame, hides for another tab and, closed there,
// closes the frame without going on with the entry sequence.
TEST_F(OfferTabs, AWindowInTheFrameFollowsTheTabsAndItsCloseClosesTheFrame) {
  auto& window = testing_support::InstantiatePanel<ui::GoldOfferWindow>("GoldOfferWindow");
  world.Step();
  // Unlike the buttons made by Add, this one has a real action: it publishes the event that opens
  // the window and the frame.
  bar->AddButton(
      "Gold", Now(), TimeSpan::FromDays(1),
      [] { core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferButtonClickEvent>().Publish(); },
      PopUpOfferType::goldOffer);
  Add(PopUpOfferType::heroUnlock);
  Click(bar->Find(PopUpOfferType::goldOffer)->gameObject());
  EXPECT_TRUE(window.isShown());
  EXPECT_TRUE(ui::PopupOffersTabs::IsOpen());
  EXPECT_TRUE(tabs->Find(PopUpOfferType::goldOffer)->IsPressed());
  auto* body = static_cast<engine::RectTransform*>(window.transform().Find("Window/Frame"));
  const float popUpY = 0.0f;
  // In the frame the window's body sits kFrameOffset lower than as a pop-up. Switching to another
  // tab hides it and puts the body back at its pop-up height.
  EXPECT_FLOAT_EQ(body->anchoredPosition().y, popUpY - ui::OfferWindowPlacement::kFrameOffset);
  ClickTab(PopUpOfferType::heroUnlock);
  EXPECT_FALSE(window.isShown());
  EXPECT_FLOAT_EQ(body->anchoredPosition().y, popUpY);
  ClickTab(PopUpOfferType::goldOffer);
  EXPECT_TRUE(window.isShown());
  Click(window.transform().Find("Window/Frame/closeButton")->gameObject());
  world.RunFor(1.0);
  EXPECT_FALSE(window.isShown());
  EXPECT_FALSE(ui::PopupOffersTabs::IsOpen());
  // The entry sequence goes on when a window shown as a pop-up is closed; this one was opened by
  // its button, so closing it must not publish the step.
  EXPECT_EQ(chainSteps, 0);
}

}  // namespace
