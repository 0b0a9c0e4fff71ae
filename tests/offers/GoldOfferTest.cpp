/*
 * Checks the gold offer's life: when it appears, how long it lasts, its single pop-up and its
 * purchase. GoldOffer works on the controller alone, with Appear standing in for the window and
 * ChainStep for the preceding step of the offer chain. GoldOfferWindow adds the real window, the
 * animator and the gold counter on top. The offer's state lives in the stored "GoldOffer" record,
 * so a test writes that record, calls NewRun for a controller that has not loaded anything yet,
 * and then triggers the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/World.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/GoldOfferController.h"
#include "src/offers/GoldOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/Gold.h"
#include "src/ui/offers/GoldOfferWindow.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::TimeSpan;
using offers::PopUpOfferType;

struct GoldOffer : testing_support::OffersFixture {
  GoldOffer() {
    subs.Add<offers::OnGoldOfferReadyEvent>(this, &GoldOffer::OnReady);
    subs.Add<offers::OnGoldOfferFirstShowEvent>(this, &GoldOffer::OnFirstShow);
    subs.Add<offers::OnGoldOfferFirstShowCheckedEvent>(this, &GoldOffer::OnChecked);
    subs.Add<shop::OnInAppPurchaseAnimationEndEvent>(this, &GoldOffer::OnAnimationEnd);
    // Comes after the subscriptions, so the counters already listen when the first controller is
    // created.
    NewRun();
  }
  void OnReady(const offers::GoldOfferAnnouncement&) { ++announced; }
  void OnFirstShow() { ++firstShows; }
  void OnChecked() { ++checked; }
  void OnAnimationEnd() { ++animationEnds; }

  // The next run of the application on the same account: a new controller.
  void NewRun() {
    // Null on the first call, from the constructor. Later the step completes the old controller's
    // destruction, so that two of them do not answer the same events.
    if (controller) {
      engine::Destroy(controller->gameObject());
      world.Step();
    }
    controller = &engine::GameObject::Create("GoldOffer").AddComponent<offers::GoldOfferController>();
    // The size of the pack. It is set again for each new controller, and the purchase test relies
    // on it: 5 + 1000 = 1005.
    controller->set_gold(1000);
  }
  void Store(engine::Json record) { NetworkPrefs::SetString("GoldOffer", record.dump()); }
  // A moment that long before the current time, in the Unix seconds the record uses.
  static std::int64_t Ago(TimeSpan span) { return (Now() - span).ToUnixSeconds(); }
  engine::Json Record() { return engine::Json::parse(NetworkPrefs::GetString("GoldOffer")); }
  void Publish(auto event) { core::GlobalEventManager::Get().GetEvent<decltype(event)>().Publish(); }
  void Appear() { core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferWindowAppearEvent>().Publish(); }
  // The controller answers this step in one of two ways: it pops the offer up, counted in
  // firstShows, or passes the chain on, counted in checked.
  void ChainStep() {
    core::GlobalEventManager::Get().GetEvent<offers::OnProgressPassOfferFirstShowCheckedEvent>().Publish();
  }

  offers::GoldOfferController* controller = nullptr;
  int announced = 0, firstShows = 0, checked = 0, animationEnds = 0;
};

TEST_F(GoldOffer, AppearsOnlyForAnAccountOlderThanThreeDaysWithFarMoreIngotsThanGold) {
  Appear();
  EXPECT_EQ(announced, 0);
  EXPECT_FALSE(Record().contains("AppearTime"));  // a new account's record starts the wait
  // The two seconds of tolerance cover the time that passes between the write and this check.
  EXPECT_NEAR(Record()["StartTime"].get<std::int64_t>(), Now().ToUnixSeconds(), 2);

  struct Case {
    TimeSpan age;
    int ingots;
    std::int64_t gold;
    bool appears;
  };
  // 20000 ingots against 5000 gold is exactly four to one and passes, while one more gold fails.
  // The last row has no gold at all, so its age of two days is the sole reason for refusal.
  const Case cases[] = {{TimeSpan::FromDays(4), 20000, 5000, true},
                        {TimeSpan::FromDays(4), 20000, 5001, false},
                        {TimeSpan::FromDays(2), 20000, 0, false}};
  for (const Case& c : cases) {
    Store({{"isBought", 0}, {"StartTime", Ago(c.age)}});
    NetworkPrefs::SetLong("Gold", c.gold);
    // Adds the difference to reach the wanted total: from 20000 the next row adds 0. Passing the
    // total itself would pile the rows up.
    owned().AddItemResourceWithoutSave(c.ingots - owned().GetItemResource());
    NewRun();
    // Counted afresh for each row, after the new controller is in place.
    announced = 0;
    Appear();
    EXPECT_EQ(announced, c.appears ? 1 : 0) << c.gold;
    EXPECT_EQ(Record().contains("AppearTime"), c.appears) << c.gold;
    // Meeting the conditions later in the same run changes nothing until the next run.
    NetworkPrefs::SetLong("Gold", 0);
    Appear();
    // An offer that appeared is announced again on the second call, making 2. A refused one stays
    // at 0, because the verdict was reached on the first call of the run.
    EXPECT_EQ(announced, c.appears ? 2 : 0) << c.gold;
  }
}

TEST_F(GoldOffer, LivesOneDayFromItsAppearanceAndPopsUpOnce) {
  ChainStep();  // before any window loaded the state: passed on
  EXPECT_EQ(checked, 1);
  struct Case {
    TimeSpan since;
    bool live;
  };
  // One hour on either side of the 24-hour life.
  for (const Case c : {Case{TimeSpan::FromHours(23), true}, Case{TimeSpan::FromHours(25), false}}) {
    Store({{"isBought", 0}, {"isShowed", 0}, {"StartTime", Ago(TimeSpan::FromDays(9))}, {"AppearTime", Ago(c.since)}});
    NewRun();
    announced = firstShows = checked = 0;
    Appear();
    EXPECT_EQ(announced, c.live ? 1 : 0);
    ChainStep();
    ChainStep();
    EXPECT_EQ(firstShows, c.live ? 1 : 0);
    // While the offer lives, the first step pops it up and the second is passed on, so checked is
    // 1. Once it has expired both steps are passed on, which gives 2.
    EXPECT_EQ(checked, c.live ? 1 : 2);
  }
  // The pop-up is remembered across runs.
  Store({{"isBought", 0},
         {"isShowed", 0},
         {"StartTime", Ago(TimeSpan::FromDays(9))},
         {"AppearTime", Ago(TimeSpan::FromHours(1))}});
  NewRun();
  Appear();
  ChainStep();
  // A new controller knows of the pop-up solely from isShowed in the record, so this proves that
  // it was written.
  NewRun();
  firstShows = 0;
  Appear();
  ChainStep();
  EXPECT_EQ(firstShows, 0);
  EXPECT_EQ(Record()["isShowed"], 1);
}

// The window in the menu: its button counts down, the buy goes through the store, the stored gold
// flies to the counter once and the offer is gone for good.
struct GoldOfferWindow : GoldOffer {
  GoldOfferWindow() {
    // The base constructor has already made a controller, so the record is stored first and NewRun
    // then replaces that controller with one that will read it. Having appeared 23 hours ago, the
    // offer has one hour left.
    Store({{"isBought", 0},
           {"isShowed", 0},
           {"StartTime", Ago(TimeSpan::FromDays(9))},
           {"AppearTime", Ago(TimeSpan::FromHours(23))}});
    NewRun();
    animator = &testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
    counter = &testing_support::InstantiatePanel<shop::Gold>("Gold");
    window = &testing_support::InstantiatePanel<ui::GoldOfferWindow>("GoldOfferWindow");
    world.Step();
  }
  // Opened from its button, the window takes the click.
  void Buy() {
    // Needs the offer's button on the bar when the window is closed, as the result of Find is used
    // unchecked.
    if (!window->isShown()) {
      bar->Find(PopUpOfferType::goldOffer)->gameObject().GetComponent<engine::Button>()->Press();
      world.RunFor(testing_support::kButtonPress);
    }
    window->transform().Find("Window/Frame/buyButton")->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  offers::RewardsUIAnimationController* animator = nullptr;
  shop::Gold* counter = nullptr;
  ui::GoldOfferWindow* window = nullptr;
};

TEST_F(GoldOfferWindow, ShowsThePackAndItsButtonCountsDownTheDay) {
  EXPECT_EQ(window->goldText()->text(), "<size=50>x</size>1000");
  EXPECT_EQ(window->price()->text(), "4.99$");
  // Slightly less than an hour remains, rounded down to 59 minutes. The window and the bar button
  // format the same time differently.
  EXPECT_EQ(window->timerText()->text(), "Ends in <color=#FFF600FF>0h:59m");
  ASSERT_NE(bar->Find(PopUpOfferType::goldOffer), nullptr);
  EXPECT_EQ(bar->Find(PopUpOfferType::goldOffer)->timerText(), "0h 59m");
  EXPECT_FALSE(window->isShown());
  bar->Find(PopUpOfferType::goldOffer)->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(window->isShown());
  // Its day over, the countdown takes the button away.
  Later(TimeSpan::FromHours(2));
  // The clock now stands 25 hours after the appearance. The countdown needs time to tick before it
  // notices.
  world.RunFor(1.5);
  EXPECT_EQ(bar->Find(PopUpOfferType::goldOffer), nullptr);
}

TEST_F(GoldOfferWindow, ARefusedPurchaseChangesNothing) {
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Cancelled);
  Buy();
  world.RunFor(2.0);
  // The store lists the attempt even though it was cancelled, so this proves that the click got
  // there.
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), 1u);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);
  EXPECT_EQ(Record()["isBought"], 0);
  EXPECT_NE(bar->Find(PopUpOfferType::goldOffer), nullptr);
  EXPECT_EQ(animationEnds, 0);
}

TEST_F(GoldOfferWindow, ABoughtPackFliesTheStoredGoldOnceAndNeverReturns) {
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  Buy();
  world.Step();
  // The gold is stored with the purchase, before any icon lands: 5 + 1000.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 1005);
  EXPECT_EQ(Record()["isBought"], 1);
  EXPECT_EQ(purchased, 1);
  // The button outlasts the purchase for a while: it is still there after 1.4 s and gone by 1.7 s.
  world.RunFor(1.4);
  EXPECT_NE(bar->Find(PopUpOfferType::goldOffer), nullptr);
  world.RunFor(0.3);
  EXPECT_EQ(bar->Find(PopUpOfferType::goldOffer), nullptr);
  // Waits for both the last icon and the end of the presentation, up to 10 s, before the counter
  // is compared with the stored gold.
  ASSERT_TRUE(world.RunUntil([&] { return animator->flyingIcons() == 0 && animationEnds == 1; }, 10.0));
  EXPECT_EQ(counter->curGold(), 1005);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 1005);
  EXPECT_FALSE(window->isShown());                    // the bought offer's window went with its button
  Publish(offers::OnGoldOfferBuyButtonClickEvent{});  // a second click buys nothing
  world.RunFor(0.5);
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), 1u);
  // The new controller finds isBought set in the record and must not announce the offer again.
  NewRun();
  announced = 0;
  Appear();
  EXPECT_EQ(announced, 0);
}

}  // namespace
