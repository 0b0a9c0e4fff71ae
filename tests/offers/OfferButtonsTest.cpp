/*
 * Tests the offer bar by itself: how the time left is written, that a kind has one button, when
 * ended buttons go, and that nothing is added before the tutorial is passed. Most tests add
 * buttons straight to the fixture's bar with a start time and a duration, then read the text or
 * move the clock. Ended buttons are removed by a periodic pass, so a clock jump alone does not
 * take them away.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.h"
#include "engine/ui/Button.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/ui/offers/OfferButton.h"
#include "tests/offers/OffersFixture.h"

namespace {

using engine::TimeSpan;
using offers::PopUpOfferType;

struct OfferButtons : testing_support::OffersFixture {};

TEST_F(OfferButtons, TheTimerShowsTwoUnitsOfTheTimeLeft) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // With days left the text has days and hours, otherwise hours and minutes; smaller units are cut
  // off, not rounded. 51h 10m is two days and 3h, and 40 seconds read as 0h 0m.
  const Case cases[] = {{TimeSpan::FromHours(51) + TimeSpan::FromMinutes(10), "2d 3h"},
                        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(7) + TimeSpan::FromSeconds(30), "5h 7m"},
                        {TimeSpan::FromSeconds(40), "0h 0m"}};
  for (const Case& c : cases) {
    // Started an hour ago with an hour added to the duration, so exactly c.left remains; a timer
    // that ignored the start would be an hour off.
    bar->AddButton("Icon", Now() - TimeSpan::FromHours(1), c.left + TimeSpan::FromHours(1), {},
                   PopUpOfferType::goldOffer);
    ASSERT_NE(bar->Find(PopUpOfferType::goldOffer), nullptr);
    EXPECT_EQ(bar->Find(PopUpOfferType::goldOffer)->timerText(), c.text);
    // Removed before the next case, since adding a kind already on the bar would keep the old
    // button and its time.
    bar->RemoveButton(PopUpOfferType::goldOffer);
    EXPECT_EQ(bar->Find(PopUpOfferType::goldOffer), nullptr);
  }
}

TEST_F(OfferButtons, OneButtonPerKindWhoseActionTheClickRuns) {
  int clicks = 0, second = 0;
  bar->AddButton(
      "Icon", Now() - TimeSpan::FromSeconds(30), TimeSpan::FromDays(1), [&] { ++clicks; }, PopUpOfferType::goldOffer);
  // The second call for the same kind changes nothing: neither the three days nor the other action
  // replaces what the first call set.
  bar->AddButton(
      "Other", Now(), TimeSpan::FromDays(3), [&] { ++second; }, PopUpOfferType::goldOffer);
  ASSERT_EQ(bar->count(), 1u);
  ui::OfferButton* button = bar->Find(PopUpOfferType::goldOffer);
  EXPECT_EQ(button->timerText(), "23h 59m");  // the first one's duration stays
  button->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(OfferButtons, ATimelessButtonNeverEndsAndAnEndedOneGoesAtTheNextPass) {
  // A zero duration means no end, not an offer already over; its text stays empty.
  bar->AddButton("Bonus", Now(), TimeSpan::Zero, {}, PopUpOfferType::firstPurchaseBonus);
  bar->AddButton("Gold", Now(), TimeSpan::FromMinutes(30), {}, PopUpOfferType::goldOffer);
  EXPECT_EQ(bar->Find(PopUpOfferType::firstPurchaseBonus)->timerText(), "");
  world.Step();
  Later(TimeSpan::FromDays(30));
  // Stops a second short of the period: the button is long past its end but still there. The two
  // further seconds carry the world over the pass.
  world.RunFor(ui::OffersButtons::kExpiryPeriod - 1);
  EXPECT_NE(bar->Find(PopUpOfferType::goldOffer), nullptr);  // the pass comes once a minute
  world.RunFor(2);
  EXPECT_EQ(bar->Find(PopUpOfferType::goldOffer), nullptr);
  EXPECT_NE(bar->Find(PopUpOfferType::firstPurchaseBonus), nullptr);
}

// Sets up its own world, store and bar in place of the fixture, because it needs the tutorial not
// yet passed, which the assertion confirms before the button is added.
TEST(OfferButtonsBeforeTheTutorial, AddNothing) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a");
  auto& bar = testing_support::InstantiatePanel<ui::OffersButtons>("OffersButtons");
  ASSERT_FALSE(backend::TutorialManager::IsPassed());
  bar.AddButton("Gold", core::TimeManager::GetUtcNow(), TimeSpan::FromDays(1), {}, PopUpOfferType::goldOffer);
  EXPECT_EQ(bar.count(), 0u);
}

}  // namespace
