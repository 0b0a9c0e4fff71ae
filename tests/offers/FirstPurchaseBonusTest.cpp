/*
 * Drives the first purchase bonus through bus events, stored preferences and button presses, then
 * reads the outcome from the window, the offer bar and the stored record. The fixture subscribes
 * its counters before it builds the controller, the reward animator and the gold counter. The
 * window comes later, from OpenMenu, so a test can write the account's state before the menu
 * loads. Publishing OnProgressPassRewardsCheckedEvent plays the preceding step of the entry
 * sequence, and `checked` tells whether the bonus has handed that sequence on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/World.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/FirstPurchaseBonusController.h"
#include "src/offers/FirstPurchaseBonusEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/PurchaseEvents.h"
#include "src/ui/offers/FirstPurchaseBonusReward.h"
#include "src/ui/offers/FirstPurchaseBonusWindow.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using offers::PopUpOfferType;

// Counts the bonus opening by itself after a purchase's presentation.
struct OpenedAfterPurchase {
  OpenedAfterPurchase() {
    subs.Add<offers::OnFirstPurchaseBonusOpenAfterAnimationEvent>(this, &OpenedAfterPurchase::On);
  }
  void On() { ++count; }
  int count = 0;
  // Declared after count, so it is destroyed before the counter its handler writes to.
  core::Subscriptions subs;
};

struct FirstPurchaseBonus : testing_support::OffersFixture {
  FirstPurchaseBonus() {
    subs.Add<offers::OnFirstPurchaseBonusCheckedEvent>(this, &FirstPurchaseBonus::OnChecked);
    subs.Add<offers::OnFirstPurchaseBonusStateChangeEvent>(this, &FirstPurchaseBonus::OnStateChange);
    controller = &engine::GameObject::Create("Bonus").AddComponent<offers::FirstPurchaseBonusController>();
    animator = &testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
    gold = &testing_support::InstantiatePanel<shop::Gold>("Gold");
  }
  void OnChecked() { ++checked; }
  void OnStateChange() { ++stateChanges; }
  // The main menu loads: the window starts and announces the bonus.
  void OpenMenu() {
    window = &testing_support::InstantiatePanel<ui::FirstPurchaseBonusWindow>("FirstPurchaseBonusWindow");
    world.Step();
  }
  // The argument serves for its type alone and is not passed on, so this fits events published
  // without a payload.
  void Publish(auto event) { core::GlobalEventManager::Get().GetEvent<decltype(event)>().Publish(); }
  // After the window's show animation, which refuses input while it plays.
  void Press(const char* path) {
    world.RunFor(0.3);
    window->transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  engine::Json Record() { return engine::Json::parse(NetworkPrefs::GetString("FirstPurchaseBonus")); }

  offers::FirstPurchaseBonusController* controller = nullptr;
  offers::RewardsUIAnimationController* animator = nullptr;
  shop::Gold* gold = nullptr;
  // Null until OpenMenu runs. A test that destroys the window must call OpenMenu again before it
  // uses this pointer.
  ui::FirstPurchaseBonusWindow* window = nullptr;
  int checked = 0, stateChanges = 0;
};

TEST_F(FirstPurchaseBonus, BeforeAPurchaseItShowsOnlyTheRewardsAndPassesTheEntryStepOn) {
  OpenMenu();
  // Fatal on failure, because the next line indexes the first reward.
  ASSERT_EQ(window->rewards().size(), 3u);
  EXPECT_EQ(window->rewards()[0]->rewardText()->text(), "<size=38>X</size>3000");
  EXPECT_FALSE(window->claimShown());
  EXPECT_TRUE(window->closeShown());
  ASSERT_NE(bar->Find(PopUpOfferType::firstPurchaseBonus), nullptr);
  EXPECT_EQ(bar->Find(PopUpOfferType::firstPurchaseBonus)->timerText(), "");
  Publish(offers::OnProgressPassRewardsCheckedEvent{});
  // With nothing to claim, the bonus answers the step at once and leaves its window closed.
  EXPECT_EQ(checked, 1);
  EXPECT_FALSE(window->isShown());
  // Its button opens it in the offer frame's place.
  bar->Find(PopUpOfferType::firstPurchaseBonus)->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(window->isShown());
}

TEST_F(FirstPurchaseBonus, AnEarlierRevenueMakesItClaimableAtOnceAndItPopsUpAtEveryEntry) {
  // The revenue has to be stored before OpenMenu, where the claim button is expected to show
  // without a purchase event.
  NetworkPrefs::SetString("TotalRevenew", "4.99");
  OpenMenu();
  EXPECT_TRUE(window->claimShown());
  EXPECT_FALSE(window->closeShown());
  Publish(offers::OnProgressPassRewardsCheckedEvent{});
  EXPECT_TRUE(window->isShown());
  EXPECT_EQ(checked, 0);  // the sequence waits for the claim
  // Leaves the menu without claiming. The step completes the destruction before OpenMenu builds
  // the next window, which must pop up again because the bonus is still unclaimed.
  engine::Destroy(window->gameObject());
  world.Step();
  OpenMenu();
  Publish(offers::OnProgressPassRewardsCheckedEvent{});
  EXPECT_TRUE(window->isShown());
}

TEST_F(FirstPurchaseBonus, OnlyTheFirstPurchaseChangesItsStateAndOpensItAfterThePresentation) {
  OpenMenu();
  OpenedAfterPurchase opened;
  // Two purchases in a row: the first turns canClaim to 1, the second finds it set already and
  // must not announce another change.
  Publish(shop::OnInAppPurchaseSuccessEvent{});
  Publish(shop::OnInAppPurchaseSuccessEvent{});
  EXPECT_EQ(stateChanges, 1);
  EXPECT_EQ(Record(), (engine::Json{{"canClaim", 1}, {"isClaimed", 0}}));
  EXPECT_TRUE(window->claimShown());
  // The purchase alone opens nothing by itself. The end of its presentation does, and the two
  // steps give the opening time to happen.
  Publish(shop::OnInAppPurchaseAnimationEndEvent{});
  world.Step();
  world.Step();
  EXPECT_EQ(opened.count, 1);
  EXPECT_TRUE(window->isShown());
  EXPECT_FALSE(window->closeShown());
}

// A plain TEST, so nothing from OffersFixture is set up. The world, the client context and the
// store have to exist, in that order, before the controller is created.
TEST(FirstPurchaseBonusBeforeTheTutorial, APurchaseMakesItClaimableWithoutOpeningIt) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a");
  auto& controller = engine::GameObject::Create("Bonus").AddComponent<offers::FirstPurchaseBonusController>();
  OpenedAfterPurchase opened;
  core::GlobalEventManager::Get().GetEvent<shop::OnInAppPurchaseSuccessEvent>().Publish();
  core::GlobalEventManager::Get().GetEvent<shop::OnInAppPurchaseAnimationEndEvent>().Publish();
  // Runs several frames on, so that an opening put off to a later frame would still be counted
  // before the zero is checked.
  world.RunFor(0.1);
  EXPECT_TRUE(controller.canClaim());
  EXPECT_EQ(opened.count, 0);
}

TEST_F(FirstPurchaseBonus, AClaimGrantsOnceFliesTheStoredRewardsThenLetsTheSequenceGoOn) {
  // Stored as claimable before the menu loads, which spares the test a purchase and its
  // presentation.
  NetworkPrefs::SetString("FirstPurchaseBonus", R"({"canClaim":1,"isClaimed":0})");
  OpenMenu();
  Publish(offers::OnProgressPassRewardsCheckedEvent{});
  Press("Window/Frame/claimButton");
  // The account's 5 gold plus the reward of 3000. The grant is stored as soon as the button is
  // handled, before the icons have flown.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 3005);
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 80);
  EXPECT_EQ(owned().GetItemResource(), 1000);  // counted once, by the grant
  EXPECT_EQ(Record()["isClaimed"], 1);
  EXPECT_FALSE(window->claimShown());
  // Three flights of 1.5 s take 4.5 s: after 2.5 s the sequence must still be held, and after 5.0
  // s it must have gone on.
  world.RunFor(2.5);
  EXPECT_EQ(checked, 0);  // coins, then crystals, then ingots, 1.5 s each
  world.RunFor(2.5);
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(bar->Find(PopUpOfferType::firstPurchaseBonus), nullptr);
  // Icons may still be in the air when the sequence goes on. The counter is compared with the
  // stored gold once they have landed, which shows that the flight added nothing on top of the
  // grant.
  ASSERT_TRUE(world.RunUntil([&] { return animator->flyingIcons() == 0; }, 10.0));
  EXPECT_EQ(gold->curGold(), 3005);
  // Claimed: no second grant, nothing announced at the next menu.
  Publish(offers::OnFirstPurchaseBonusClaimClickEvent{});
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 3005);
  engine::Destroy(window->gameObject());
  world.Step();
  OpenMenu();
  EXPECT_TRUE(window->rewards().empty());
}

TEST_F(FirstPurchaseBonus, AFailedGrantLeavesItClaimable) {
  items::Reward unknown;
  unknown.rewardType = core::RewardType::chest;
  unknown.chest = "NoSuchChest";
  unknown.count = 1;
  // Replaces the normal rewards with a chest name that does not exist, so the grant fails. It must
  // be set before the claim.
  controller->set_rewards({unknown});
  NetworkPrefs::SetString("FirstPurchaseBonus", R"({"canClaim":1,"isClaimed":0})");
  OpenMenu();
  Publish(offers::OnProgressPassRewardsCheckedEvent{});
  Press("Window/Frame/claimButton");
  // The claim is recorded after a successful grant, so a failure leaves the button, the controller
  // and the stored record as they were and the player can try again.
  EXPECT_TRUE(window->claimShown());
  EXPECT_FALSE(controller->isClaimed());
  EXPECT_EQ(Record()["isClaimed"], 0);
}

}  // namespace
