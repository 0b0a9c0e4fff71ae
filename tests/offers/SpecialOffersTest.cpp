/*
 * Checks the special offers from their conditions and the daily choice up to the shop panel that
 * sells them. The first fixture gives the controller three offers of its own, of which two may be
 * chosen, and starts it with the heroes-ready event; repeating that event stands for a relaunch.
 * The choice and its expiry time lie in two preferences, which the tests read back or write in
 * advance. The second fixture puts the panel on top, where a purchase goes through a slot's button
 * and the slot leaves after its rewards have played.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/PurchaseStore.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/SpecialOffersController.h"
#include "src/offers/SpecialOffersData.h"
#include "src/offers/SpecialOffersEvents.h"
#include "src/progression/WorldsData.h"
#include "src/shop/PurchaseEvents.h"
#include "src/ui/offers/OfferRewardsAnimation.h"
#include "src/ui/offers/SpecialOfferSlot.h"
#include "src/ui/offers/SpecialOffersShopPanel.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using offers::SpecialOfferCondidtionType;
using offers::SpecialOfferConfig;
using offers::SpecialOfferRewardType;
using offers::SpecialOffersController;
using shop::SpecialOfferType;

// Gives each offer the same two prices and no conditions, so it can always be added unless a test
// sets conditions afterwards.
SpecialOfferConfig Offer(std::string name, std::vector<offers::SpecialOfferReward> rewards) {
  SpecialOfferConfig config;
  config.offerName = std::move(name);
  config.oldPrice = 4.99f;
  config.price = SpecialOfferType::special_offer_2;
  config.rewards = std::move(rewards);
  return config;
}

std::vector<std::string> Names(const std::vector<SpecialOfferConfig>& offers) {
  std::vector<std::string> names;
  for (const SpecialOfferConfig& offer : offers) names.push_back(offer.offerName);
  return names;
}

// The special offers' controller over authored offers of the test's own, on the second world.
struct SpecialOffers : testing_support::OffersFixture {
  SpecialOffers() {
    core::WorldsData::SetWorldNumber(1);
    // One fewer than the authored offers, so that the controller really has to choose.
    data.maxOffersCount = 2;
    // The item reward names no item and has a count of 0, since both are filled in when the offer
    // is chosen. The last reward names a chest, with a count of 1.
    data.configs = {Offer("gold", {{SpecialOfferRewardType::gold, "", "", "", 300}}),
                    Offer("items", {{SpecialOfferRewardType::item, "", "", "", 0},
                                    {SpecialOfferRewardType::crystals, "", "", "", 40}}),
                    Offer("crystals", {{SpecialOfferRewardType::crystals, "", "", "", 60},
                                       {SpecialOfferRewardType::gold, "", "", "", 100},
                                       {SpecialOfferRewardType::chest, "SilverChest", "", "", 1}})};
    controller = &engine::GameObject::Create("SpecialOffers").AddComponent<SpecialOffersController>();
    // The controller gets a pointer to the fixture's member, which lives as long as the test.
    // SpecialOffersPanel still takes an offer out of data after this call and before its launch.
    controller->SetOffersData(&data);
  }
  // The controller object stays the same over repeated launches, so what a later launch restores
  // is told apart from the old choice by the stored data and the random seed.
  void Launch() { core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesControllerReadyEvent>().Publish(); }
  // The parser throws on text that is not JSON, so this must not be called while the stored list
  // is deliberately broken.
  static nlohmann::json Stored() { return nlohmann::json::parse(NetworkPrefs::GetString(SpecialOffersController::kDataKey)); }

  offers::SpecialOffersData data;
  SpecialOffersController* controller = nullptr;
};

TEST_F(SpecialOffers, AConditionHoldsByItsComparisonAndAnUnknownComparisonHolds) {
  struct Case {
    const char* comparision;
    float value;
    bool holds;
  };
  // The stored gold is 5.
  for (const Case c : {Case{">", 4, true}, Case{">", 5, false}, Case{"<", 6, true}, Case{"<", 5, false},
                       Case{"==", 5, true}, Case{">=", 5, true}, Case{"<=", 4, false}, Case{"!=", 5, false},
                       Case{"about", 100, true}}) {
    SpecialOfferConfig config = Offer("c", {});
    // The map condition holds on world number 1, which leaves the result of each row to its gold
    // comparison.
    config.conditions = {{SpecialOfferCondidtionType::mapNumber, ">=", 1},
                         {SpecialOfferCondidtionType::gold, c.comparision, c.value}};
    EXPECT_EQ(config.CanAdd(), c.holds) << c.comparision << " " << c.value;
  }
  EXPECT_TRUE(Offer("none", {}).CanAdd());
  SpecialOfferConfig later = Offer("later", {});
  // The map condition fails, as 1 is not above 1, while the gold one would hold with 5. One
  // failure is enough to keep the offer out.
  later.conditions = {{SpecialOfferCondidtionType::mapNumber, ">", 1}, {SpecialOfferCondidtionType::gold, ">", 0}};
  EXPECT_FALSE(later.CanAdd()) << "the first failing condition decides";
  // The price comes from the tier, not from a number in the offer: special_offer_2 stands for
  // 1.99.
  EXPECT_FLOAT_EQ(later.GetPrice(), 1.99f);
}

TEST_F(SpecialOffers, TheDaysChoiceIsStoredAndOfferedAgainUntilOneOClock) {
  // A fixed seed makes the choice the same in each run of the test.
  engine::Random::InitState(3);
  Launch();
  ASSERT_TRUE(controller->isReady());
  // Kept as a copy, because the launches below fill the controller's list again.
  const std::vector<SpecialOfferConfig> chosen = controller->GetCurrentOffersConfigs();
  ASSERT_EQ(chosen.size(), 2u);
  // The stored time is the coming one o'clock, as Unix seconds; until then the choice stands.
  EXPECT_EQ(NetworkPrefs::GetLong(SpecialOffersController::kTimeKey),
            core::TimeManager::GetUnixTimeSeconds(core::TimeManager::Get1AM()));
  const nlohmann::json stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    EXPECT_EQ(stored[i]["name"], chosen[i].offerName);
    // Item ids are stored just for the offer whose item was drawn at random. The other two can be
    // rebuilt from their authored data by name.
    EXPECT_EQ(stored[i].contains("itemsIDs"), chosen[i].offerName == "items");
    EXPECT_FALSE(stored[i].contains("heroesNames"));
  }

  // Relaunched before one o'clock: the same offers with the same items and counts.
  for (int seed : {4, 5, 6}) {
    // Another seed would be likely to draw other offers, items or counts, so equal results show
    // that the launch read the stored choice and did not draw again.
    engine::Random::InitState(seed);
    Launch();
    ASSERT_EQ(Names(controller->GetCurrentOffersConfigs()), Names(chosen));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      for (std::size_t r = 0; r < chosen[i].rewards.size(); ++r) {
        EXPECT_EQ(controller->GetCurrentOffersConfigs()[i].rewards[r].item, chosen[i].rewards[r].item);
        EXPECT_EQ(controller->GetCurrentOffersConfigs()[i].rewards[r].count, chosen[i].rewards[r].count);
      }
    }
  }

  // Past one o'clock a new choice, stored with the next one o'clock.
  Later(engine::TimeSpan::FromDays(1));
  Launch();
  // Get1AM is asked again after the clock has moved, so the expected time is a later one than in
  // the first check.
  EXPECT_EQ(NetworkPrefs::GetLong(SpecialOffersController::kTimeKey),
            core::TimeManager::GetUnixTimeSeconds(core::TimeManager::Get1AM()));
  // Just the number is compared, as the new draw may happen to pick the same two offers.
  EXPECT_EQ(controller->GetCurrentOffersConfigs().size(), 2u);
}

TEST_F(SpecialOffers, AStoredOfferNoLongerAuthoredIsDroppedAndABoughtOneIsNoLongerOffered) {
  // The expiry has to lie ahead, otherwise the launch would draw a new choice instead of reading
  // the list written below.
  NetworkPrefs::SetLong(SpecialOffersController::kTimeKey,
                        core::TimeManager::GetUnixTimeSeconds(core::TimeManager::Get1AM()));
  NetworkPrefs::SetString(SpecialOffersController::kDataKey, R"([{"name":"gone"},{"name":"crystals"},{"name":"gold"}])");
  Launch();
  // The name without an authored offer is skipped and the others keep their stored order.
  ASSERT_EQ(Names(controller->GetCurrentOffersConfigs()), (std::vector<std::string>{"crystals", "gold"}));

  // The transaction event carries the offer's name and removes it from the controller's list and
  // from the stored one, so a relaunch does not bring it back.
  core::GlobalEventManager::Get().GetEvent<offers::OnSpecialOfferTransactionSuccessEvent>().Publish("crystals");
  EXPECT_EQ(Names(controller->GetCurrentOffersConfigs()), (std::vector<std::string>{"gold"}));
  EXPECT_EQ(Stored(), nlohmann::json::parse(R"([{"name":"gold"}])"));

  NetworkPrefs::SetString(SpecialOffersController::kDataKey, "not a list");
  // The expiry is still ahead, so the broken list is not replaced by a fresh draw.
  Launch();
  EXPECT_TRUE(controller->GetCurrentOffersConfigs().empty()) << "unreadable: no offers until the next choice";
}

TEST_F(SpecialOffers, AnItemRewardIsARareOrEpicItemOfTheCurrentWorldsBetweenFiveAnd9999) {
  // Twenty seeds try many different draws, as a single one could meet the limits by luck.
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    const auto variant = controller->GenerateItem();
    ASSERT_TRUE(variant.has_value()) << "seed " << seed;
    // World number 1 allows items of levels 0 and 1.
    EXPECT_TRUE(variant->item->level == 0 || variant->item->level == 1) << variant->item->name;
    EXPECT_TRUE(variant->item->itemQuality == core::ItemQuality::rare ||
                variant->item->itemQuality == core::ItemQuality::epic)
        << variant->item->name;
    EXPECT_GE(variant->count, 5);
    EXPECT_LE(variant->count, SpecialOffersController::kMaxItemsCount);
  }
}

TEST_F(SpecialOffers, TheShippedOffersNameChestsThatExist) {
  // Uses the game's own offer data and not the fixture's, so a mistyped chest name there fails
  // here instead of in the shop.
  const offers::SpecialOffersData& shipped = offers::SpecialOffersData::Get();
  ASSERT_FALSE(shipped.configs.empty());
  for (const SpecialOfferConfig& config : shipped.configs) {
    EXPECT_GT(config.GetPrice(), 0) << config.offerName;
    for (const offers::SpecialOfferReward& reward : config.rewards) {
      if (reward.rewardType == SpecialOfferRewardType::chest) EXPECT_NE(core::Chest::Get(reward.chest), nullptr) << config.offerName;
    }
  }
}

// The shop's special offers panel over the controller's choice.
struct SpecialOffersPanel : SpecialOffers {
  SpecialOffersPanel() {
    // Two offers are left for a limit of two, so both are chosen whatever the seed; their order
    // may still vary. The removal and the launch have to come before the panel is made, for it to
    // find the offers.
    data.configs.erase(data.configs.begin() + 1);  // no item rewards: the choice is the two left
    Launch();
    panel = &testing_support::InstantiatePanel<ui::SpecialOffersShopPanel>("SpecialOffersShopPanel");
    subs.Add<shop::OnInAppPurchaseAnimationEndEvent>(this, &SpecialOffersPanel::OnAnimationEnd);
    world.Step();
  }
  void OnAnimationEnd() { ++animationEnds; }
  // Finds a slot by its offer's name and gives null when there is none, which the tests use to see
  // that a slot has gone.
  ui::SpecialOfferSlot* SlotOf(const std::string& name) {
    for (ui::SpecialOfferSlot* slot : panel->slots()) {
      if (slot->config().offerName == name) return slot;
    }
    return nullptr;
  }

  ui::SpecialOffersShopPanel* panel = nullptr;
  int animationEnds = 0;
};

TEST_F(SpecialOffersPanel, LaysTheOffersOutLastChosenFirstWithTheirRewardsTimeAndPrices) {
  const std::vector<std::string> chosen = Names(controller->GetCurrentOffersConfigs());
  ASSERT_EQ(chosen.size(), 2u);
  const std::vector<ui::SpecialOfferSlot*> slots = panel->slots();
  ASSERT_EQ(slots.size(), 2u);
  // The order of the choice is random, so the slots are compared with the chosen list read
  // backwards and not with fixed names.
  EXPECT_EQ(slots[0]->config().offerName, chosen[1]);
  EXPECT_EQ(slots[1]->config().offerName, chosen[0]);

  ui::SpecialOfferSlot* one = SlotOf("gold");
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->isOneReward());
  ui::SpecialOfferSlot* three = SlotOf("crystals");
  EXPECT_FALSE(three->isOneReward());
  ASSERT_EQ(three->cells().size(), 3u);
  // Rewards alternate between the two rows.
  EXPECT_EQ(three->cells()[0]->transform().parent(), three->cells()[2]->transform().parent());
  EXPECT_NE(three->cells()[0]->transform().parent(), three->cells()[1]->transform().parent());
  EXPECT_EQ(three->cells()[0]->transform().Find("count")->gameObject().GetComponent<engine::Text>()->text(),
            "<size=40>x</size>60");
  EXPECT_EQ(three->priceText()->text(), "1.99$");
  EXPECT_EQ(three->oldPriceText()->text(), "4.99");
  // rfind with position 0 matches at the very start only, so this tests the beginning of the text
  // and leaves out the remaining time, which changes.
  EXPECT_EQ(three->timerText()->text().rfind("Ends in <color=#F8FB1AFF>", 0), 0u) << three->timerText()->text();
}

TEST_F(SpecialOffersPanel, ABoughtOfferPlaysItsRewardsThenLeavesAFailedOneStays) {
  ui::SpecialOfferSlot* slot = SlotOf("crystals");
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Failed);
  slot->transform().Find("buyButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  world.Step();
  // The very same slot object is expected, so a failed purchase does not rebuild the panel.
  EXPECT_EQ(SlotOf("crystals"), slot);
  EXPECT_EQ(controller->GetCurrentOffersConfigs().size(), 2u);

  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  slot->transform().Find("buyButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  world.Step();
  // 60 of these crystals come from the offer.
  EXPECT_EQ(NetworkPrefs::GetLong("Crystals"), 90);
  // 105 is the 5 held before plus the offer's 100. The chest's share is drawn at random, so only a
  // lower limit can be checked.
  EXPECT_GE(NetworkPrefs::GetLong("Gold"), 105) << "the 100 gold and the chest's";
  // The controller drops the offer at once, while the slot still knows its name and can be found
  // until the animation is over.
  EXPECT_EQ(Names(controller->GetCurrentOffersConfigs()), (std::vector<std::string>{"gold"}));
  EXPECT_NE(SlotOf("crystals"), nullptr) << "the slot stays while its rewards play";
  EXPECT_EQ(animationEnds, 0);
  // Three rewards play with a wait between them, so two waits and half a second more bring the
  // animation to its end.
  world.RunFor(2 * ui::OfferRewardsAnimation::kRewardWait + 0.5);
  EXPECT_EQ(SlotOf("crystals"), nullptr);
  EXPECT_EQ(animationEnds, 1);
  EXPECT_EQ(panel->slots().size(), 1u);
}

}  // namespace
