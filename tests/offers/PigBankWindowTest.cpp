/*
 * Drives the piggy bank from its button in the offer bar through its window to a purchase, over a
 * record written into the store. Opening the menu writes the record first and then replaces
 * controller and window, as a new launch would, while the offer bar stays the same object
 * throughout. Counters fed by events tell whether the bank was announced and whether a purchase
 * animation ended. The last test needs no menu and checks the shipped bank data alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/PigBankController.h"
#include "src/offers/PigBankData.h"
#include "src/offers/PigBankEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/offers/PigBankWindow.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::TimeSpan;
using offers::PopUpOfferType;

// The piggy bank's controller and its main-menu window over an account's stored bank.
struct PigBankMenu : testing_support::OffersFixture {
  // Subscribed before any controller exists, so the announcement made during a launch is counted
  // too.
  PigBankMenu() {
    subs.Add<offers::OnPigBankReadyEvent>(this, &PigBankMenu::OnReady);
    subs.Add<shop::OnInAppPurchaseAnimationEndEvent>(this, &PigBankMenu::OnAnimationEnd);
  }
  void OnReady(offers::PigBankData* const&) { ++ready; }
  void OnAnimationEnd() { ++animationEnds; }
  // A new launch on the same account: a new controller, then the menu's window.
  void Open(int crystals, int bought, std::int64_t time) {
    // The record has to be in the store before the launch, since the new controller takes its
    // state from there.
    NetworkPrefs::SetString(offers::PigBankController::kKey, engine::Json{{"crystals", crystals}, {"isBought", bought}, {"Time", time}}.dump());
    NewLaunch();
  }
  // Leaves the store and the offer bar alone: a button added by an earlier launch is still in the
  // bar afterwards unless it is removed. On the first call there is nothing to destroy.
  void NewLaunch() {
    if (controller) engine::Destroy(controller->gameObject());
    if (window) engine::Destroy(window->gameObject());
    world.Step();
    controller = &engine::GameObject::Create("PigBank").AddComponent<offers::PigBankController>();
    window = &testing_support::InstantiatePanel<ui::PigBankWindow>("PigBankWindow");
    world.Step();
  }
  void PressBarButton() {
    // The button is used without a null check, so the bank must have been announced before this is
    // called.
    bar->Find(PopUpOfferType::pigBank)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void Press(const std::string& path) {
    window->transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  std::string TextAt(const std::string& path) const {
    return window->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
  }
  bool ActiveAt(const std::string& path) const { return window->transform().Find(path)->gameObject().activeSelf(); }
  engine::Json Record() const { return engine::Json::parse(NetworkPrefs::GetString(offers::PigBankController::kKey)); }
  // Gives Unix seconds, the form in which the record keeps its time.
  static std::int64_t Ago(TimeSpan span) { return (Now() - span).ToUnixSeconds(); }

  offers::PigBankController* controller = nullptr;
  ui::PigBankWindow* window = nullptr;
  int ready = 0, animationEnds = 0;
};

// The bank can be bought from 150 crystals and is full at 300. The bar is filled by crystals over
// the cap: 100 / 300 is a third, 180 / 300 is 0.6. At the cap the label reads "max" in place of
// the number.
TEST_F(PigBankMenu, ShowsTheFillingBuyableOrFullLayoutFromItsOfferButton) {
  struct Case {
    int crystals;
    std::string label, price;
    bool buy;
    const char* text;  // the one description shown
    float fill;
  };
  for (const Case& c : {Case{100, "100", "", false, "descriptionText", 1.0f / 3},
                        Case{180, "180", "2.99$", true, "descriptionFirstRewardText", 0.6f},
                        Case{300, "max", "2.99$", true, "descriptionLastRewardText", 1.0f}}) {
    SCOPED_TRACE(c.crystals);
    Open(c.crystals, 0, Ago(TimeSpan::FromDays(1)));
    ASSERT_NE(bar->Find(PopUpOfferType::pigBank), nullptr);
    EXPECT_FALSE(window->isShown());
    PressBarButton();
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(TextAt("Window/Frame/progress/currentCrystalsCount"), c.label);
    EXPECT_EQ(TextAt("Window/Frame/progress/crystalsValueFirst"), "150");
    EXPECT_EQ(TextAt("Window/Frame/progress/crystalsValueLast"), "300");
    EXPECT_NEAR(window->transform().Find("Window/Frame/progress/bar")->gameObject().GetComponent<engine::Image>()->fillAmount(), c.fill, 1e-4);
    EXPECT_EQ(TextAt("Window/Frame/buyButton/price"), c.price);
    EXPECT_EQ(ActiveAt("Window/Frame/buyButton"), c.buy);
    // The ok button takes the place of the buy button, so exactly one of the two is active.
    EXPECT_EQ(ActiveAt("Window/Frame/okButton"), !c.buy);
    for (const char* text : {"descriptionText", "descriptionFirstRewardText", "descriptionLastRewardText"}) {
      EXPECT_EQ(ActiveAt(std::string("Window/Frame/") + text), std::string(text) == c.text) << text;
    }
    // The period is seven days and began a day ago. Six days less the moments since then read as
    // 5d:23h.
    EXPECT_EQ(TextAt("Window/Frame/timerText"), "Ends in <color=#FFF600FF>5d:23h");
  }
}

// Eight days ago lies outside the seven-day period. A bank not yet bought is given a new start
// time and keeps its 120 crystals; a bought one is left as it was stored.
TEST_F(PigBankMenu, AnEndedPeriodStartsAgainWithItsCrystalsAndABoughtBankIsNotAnnounced) {
  Open(120, 0, Ago(TimeSpan::FromDays(8)));
  EXPECT_EQ(ready, 1);
  // The clock may move on between the controller's reading and this one, hence the two seconds of
  // tolerance.
  EXPECT_NEAR(Record()["Time"].get<std::int64_t>(), Now().ToUnixSeconds(), 2);
  EXPECT_EQ(Record()["crystals"], 120);

  // The counter is cleared so that the check below sees the second launch alone.
  ready = 0;
  bar->RemoveButton(PopUpOfferType::pigBank);  // the bar of a new launch
  // One reading of the clock: a second may tick between two.
  const std::int64_t bought = Ago(TimeSpan::FromDays(8));
  Open(120, 1, bought);
  EXPECT_EQ(ready, 0);
  EXPECT_EQ(bar->Find(PopUpOfferType::pigBank), nullptr);
  EXPECT_EQ(Record()["Time"], bought);
}

TEST_F(PigBankMenu, ARefusedPurchaseChangesNothing) {
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Cancelled);
  Open(180, 0, Ago(TimeSpan::FromDays(1)));
  PressBarButton();
  Press("Window/Frame/buyButton");
  // As long as the wait in the successful purchase below, by which time the animation has ended
  // there, so a count of 0 here means something.
  world.RunFor(2.0);
  // The store notes the attempt even when it is cancelled.
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), 1u);
  // The account starts with 30 bought crystals.
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 30);
  EXPECT_EQ(Record()["isBought"], 0);
  EXPECT_NE(bar->Find(PopUpOfferType::pigBank), nullptr);
  EXPECT_EQ(animationEnds, 0);
}

// Bought through the store, the crystals and the bought flag are stored together, once; the
// button goes, and the bank is never announced again.
TEST_F(PigBankMenu, ABoughtBankGrantsItsCrystalsOnceAndIsClosedForGood) {
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  Open(180, 0, Ago(TimeSpan::FromDays(1)));
  PressBarButton();
  Press("Window/Frame/buyButton");
  // One step after the press everything is already stored, well before the animation ends: 30 +
  // 180 = 210 crystals.
  world.Step();
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 210);
  EXPECT_EQ(Record()["isBought"], 1);
  // The record keeps its crystal count after they are granted; the bought flag is what stops a
  // second grant.
  EXPECT_EQ(Record()["crystals"], 180);
  EXPECT_EQ(purchased, 1);
  EXPECT_FALSE(ActiveAt("Window/Frame/buyButton"));
  // The close button is hidden as well while the purchase plays out.
  EXPECT_FALSE(ActiveAt("Window/Frame/closeButton"));
  // At 180 crystals the first-reward text was shown; the purchase switches to the last one.
  EXPECT_TRUE(ActiveAt("Window/Frame/descriptionLastRewardText"));
  world.RunFor(2.0);
  EXPECT_EQ(bar->Find(PopUpOfferType::pigBank), nullptr);
  EXPECT_EQ(animationEnds, 1);
  // The event is published directly because the buy button is hidden by now.
  core::GlobalEventManager::Get().GetEvent<offers::OnPigBankBuyEvent>().Publish();  // a second buy buys nothing
  world.RunFor(0.5);
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), 1u);
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 210);

  ready = 0;
  // The new controller knows of the purchase only from the stored record.
  NewLaunch();
  EXPECT_EQ(ready, 0);
  EXPECT_EQ(bar->Find(PopUpOfferType::pigBank), nullptr);
}

TEST(ShippedPigBank, ItsPeriodLastsDaysAndItsPriceTierIsSold) {
  const offers::PigBankData& bank = engine::DataAssets::Load<offers::PigBankData>("rewards/PigBank.json");
  EXPECT_GT(bank.daysDuration, 0);
  EXPECT_FALSE(shop::GetPrice(bank.price).empty());
  // The price opens before the cap, so there is a stretch in which the bank can be bought and
  // still fills.
  EXPECT_LT(bank.canBuyOfferCrystalsValue, bank.maxCrystalsValue);
  EXPECT_GT(bank.tokensCoef, 0);
}

}  // namespace
