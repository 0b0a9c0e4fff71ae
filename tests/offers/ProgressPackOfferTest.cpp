/*
 * Follows a schedule of gold packs, each offered on its own day, from its first storing to a
 * purchase in the window. The schedule is made when the offer window first appears and is then
 * kept in the store, so the tests change the stored copy or the clock and start a new controller
 * to see the effect. Two counters tell the outcomes of a pop-up check apart: either the pack is
 * shown for the first time, or the chain of offers is told to go on. The window tests add the
 * panels and follow the countdown and the payout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/World.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ProgressPackOfferController.h"
#include "src/offers/ProgressPackOfferEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/Gold.h"
#include "src/ui/offers/ProgressPackOfferWindow.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::TimeSpan;
using offers::PopUpOfferType;
using Result = services::PurchaseStore::Result;

items::Reward Gold(int count) {
  items::Reward reward;
  reward.rewardType = core::RewardType::gold;
  reward.count = count;
  return reward;
}

// Packs of 100, 200 and 300 gold at days 0, 3 and 7 of the schedule.
struct ProgressPack : testing_support::OffersFixture {
  ProgressPack() {
    subs.Add<offers::OnProgressPassOfferFirstShowEvent>(this, &ProgressPack::OnFirstShow);
    subs.Add<offers::OnProgressPassOfferFirstShowCheckedEvent>(this, &ProgressPack::OnChecked);
    subs.Add<shop::OnInAppPurchaseAnimationEndEvent>(this, &ProgressPack::OnAnimationEnd);
    NewRun();
  }
  void OnFirstShow() { ++firstShows; }
  void OnChecked() { ++checked; }
  void OnAnimationEnd() { ++animationEnds; }
  // Replaces the controller and keeps the stored schedule. The configuration is handed over before
  // any event, so a schedule made later is built from these three packs.
  void NewRun() {
    if (controller) {
      engine::Destroy(controller->gameObject());
      world.Step();
    }
    controller = &engine::GameObject::Create("ProgressPack").AddComponent<offers::ProgressPackOfferController>();
    controller->set_configs({{0, {Gold(100)}}, {3, {Gold(200)}}, {7, {Gold(300)}}});
  }
  // Only the type of the argument matters: it selects the event, and the value passed in is
  // dropped.
  void Publish(auto event) { core::GlobalEventManager::Get().GetEvent<decltype(event)>().Publish(); }
  engine::Json Schedule() { return engine::Json::parse(NetworkPrefs::GetString("ProgressPackOffers")); }
  // Writes to the store behind the controller's back. The schedule must exist already, and the
  // test starts a new run afterwards so that the change is picked up.
  void Buy(int pack) {
    engine::Json schedule = Schedule();
    schedule[static_cast<std::size_t>(pack)]["isBought"] = 1;
    NetworkPrefs::SetString("ProgressPackOffers", schedule.dump());
  }

  offers::ProgressPackOfferController* controller = nullptr;
  int firstShows = 0, checked = 0, animationEnds = 0;
};

// A pack is open for one day. At day 1.5 the first is over and the second not begun. At 3.5 the
// second is offered only if the first was bought. At 8.0 the third pack's day has ended, and the
// second was not bought either; -1 stands for no pack.
TEST_F(ProgressPack, APackIsOfferedOnItsDayOnlyWhileThePacksBeforeItWereBought) {
  Publish(offers::OnProgressPackOfferWindowAppearEvent{});
  ASSERT_EQ(Schedule().size(), 3u);  // made once, at the first appearance
  EXPECT_EQ(controller->offerNumber(), 0);
  struct Case {
    double day;
    bool firstBought;
    int current;
  };
  const Case cases[] = {{1.5, false, -1}, {3.5, false, -1}, {3.5, true, 1}, {8.0, true, -1}};
  double at = 0;
  for (const Case& c : cases) {
    // The clock only moves by differences: from 1.5 to 3.5 it goes on by 2 days, and for the
    // second 3.5 by none.
    Later(TimeSpan::FromDays(c.day - at));
    at = c.day;
    if (c.firstBought) Buy(0);
    NewRun();
    Publish(offers::OnProgressPackOfferWindowAppearEvent{});
    EXPECT_EQ(controller->offerNumber(), c.current) << c.day;
  }
}

TEST_F(ProgressPack, ThePackOfTheDayPopsUpOnceAndTheChainGoesOnOtherwise) {
  // Nothing can pop up yet, so the chain is released at once.
  Publish(offers::OnPopUpOffersCheckEvent{});  // before the schedule is loaded
  EXPECT_EQ(checked, 1);
  Publish(offers::OnProgressPackOfferWindowAppearEvent{});
  Publish(offers::OnPopUpOffersCheckEvent{});
  EXPECT_EQ(firstShows, 1);
  // The count stays at 1: while the pack is popping up the chain has to wait.
  EXPECT_EQ(checked, 1);
  // Stored, which is why the new run below lets the chain go on and does not show the pack a
  // second time.
  EXPECT_EQ(Schedule()[0]["isShowed"], 1);
  NewRun();
  Publish(offers::OnProgressPackOfferWindowAppearEvent{});
  Publish(offers::OnPopUpOffersCheckEvent{});
  EXPECT_EQ(firstShows, 1);
  EXPECT_EQ(checked, 2);
}

struct ProgressPackWindow : ProgressPack {
  // The base constructor has already made the controller. The animator and the gold counter come
  // before the window, and the step lets all of them start.
  ProgressPackWindow() {
    animator = &testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
    counter = &testing_support::InstantiatePanel<shop::Gold>("Gold");
    window = &testing_support::InstantiatePanel<ui::ProgressPackOfferWindow>("ProgressPackOfferWindow");
    world.Step();
  }
  void Press(const char* path) {
    window->transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  offers::RewardsUIAnimationController* animator = nullptr;
  shop::Gold* counter = nullptr;
  ui::ProgressPackOfferWindow* window = nullptr;
};

TEST_F(ProgressPackWindow, TheCountdownTicksSecondsInTheLastHourAndEmptiesWhenTheDayIsOver) {
  ASSERT_EQ(window->rewards().size(), 1u);
  EXPECT_EQ(window->price()->text(), "$2.99");
  EXPECT_EQ(window->timerText()->text(), "Ends in <color=#FFF600FF>23h:59m");
  ASSERT_NE(bar->Find(PopUpOfferType::progressPackOffer), nullptr);
  // 24 h less 23 h 30 min leaves 30 minutes, which a moment later reads as 29m:59s.
  Later(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(30));
  // Over an hour the text changes by the minute, so its next refresh may be a minute off. Running
  // the world does not bring the deadline closer, otherwise the text would read 28m.
  world.RunFor(61);
  const auto shows = [&](const std::string& start) { return window->timerText()->text().starts_with(start); };
  EXPECT_TRUE(shows("Ends in <color=#FFF600FF>29m:")) << window->timerText()->text();
  Later(TimeSpan::FromSeconds(20));
  world.RunFor(1.1);
  // 20 seconds less gives about 29m:39s; checking only the tens leaves room for the real time the
  // test takes.
  EXPECT_TRUE(shows("Ends in <color=#FFF600FF>29m:3")) << window->timerText()->text();
  Later(TimeSpan::FromHours(1));
  world.RunFor(1.5);
  EXPECT_EQ(window->timerText()->text(), "");
}

TEST_F(ProgressPackWindow, ABoughtPopUpPlaysItsRewardsOutThenLetsTheChainGoOn) {
  Publish(offers::OnPopUpOffersCheckEvent{});
  // Gives the window time to open before it is asked for.
  world.RunFor(0.3);
  ASSERT_TRUE(window->isShown());
  // The failed attempt comes first and must leave pack and gold as they were, with the window
  // still ready for a second press.
  services::PurchaseStore::Get().set_result(Result::Failed);
  Press("Window/Frame/buyButton");
  world.Step();
  EXPECT_EQ(Schedule()[0]["isBought"], 0);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);
  services::PurchaseStore::Get().set_result(Result::Success);
  Press("Window/Frame/buyButton");
  world.Step();
  // The account starts with 5 gold, and the pack adds 100 as soon as the purchase succeeds.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 105);
  EXPECT_EQ(Schedule()[0]["isBought"], 1);
  // The reward is stored, but its animation is still running, so the chain waits.
  EXPECT_EQ(checked, 0);
  ASSERT_TRUE(world.RunUntil([&] { return checked == 1; }, 5.0));
  EXPECT_EQ(animationEnds, 1);
  EXPECT_EQ(bar->Find(PopUpOfferType::progressPackOffer), nullptr);
  // The counter on screen is compared only after the last icon has landed; by then it has caught
  // up with the stored amount.
  ASSERT_TRUE(world.RunUntil([&] { return animator->flyingIcons() == 0; }, 5.0));
  EXPECT_EQ(counter->curGold(), 105);
}

}  // namespace
