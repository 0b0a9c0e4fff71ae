/*
 * Drives the progressive offer's controller with global events and checks what it sends back, what
 * it stores and how much gold is paid. The base fixture counts the controller's events in its own
 * fields and can replace the controller while the stored preferences stay, which stands for a
 * later launch. The derived fixture adds the offer's window over the same controller, so its test
 * presses buttons where the earlier ones publish events. An offer has to be set up by a window's
 * appearance before its state can be asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/ProgressiveOfferController.h"
#include "src/offers/ProgressiveOfferEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/offers/OfferPackPanel.h"
#include "src/ui/offers/ProgressiveOfferWindow.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using engine::TimeSpan;
using Result = services::PurchaseStore::Result;

items::Reward ProgressiveGold(int count) {
  items::Reward reward;
  reward.rewardType = core::RewardType::gold;
  reward.count = count;
  return reward;
}

// Four packs of 100, 200, 300 and 400 gold; the first is free, the others are sold at tiers.
offers::OfferPacksConfig FourPacks() {
  offers::OfferPacksConfig config;
  config.durationDays = 3;
  config.buttonIcon = "ProgressiveOfferIcon";
  for (int i = 0; i < 4; ++i) {
    offers::OfferPack pack;
    pack.isFree = i == 0;
    // The loop index is the enumerator's value, so pack 1 gets value 1, which the window test
    // reads as $1.99.
    pack.price = static_cast<shop::SpecialOfferType>(i);
    // The four packs add up to 1000 gold, so a player who starts with 5 ends with 1005.
    pack.rewards = {ProgressiveGold(100 * (i + 1))};
    config.offers.push_back(pack);
  }
  return config;
}

struct ProgressiveOffer : testing_support::OffersFixture {
  ProgressiveOffer() {
    // Subscribed once, before the first controller is made. The counters therefore run on over
    // later launches, and a test that wants them from zero has to reset them.
    subs.Add<offers::OnProgressiveOfferReadyEvent>(this, &ProgressiveOffer::OnReady);
    subs.Add<offers::OnProgressiveOfferFirstShowEvent>(this, &ProgressiveOffer::OnFirstShow);
    subs.Add<offers::OnProgressiveOfferCheckedEvent>(this, &ProgressiveOffer::OnChecked);
    subs.Add<offers::OnProgressiveOfferPackTakenEvent>(this, &ProgressiveOffer::OnTaken);
    subs.Add<offers::OnProgressiveOfferEndEvent>(this, &ProgressiveOffer::OnEnd);
    NewRun();
  }
  void OnReady(const offers::ProgressiveOfferState* const&) { ++ready; }
  void OnFirstShow() { ++firstShows; }
  void OnChecked() { ++checked; }
  void OnTaken(const offers::ProgressiveOfferTaken& pack) { taken.push_back(pack); }
  void OnEnd() { ++ends; }
  // Stands for a fresh launch. The old controller is destroyed and a frame run before the next is
  // created, so that two controllers do not answer the same events. Preferences are left alone,
  // and the new controller meets what the old one stored.
  void NewRun(bool switchOn = true) {
    if (controller) {
      engine::Destroy(controller->gameObject());
      world.Step();
    }
    controller = &engine::GameObject::Create("Progressive").AddComponent<offers::ProgressiveOfferController>();
    controller->set_config(FourPacks());
    // The switch is captured by value because the controller may ask for it after this method has
    // returned, when the parameter is gone.
    controller->set_switch([switchOn] { return switchOn; });
  }
  template <class E>
  void Publish() {
    core::GlobalEventManager::Get().GetEvent<E>().Publish();
  }
  // The frame after the click lets the purchase settle; the tests check gold, storage and locks
  // straight after this call.
  void Take(int pack) {
    core::GlobalEventManager::Get().GetEvent<offers::OnProgressiveOfferTakeClickEvent>().Publish(pack);
    world.Step();
  }
  // Needs an offer that is set up, since the state is dereferenced without a check. The tests
  // assert the ready event or a non-null state first.
  std::vector<bool> Locks() const {
    std::vector<bool> locks;
    for (int i = 0; i < 4; ++i) locks.push_back(controller->state()->IsLocked(i));
    return locks;
  }
  // Reads the preference rather than the controller's state, so a check sees what the next launch
  // would find.
  Json Stored() const { return Json::parse(NetworkPrefs::GetString(offers::ProgressiveOfferController::kKey)); }

  offers::ProgressiveOfferController* controller = nullptr;
  int ready = 0, firstShows = 0, checked = 0, ends = 0;
  std::vector<offers::ProgressiveOfferTaken> taken;
};

TEST_F(ProgressiveOffer, PacksUnlockOneAfterAnotherAndTheLastEndsTheOffer) {
  Publish<offers::OnProgressiveOfferWindowAppearEvent>();
  ASSERT_EQ(ready, 1);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true, true}));
  Take(2);  // locked: nothing happens
  EXPECT_TRUE(taken.empty());

  // The free pack asks no store; its flag is written with the gold.
  Take(0);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].pack, 0);
  EXPECT_EQ(purchased, 0);
  // 5 gold at the start plus the free pack's 100.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 105);
  EXPECT_EQ(Stored()["packsData"][0]["isBought"], 1);
  EXPECT_EQ(Locks(), (std::vector<bool>{false, false, true, true}));
  // The rewards-shown event ends the offer only after the last pack. Here three packs are left, so
  // no end may follow.
  Publish<offers::OnProgressiveOfferRewardsShownEvent>();
  EXPECT_EQ(ends, 0);

  // A refused purchase grants nothing and leaves the pack open.
  services::PurchaseStore::Get().set_result(Result::Failed);
  Take(1);
  EXPECT_EQ(taken.size(), 1u);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 105);
  EXPECT_EQ(Stored()["packsData"][1]["isBought"], 0);

  // The result stays set until it is replaced, so this one call covers the three purchases of the
  // loop.
  services::PurchaseStore::Get().set_result(Result::Success);
  for (int pack = 1; pack < 4; ++pack) Take(pack);
  ASSERT_EQ(taken.size(), 4u);
  // Four packs are taken but three purchases counted, as the free pack went past the store.
  EXPECT_EQ(purchased, 3);
  // 105 from before plus 200, 300 and 400.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 1005);
  EXPECT_EQ(Stored()["packsData"], Json::parse(R"([{"isBought":1},{"isBought":1},{"isBought":1},{"isBought":1}])"));
  // The offer stops running as soon as the last pack is bought, while the end event is looked for
  // after its rewards have been shown.
  EXPECT_FALSE(controller->IsRunning());
  Publish<offers::OnProgressiveOfferRewardsShownEvent>();
  EXPECT_EQ(ends, 1);

  // A finished offer is not filled again in a later launch.
  NewRun();
  Publish<offers::OnProgressiveOfferWindowAppearEvent>();
  // Still the 1 counted in the first launch: the counter was not reset, so a second ready event
  // would make it 2.
  EXPECT_EQ(ready, 1);
}

TEST_F(ProgressiveOffer, TheFirstShowPopsUpOnceOnlyWhenAWindowCanShowTheRunningOffer) {
  struct Case {
    const char* label;
    bool switchOn;
    bool window;
    TimeSpan later;
    int firstShows;
  };
  // Four days are past the three that FourPacks gives the offer, so the third case has an offer
  // that is set up but over.
  const Case cases[] = {{"the switch off", false, true, TimeSpan::Zero, 0},
                        {"no window", true, false, TimeSpan::Zero, 0},
                        {"expired", true, true, TimeSpan::FromDays(4), 0},
                        {"running", true, true, TimeSpan::Zero, 1}};
  for (const Case& c : cases) {
    NetworkPrefs::SetString(offers::ProgressiveOfferController::kKey, "");  // starts anew
    NewRun(c.switchOn);
    // The counters carry over from the case before and have to start at zero for each row.
    firstShows = checked = 0;
    // The offer starts at the first appearance of a window; "no window" saw it gone again.
    Publish<offers::OnProgressiveOfferWindowAppearEvent>();
    if (!c.window) Publish<offers::OnProgressiveOfferWindowDestroyEvent>();
    Later(c.later);
    // The gold offer's check comes before this one in the chain, and its event is what makes the
    // progressive offer decide whether to pop up.
    Publish<offers::OnGoldOfferFirstShowCheckedEvent>();
    EXPECT_EQ(firstShows, c.firstShows) << c.label;
    EXPECT_EQ(checked, 1 - c.firstShows) << c.label;  // the chain goes on at once, or after the pop-up
    // An expired offer and one without a window still have their state; with the switch off none
    // is made.
    EXPECT_EQ(controller->state() != nullptr, c.switchOn) << c.label;
    // Undoes the shift, so the next case starts from the same time.
    Later(-c.later);
  }
  // The last case popped up and stored that it did. The relaunch below therefore passes the chain
  // on without a pop-up: firstShows stays at 1 and checked goes from 0 to 1.
  EXPECT_EQ(Stored()["isShowed"], 1);
  NewRun();
  Publish<offers::OnProgressiveOfferWindowAppearEvent>();
  Publish<offers::OnGoldOfferFirstShowCheckedEvent>();
  EXPECT_EQ(firstShows, 1);
  EXPECT_EQ(checked, 1);
}

TEST_F(ProgressiveOffer, AStoredOfferThatDoesNotReadStartsAnewAndShortPackListsLeaveTheRestOpen) {
  // One pack entry for an offer of four. Pack 0 is bought, which opens pack 1; packs 2 and 3 have
  // no entry and count as not bought, so they stay locked.
  const Json shortList = {{"startTime", Now().ToUnixSeconds()}, {"isShowed", 1}, {"packsData", {{{"isBought", 1}}}}};
  struct Case {
    std::string stored;
    std::vector<bool> locks;
    bool isShowed;
  };
  // The second text is valid JSON but lacks the start time, so it is thrown away as a whole: its
  // isShowed of 1 does not survive.
  const Case cases[] = {{"not json", {false, true, true, true}, false},
                        {R"({"isShowed":1})", {false, true, true, true}, false},
                        {shortList.dump(), {false, false, true, true}, true}};
  for (const Case& c : cases) {
    NetworkPrefs::SetString(offers::ProgressiveOfferController::kKey, c.stored);
    NewRun();
    Publish<offers::OnProgressiveOfferWindowAppearEvent>();
    ASSERT_NE(controller->state(), nullptr) << c.stored;
    EXPECT_EQ(Locks(), c.locks) << c.stored;
    EXPECT_EQ(controller->state()->isShowed, c.isShowed) << c.stored;
    // A new offer is written back when it is set up, so the unreadable text has been replaced by
    // now.
    EXPECT_TRUE(Stored().contains("startTime")) << c.stored;
  }
}

}  // namespace

namespace {

// The base constructor has already made the controller when the window is created, so the
// appearance that the window announces in its first frame finds a listener.
struct ProgressiveOfferWindowTest : ProgressiveOffer {
  ProgressiveOfferWindowTest() {
    window = &testing_support::InstantiatePanel<ui::ProgressiveOfferWindow>("ProgressiveOfferWindow");
    world.Step();
  }
  void Press(engine::GameObject* button) {
    button->GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // Shown and answering are separate things: the buy button of a locked pack is active but not
  // interactable, and counts as not pressable.
  bool Pressable(engine::GameObject* button) const {
    return button->activeSelf() && button->GetComponent<engine::Button>()->interactable();
  }

  ui::ProgressiveOfferWindow* window = nullptr;
};

TEST_F(ProgressiveOfferWindowTest, TheFreePackOpensFirstAndTheLastPackTakesTheOfferOffTheBar) {
  ASSERT_EQ(ready, 1);  // the window's start set the offer up
  ui::OfferPackPanel* first = window->pack(0);
  EXPECT_TRUE(Pressable(first->freeButton()));
  EXPECT_FALSE(first->buyButton()->activeSelf());
  EXPECT_FALSE(first->locker()->activeSelf());
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_TRUE(window->pack(i)->buyButton()->activeSelf()) << i;
    EXPECT_FALSE(Pressable(window->pack(i)->buyButton())) << i;
    EXPECT_TRUE(window->pack(i)->locker()->activeSelf()) << i;
  }
  EXPECT_EQ(window->pack(1)->price()->text(), "$1.99");
  EXPECT_EQ(window->pack(1)->count(0)->text(), "<size=25>x</size>200");
  ASSERT_NE(bar->Find(offers::PopUpOfferType::progressiveOffer), nullptr);

  // The window is opened from its button on the offers bar, as a player would, and given half a
  // second to appear before its own buttons are pressed.
  bar->Find(offers::PopUpOfferType::progressiveOffer)->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(0.5);
  ASSERT_TRUE(window->isShown());
  Press(first->freeButton());
  ASSERT_TRUE(world.RunUntil([&] { return Pressable(window->pack(1)->buyButton()); }, 5.0));
  EXPECT_FALSE(first->freeButton()->activeSelf());
  EXPECT_FALSE(window->pack(1)->locker()->activeSelf());
  EXPECT_TRUE(window->pack(2)->locker()->activeSelf());

  services::PurchaseStore::Get().set_result(Result::Success);
  for (std::size_t i = 1; i < 4; ++i) {
    // Each pack opens once the one before has played its rewards out.
    ASSERT_TRUE(world.RunUntil([&] { return Pressable(window->pack(i)->buyButton()); }, 5.0)) << i;
    Press(window->pack(i)->buyButton());
    // The free pack is already in the list, so after pack 1 it holds two entries, and after pack 3
    // four.
    ASSERT_TRUE(world.RunUntil([&] { return taken.size() == i + 1; }, 5.0)) << i;
  }
  // The end waits for the last pack's rewards to play out, hence a wait with a limit instead of a
  // fixed number of frames.
  ASSERT_TRUE(world.RunUntil([&] { return ends == 1; }, 10.0));
  EXPECT_EQ(bar->Find(offers::PopUpOfferType::progressiveOffer), nullptr);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 1005);
}

}  // namespace
