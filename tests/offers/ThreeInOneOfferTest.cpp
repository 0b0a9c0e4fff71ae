/*
 * Checks the three-in-one offer from the moment it is set, through its purchase, to its end, first
 * by events alone and then with its window and the chest panel. The first fixture subscribes
 * counters to the offer's events, and the tests compare them with the saved balances and the JSON
 * stored under the offer's key. A purchase goes in as a click event carrying a number and comes
 * back as a map from pack number to rewards. The window fixture builds on the first one and
 * follows a purchase into the chest sequence, whose end lets the offer finish.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/offers/ThreeInOneOfferEvents.h"
#include "src/offers/ThreeOffersInOne.h"
#include "engine/ui/Text.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "src/ui/offers/OfferPackPanel.h"
#include "src/ui/offers/ThreeOffersInOneWindow.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using Result = services::PurchaseStore::Result;
using Bought = std::map<int, std::vector<shop::RewardData>>;

items::Reward ThreeInOneReward(core::RewardType type, int count, const char* chest = "") {
  items::Reward reward;
  reward.rewardType = type;
  reward.count = count;
  reward.chest = chest;
  return reward;
}

// Packs of 100 gold, 10 crystals and three gold chests; all three at once at their own tier.
offers::OfferPacksConfig ThreePacks() {
  offers::OfferPacksConfig config;
  config.durationDays = 2;
  config.allPacksPrice = shop::SpecialOfferType::special_offer_6;
  const std::vector<items::Reward> rewards = {ThreeInOneReward(core::RewardType::gold, 100),
                                              ThreeInOneReward(core::RewardType::crystals, 10),
                                              ThreeInOneReward(core::RewardType::chest, 3, "GoldChest")};
  // The price value runs one ahead of the index: pack 0 takes 1 and pack 2 takes 3. Purchases and
  // grants go by the index, so Buy(1) means the crystals pack, whose price value is 2.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    offers::OfferPack pack;
    pack.price = static_cast<shop::SpecialOfferType>(i + 1);
    pack.rewards = {rewards[i]};
    config.offers.push_back(pack);
  }
  return config;
}

struct ThreeInOne : testing_support::OffersFixture {
  ThreeInOne() {
    // Subscribed before the component exists, so nothing the offer publishes while it is being set
    // up escapes the counters.
    subs.Add<offers::OnThreeInOneOfferReadyEvent>(this, &ThreeInOne::OnReady);
    subs.Add<offers::OnThreeInOneOfferBoughtEvent>(this, &ThreeInOne::OnBought);
    subs.Add<offers::OnThreeInOneOfferFirstShowEvent>(this, &ThreeInOne::OnFirstShow);
    subs.Add<offers::OnThreeInOneOfferFirstShowCheckedEvent>(this, &ThreeInOne::OnChecked);
    subs.Add<offers::OnThreeInOneOfferEndEvent>(this, &ThreeInOne::OnEnd);
    offer = &engine::GameObject::Create("ThreeInOne").AddComponent<offers::ThreeOffersInOne>();
    offer->set_config(ThreePacks());
    // Published by hand, because this fixture creates no window that could announce itself.
    Publish<offers::OnThreeInOneOfferWindowAppearEvent>();
  }
  void OnReady(const offers::ThreeInOneOfferState* const&) { ++ready; }
  // Keeps each grant apart: the size of the vector is the number of grants, and the size of one
  // entry is the number of packs in it.
  void OnBought(const Bought& packs) { bought.push_back(packs); }
  void OnFirstShow() { ++firstShows; }
  void OnChecked() { ++checked; }
  void OnEnd() { ++ends; }
  // Gives the offer its turn in the pop-up chain. The menu entry test hooks it to the chain's
  // start, in place of the offers that come earlier.
  void ReachOffer() { Publish<offers::OnProgressiveOfferCheckedEvent>(); }
  template <class E>
  void Publish() {
    core::GlobalEventManager::Get().GetEvent<E>().Publish();
  }
  // Numbers 0 to 2 buy a single pack and 4 buys all three. The step after the click gives the
  // purchase a frame to come back, so callers can check the outcome at once.
  void Buy(int number) {
    core::GlobalEventManager::Get().GetEvent<offers::OnThreeInOneOfferBuyClickEvent>().Publish(number);
    world.Step();
  }
  // Reads the saved state instead of asking the component, so a change that was made in memory but
  // not stored fails the test.
  static Json Stored() { return Json::parse(NetworkPrefs::GetString(offers::ThreeOffersInOne::kKey)); }

  offers::ThreeOffersInOne* offer = nullptr;
  int ready = 0, firstShows = 0, checked = 0, ends = 0;
  std::vector<Bought> bought;
};

TEST_F(ThreeInOne, BuyingOnePackGrantsItAloneAndEndsTheOffer) {
  offer->Set();
  ASSERT_EQ(ready, 1);
  // A failed payment must leave the offer open: nothing is granted, isBought stays 0, and the same
  // pack can be bought right after.
  services::PurchaseStore::Get().set_result(Result::Failed);
  Buy(1);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(Stored()["isBought"], 0);

  services::PurchaseStore::Get().set_result(Result::Success);
  Buy(1);
  ASSERT_EQ(bought.size(), 1u);
  ASSERT_EQ(bought[0].size(), 1u);
  ASSERT_EQ(bought[0].count(1), 1u);
  EXPECT_EQ(bought[0][1][0].rewardType, core::RewardType::crystals);
  // Gold still at 5 shows that the 100 gold pack was not granted along with this one. The 40
  // crystals are 30 held before plus the pack's 10.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);
  EXPECT_EQ(NetworkPrefs::GetLong("Crystals"), 40);
  EXPECT_EQ(Stored()["isBought"], 1);
  // Published here because no window is present to show the rewards. The offer ends once they have
  // been shown.
  Publish<offers::OnThreeInOneOfferRewardsShownEvent>();
  EXPECT_EQ(ends, 1);
  // Bought: no second purchase, no refill.
  Buy(0);
  EXPECT_EQ(bought.size(), 1u);
  offer->Set();
  EXPECT_EQ(ready, 1);
}

TEST_F(ThreeInOne, BuyingAllGrantsTheThreePacksInOnePurchaseAndTheChestsOpenTogether) {
  offer->Set();
  Buy(4);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(purchased, 1);
  std::vector<int> numbers;
  // std::map iterates in ascending key order, so the comparison does not depend on the order in
  // which the packs were granted.
  for (const auto& [number, rewards] : bought[0]) numbers.push_back(number);
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2}));
  // One chest entry holding the three openings, for one chest sequence.
  ASSERT_EQ(bought[0][2].size(), 1u);
  EXPECT_EQ(bought[0][2][0].chests.size(), 3u);
  // The gold inside the chests is summed from the rolls, not fixed here. The other 105 is the 5
  // held before plus the pack's 100.
  int chestGold = 0;
  for (const shop::ChestRoll& roll : bought[0][2][0].chests) chestGold += roll.reward.gold;
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 105 + chestGold);
  EXPECT_EQ(NetworkPrefs::GetLong("Crystals"), 40);
  EXPECT_EQ(Stored()["isBought"], 1);
}

TEST_F(ThreeInOne, EachMenuEntryWithAnActiveEntrySetsTheOfferBeforeTheChainAsksIt) {
  auto& popUps = engine::GameObject::Create("PopUps").AddComponent<offers::PopUpOffersController>();
  const Json entry = {{"isActive", 1}, {"duration", 48}, {"place", 9}, {"priority", 0}, {"gameDayNumber", 1}};
  // With the first launch set to now, gameDayNumber 1 is not reached until the clock moves on by a
  // day. The first pass therefore just reports the offer as checked.
  NetworkPrefs::SetString("FirstLaunchTime", Now().ToString("yyyy-MM-dd HH:mm:ss"));
  popUps.Read(Json{{"configs", Json::array({Json{{"threeInOneOffer", entry}}})}}.dump());
  // The queue is empty: its end starts the chain, which reaches the offer after the progressive one.
  subs.Add<offers::OnPopUpOffersCheckEvent>(this, &ThreeInOne::ReachOffer);
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventChestIntroFinishedEvent>().Publish({});
  EXPECT_EQ(ready, 0);  // not before its day
  EXPECT_EQ(checked, 1);
  // Reset so that the later passes are counted afresh: none while the first show takes over, then
  // exactly one in the third pass, when isShowed is already 1.
  checked = 0;
  // The extra minute puts the clock clearly past the day's boundary instead of exactly on it.
  Later(engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromMinutes(1));
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventChestIntroFinishedEvent>().Publish({});
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(firstShows, 1);
  EXPECT_EQ(checked, 0);  // the pop-up's close goes on
  EXPECT_EQ(Stored()["isShowed"], 1);
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventChestIntroFinishedEvent>().Publish({});
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(firstShows, 1);
  EXPECT_EQ(checked, 1);
}

}  // namespace

namespace {

// Adds the real window and chest panel to the offer and records how many chests each opening
// sequence receives.
struct ThreeInOneWindowTest : ThreeInOne {
  ThreeInOneWindowTest() {
    subs.Add<shop::OnChestsRewardsEvent>(this, &ThreeInOneWindowTest::OnChests);
    chestPanel = &testing_support::InstantiatePanel<shop::OpenChestPanel>("OpenChestPanel");
    window = &testing_support::InstantiatePanel<ui::ThreeOffersInOneWindow>("ThreeOffersInOneWindow");
    // A frame passes before the offer is set, so both panels already exist when the ready event
    // goes out.
    world.Step();
    offer->Set();
  }
  // onFinish is static and outlives the panel. Clearing it keeps a callback left by one test from
  // running in the next.
  ~ThreeInOneWindowTest() override { shop::OpenChestPanel::onFinish = nullptr; }
  void OnChests(const std::vector<shop::ChestRoll>& rolls) { chestSequences.push_back(rolls.size()); }

  shop::OpenChestPanel* chestPanel = nullptr;
  ui::ThreeOffersInOneWindow* window = nullptr;
  std::vector<std::size_t> chestSequences;
};

TEST_F(ThreeInOneWindowTest, BuyAllPlaysThePacksInOrderAndTheThreeChestsInOneSequence) {
  ASSERT_GE(ready, 1);
  EXPECT_EQ(window->allPrice()->text(), "$9.99");
  EXPECT_EQ(window->pack(2)->price()->text(), "$4.99");
  ASSERT_NE(bar->Find(offers::PopUpOfferType::threeInOneOffer), nullptr);
  window->OnBuyAllClick();
  world.Step();
  ASSERT_EQ(bought.size(), 1u);
  ASSERT_TRUE(world.RunUntil([&] { return !chestSequences.empty(); }, 10.0));
  // One entry of 3 means a single sequence with three chests; separate openings would have
  // recorded 1, 1, 1.
  EXPECT_EQ(chestSequences, std::vector<std::size_t>{3});
  world.RunFor(2.0);
  EXPECT_EQ(ends, 0);  // the offer waits for the chests' end
  ASSERT_TRUE(static_cast<bool>(shop::OpenChestPanel::onFinish));
  // Called by hand to play the end of the chest sequence. After it the offer must both end and
  // leave the bar.
  shop::OpenChestPanel::onFinish();
  ASSERT_TRUE(world.RunUntil([&] { return ends == 1; }, 5.0));
  EXPECT_EQ(bar->Find(offers::PopUpOfferType::threeInOneOffer), nullptr);
}

}  // namespace
