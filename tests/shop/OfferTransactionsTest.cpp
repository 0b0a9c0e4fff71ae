/*
 * Runs the shop's purchase and grant transactions and compares what they report through their
 * callbacks with what they leave in NetworkPrefs, the owned items and the hero roster. For a
 * priced offer, set_result fixes the store's answer, StartTransaction asks for the purchase and
 * world.Step lets the answer arrive, so grants are checked after the step. The item upgrade, the
 * free grants and offers refused before the store finish inside StartTransaction and need no step.
 * The fixture's account starts with 5 gold and 30 crystals, which the expected totals build on,
 * and its purchased counter rises with each completed store purchase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "services/PurchaseStore.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ItemsCount.h"
#include "src/items/Reward.h"
#include "src/shop/BuyGoldTransaction.h"
#include "src/shop/FirstPurchaseBonusTransaction.h"
#include "src/shop/HeroUnlockOfferTransaction.h"
#include "src/shop/HeroUpgradeOfferTransaction.h"
#include "src/shop/MinerDailyRewardTransaction.h"
#include "src/shop/NinjaCopiesPackOfferTransaction.h"
#include "src/shop/ProgressPackOfferTransaction.h"
#include "src/shop/SpecialOfferTransaction.h"
#include "src/shop/StarterPackTransaction.h"
#include "src/shop/UpgradeItemTransaction.h"
#include "tests/support/ShopFixture.h"
#include "tests/support/WrittenKeys.h"

namespace {

using backend::NetworkPrefs;
using core::RewardType;
using Result = services::PurchaseStore::Result;
using shop::SpecialOfferType;

// The chest name matters for chest rewards only, so the other types leave it out and keep it
// empty.
items::Reward Of(RewardType type, int count, std::string chest = {}) {
  items::Reward reward;
  reward.rewardType = type;
  reward.count = count;
  reward.chest = std::move(chest);
  return reward;
}

// HeroPoints reads the record stored under the hero's name, while roster() gives the hero in
// memory. A grant has to reach both, so the tests check the two separately.
struct OfferTransactions : testing_support::ShopFixture {
  int HeroPoints(const std::string& heroName) {
    return engine::Json::parse(NetworkPrefs::GetString(heroName))["points"].get<int>();
  }
};

// The cases share one account, so the two refusals must run before the success: once gold has been
// granted and TotalRevenew written, a later refused case could no longer expect 5 gold and a
// missing key.
TEST_F(OfferTransactions, TheGoldOfferGrantsOnlyOnTheStoresSuccessAndClearsItsRecord) {
  struct Case {
    Result answer;
    std::int64_t gold;
    bool granted;
  };
  for (const Case c : {Case{Result::Cancelled, 5, false}, Case{Result::Failed, 5, false}, Case{Result::Success, 1005, true}}) {
    services::PurchaseStore::Get().set_result(c.answer);
    int granted = 0, failed = 0;
    shop::BuyGoldTransaction buy(1000, SpecialOfferType::special_offer_4, [&] { ++failed; },
                                 [&](int gold) { granted = gold; });
    buy.StartTransaction();
    EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);  // nothing before the store answers
    // The store's answer arrives during this step. Only then does one of the two callbacks run,
    // and the gold goes from 5 to 1005 on success alone.
    world.Step();
    EXPECT_EQ(NetworkPrefs::GetLong("Gold"), c.gold);
    EXPECT_EQ(granted, c.granted ? 1000 : 0);
    EXPECT_EQ(failed, c.granted ? 0 : 1);
    EXPECT_EQ(purchased, c.granted ? 1 : 0);
    EXPECT_EQ(NetworkPrefs::HasKey("TotalRevenew"), c.granted);
  }
  // The record of the gold before is written with the grant and cleared once it is complete.
  EXPECT_EQ(NetworkPrefs::GetLong("BuyGoldTransactionData"), 0);
  // One sale out of three attempts counts as revenue, so the total is a single price.
  EXPECT_DOUBLE_EQ(backend::GameAnalytics::GetTotalRevenew(), 4.99);
  EXPECT_EQ(services::PurchaseStore::Get().purchases().back(), "gold_offer_special_offer_4");

  int failed = 0;
  // An offer type without a price fails inside StartTransaction, with no step. The purchase count
  // below stays at the three loop cases, because cancelled and failed attempts are listed there
  // too.
  shop::BuyGoldTransaction unpriced(1000, static_cast<SpecialOfferType>(12), [&] { ++failed; }, {});
  unpriced.StartTransaction();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), 3u);  // never asked
}

// Each stored record has four fields joined by dashes. The first keeps its stored value, 7, and
// falls back to the item's ID, 9, when there is no record. The third ends as 1 in all three cases,
// and a second field that is not a number becomes 0 while the fields around it survive.
TEST_F(OfferTransactions, AnItemUpgradeSpendsStoredGoldAndRewritesTheItemsRecord) {
  core::Item sword = testing_support::MakeItem(9, core::ItemQuality::rare);
  // The record is stored under nameID, so this must match the key the cases write and read.
  sword.nameID = "Sword";
  NetworkPrefs::SetLong("Gold", 50);
  struct Case {
    const char* stored;
    const char* written;
  };
  for (const Case c : {Case{"", "9-0-1-0"}, Case{"7-3-2-1", "7-3-1-1"}, Case{"7-x-2-1", "7-0-1-1"}}) {
    if (*c.stored) NetworkPrefs::SetString("Sword", c.stored);  // the first case has none stored
    int finished = 0;
    shop::UpgradeItemTransaction upgrade(10, sword, [&] { ++finished; });
    upgrade.StartTransaction();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(NetworkPrefs::GetString("Sword"), c.written) << c.stored;
  }
  // Three upgrades at 10 each take the gold from 50 to 20.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 20);
  int finished = 0;
  // A negative price must not turn into a payout: the callback still runs, but the gold stays at
  // 20.
  shop::UpgradeItemTransaction refund(-10, sword, [&] { ++finished; });
  refund.StartTransaction();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 20);
}

// The same reward list is bought twice, first refused and then accepted, so the first half proves
// that nothing rolled or built beforehand leaks into the account.
TEST_F(OfferTransactions, APackIsRolledFirstAndGrantedInOneBatchOnlyOnTheStoresSuccess) {
  const std::vector<items::Reward> rewards{Of(RewardType::gold, 100), Of(RewardType::crystals, 20),
                                           Of(RewardType::ingots, 7), Of(RewardType::chest, 3, "SilverChest"),
                                           Of(RewardType::hero, 1)};
  // A known start value in memory makes an early grant visible: it has to be 40 still after the
  // refusal, and 40 plus the rolled parts after the sale.
  roster().GetHeroDataByName("tkMage")->heroPoints = 40;

  services::PurchaseStore::Get().set_result(Result::Cancelled);
  int failed = 0;
  shop::ProgressPackOfferTransaction refused("pack1", rewards, SpecialOfferType::special_offer_3, [&] { ++failed; },
                                             [](const auto&) { ADD_FAILURE() << "granted"; });
  refused.StartTransaction();
  world.Step();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5);
  EXPECT_TRUE(owned().GetAllItemsData().empty());
  EXPECT_EQ(roster().GetHeroDataByName("tkMage")->heroPoints, 40);  // no in-memory grant either

  services::PurchaseStore::Get().set_result(Result::Success);
  // The entries come back in the order of the rewards: gold, crystals, ingots, chest. That is why
  // index 2 is the 7 ingots and index 3 the chest.
  std::vector<shop::RewardData> data;
  shop::ProgressPackOfferTransaction buy("pack1", rewards, SpecialOfferType::special_offer_3, {},
                                         [&](const std::vector<shop::RewardData>& d) { data = d; });
  buy.StartTransaction();
  world.Step();
  // The hero reward is neither granted nor listed; the chest's three rolls are one entry.
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[0].rewardType, RewardType::gold);
  EXPECT_EQ(data[2].amount, 7);
  ASSERT_EQ(data[3].chests.size(), 3u);
  // What the chest rolls is not known in advance, so the expected totals are summed from the rolls
  // the transaction reports and then compared with what was stored. This ties what the player is
  // shown to what the player gets.
  int chestGold = 0, mageParts = 0;
  std::size_t chestItems = 0;
  for (const shop::ChestRoll& roll : data[3].chests) {
    chestGold += roll.reward.gold;
    for (const core::ItemsCount& entry : roll.reward.items) chestItems += static_cast<std::size_t>(entry.count);
    for (const auto& [hero, parts] : roll.reward.heroesParts) mageParts += hero->heroName == "tkMage" ? parts : 0;
  }
  // Only the first four keys are compared, since a hero's key is in the batch only when a roll
  // gave parts for that hero.
  EXPECT_EQ(std::vector<std::string>(buy.keys().begin(), buy.keys().begin() + 4),
            (std::vector<std::string>{"Gold", "Crystals", "itemResource", "Items"}));
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5 + 100 + chestGold);
  // The 30 crystals of the start plus the pack's 20.
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 50);
  EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 7);
  EXPECT_EQ(owned().GetItemResource(), 7);
  // One owned item per copy shown, with consecutive ids, stored as the batch said.
  ASSERT_GT(chestItems, 0u);
  ASSERT_EQ(owned().GetAllItemsData().size(), chestItems);
  // The ids count from 0 because the inventory was still empty after the refused purchase.
  for (std::size_t i = 0; i < chestItems; ++i) EXPECT_EQ(owned().GetAllItemsData()[i]->id, static_cast<int>(i));
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("Items")).size(), chestItems);
  // A hero won in several rolls is written once with the parts summed.
  EXPECT_EQ(std::count(buy.keys().begin(), buy.keys().end(), "tkMage"), mageParts > 0 ? 1 : 0);
  EXPECT_EQ(roster().GetHeroDataByName("tkMage")->heroPoints, 40 + mageParts);
  EXPECT_EQ(purchased, 1);
  // A finished purchase must let go of the active transaction. The same is checked below for a
  // pack that fails before the store is asked.
  EXPECT_EQ(shop::PurchaseTransaction::activeTransaction(), nullptr);

  // A pack that cannot be built is never sold.
  const std::size_t asked = services::PurchaseStore::Get().purchases().size();
  // The unknown chest makes the failure callback run inside StartTransaction. It shares the
  // counter with the refused purchase above, hence 2.
  shop::ProgressPackOfferTransaction broken("pack2", {Of(RewardType::chest, 1, "NoSuchChest")},
                                            SpecialOfferType::special_offer_3, [&] { ++failed; }, {});
  broken.StartTransaction();
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), asked);
  EXPECT_EQ(shop::PurchaseTransaction::activeTransaction(), nullptr);
}

// The first offer mixes gold, an item and a hero and is granted whole. The second adds one gold
// ticket reward to the same list, which is enough to have the whole offer refused.
TEST_F(OfferTransactions, ASpecialOfferGrantsItsItemsAndHeroesAndRefusesGoldTicketsBeforeTheStore) {
  using offers::SpecialOfferRewardType;
  offers::SpecialOfferConfig offer;
  offer.offerName = "spring";
  offer.price = SpecialOfferType::special_offer_2;
  offer.rewards = {{SpecialOfferRewardType::gold, "", "", "", 50},
                   {SpecialOfferRewardType::item, "", "tkTestItem3", "", 2},
                   {SpecialOfferRewardType::hero, "", "", "tkNinja", 10}};
  std::vector<shop::SpecialRewardData> data;
  shop::SpecialOfferTransaction buy(offer, {}, [&](const auto& d) { data = d; });
  buy.StartTransaction();
  world.Step();
  ASSERT_EQ(data.size(), 3u);
  // rewardIndex points back to the reward's place in the offer's list, so a caller can match each
  // result to its reward.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data[i].rewardIndex, i);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 55);
  // A count of 2 gives two owned entries, not one entry holding a count.
  ASSERT_EQ(owned().GetAllItemsData().size(), 2u);
  EXPECT_EQ(owned().GetAllItemsData()[1]->itemConfig->name, "tkTestItem3");
  ASSERT_NE(roster().GetHeroDataByName("tkNinja"), nullptr);
  EXPECT_EQ(roster().GetHeroDataByName("tkNinja")->heroPoints, 10);
  EXPECT_EQ(purchased, 1);

  const std::size_t asked = services::PurchaseStore::Get().purchases().size();
  // The three rewards that could be granted are still in the list, so the gold staying at 55 shows
  // that an offer is not granted in part.
  offer.rewards.push_back({SpecialOfferRewardType::gold_ticket, "", "", "", 3});
  int failed = 0;
  shop::SpecialOfferTransaction tickets(offer, [&] { ++failed; }, [](const auto&) { ADD_FAILURE() << "granted"; });
  tickets.StartTransaction();
  world.Step();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), asked);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 55);
}

// Both packs are bought on one account, so the gold ends at 5 + 2 * 100 = 205 and the crystals at
// 30 + 2 * 10 = 50.
TEST_F(OfferTransactions, OnlyTheFirstChapterPackStoresItsBuyTime) {
  std::vector<std::int64_t> times;
  for (int pack : {1, 2}) {
    int packNumber = 0;
    shop::StarterPackTransaction buy({100, 10, "", 0}, pack, SpecialOfferType::special_offer_5, {},
                                     [&](const std::vector<shop::ChestRoll>&, int number) { packNumber = number; });
    buy.StartTransaction();
    world.Step();
    EXPECT_EQ(packNumber, pack);
    EXPECT_EQ(buy.keys(), (std::vector<std::string>{"Gold", "Crystals", "Items"}));
    times.push_back(NetworkPrefs::GetLong("ChapterPackBuyTime"));
    NetworkPrefs::SetLong("ChapterPackBuyTime", times.back() - 100);  // a later write would show
  }
  EXPECT_GT(times[0], 0);
  // The stored time was moved back by 100 after the first pack. Reading that same value after the
  // second pack proves it wrote nothing, even if the clock had not moved between the two
  // purchases.
  EXPECT_EQ(times[1], times[0] - 100);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 205);
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 50);
}

TEST_F(OfferTransactions, TheFreeGrantsWriteWhatTheyGiveAndTheMinerGiftRecordsTheValuesBefore) {
  // The keys written so far are taken before the bonus runs, with the one expected key added at
  // the end. The whole lists are compared, so any further write would fail the test.
  std::vector<std::string> written = testing_support::WrittenKeys();
  written.push_back("Crystals");
  std::vector<shop::RewardData> data;
  shop::FirstPurchaseBonusTransaction bonus({Of(RewardType::crystals, 20)}, {}, [&](const auto& d) { data = d; });
  bonus.StartTransaction();
  EXPECT_EQ(testing_support::WrittenKeys(), written);  // crystals only: the one key
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 50);
  ASSERT_EQ(data.size(), 1u);

  shop::MinerDailyRewardTransaction gift({Of(RewardType::gold, 10), Of(RewardType::ingots, 3)}, {},
                                         [&](const auto& d) { data = d; });
  gift.StartTransaction();
  EXPECT_EQ(data.size(), 2u);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 15);
  EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 3);
  const engine::Json record = engine::Json::parse(NetworkPrefs::GetString("BuyMinerPack"));
  // The record holds the account as it was before the gift: gold 5 although it is 15 by now, and
  // no ingots although 3 were given. The 50 crystals include the bonus granted above.
  EXPECT_EQ(record, (engine::Json{{"crystals", 50}, {"gold", 5}, {"oldIngots", 0}, {"oldItems", "[]"},
                                  {"oldHeroesData", engine::Json::array()}, {"newHeroes", engine::Json::array()}}));

  int failed = 0;
  // The valid gold reward stands before the broken chest on purpose. Gold staying at 15 shows that
  // nothing is granted until the whole list could be built.
  shop::FirstPurchaseBonusTransaction broken({Of(RewardType::gold, 5), Of(RewardType::chest, 1, "NoSuchChest")},
                                             [&] { ++failed; }, [](const auto&) { ADD_FAILURE() << "granted"; });
  broken.StartTransaction();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 15);
}

// The hero offers take the success callback before the failure callback, the reverse of the other
// transactions in these tests. Swapping the two would still compile where both take no arguments.
TEST_F(OfferTransactions, HeroOffersWriteTheHerosRecordWithWhatTheyGive) {
  roster().GetHeroDataByName("tkMage")->heroPoints = 12;
  int succeeded = 0;
  const auto success = [&] { ++succeeded; };
  // The pack gives 100 gold, 5 crystals and 30 copies, so the hero goes from 12 to 42 points, in
  // the stored record and in memory alike.
  shop::NinjaCopiesPackOfferTransaction copies({100, 5, 30, SpecialOfferType::special_offer_6}, Hero(0), success, {});
  copies.StartTransaction();
  world.Step();
  EXPECT_EQ(HeroPoints("tkMage"), 42);
  EXPECT_EQ(roster().GetHeroDataByName("tkMage")->heroPoints, 42);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 105);
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 35);

  // The unlock has to come before the upgrade below, which is sold only for an owned hero. A fresh
  // hero is stored with 0 points.
  shop::HeroUnlockOfferTransaction unlock(Hero(1), SpecialOfferType::special_offer_7, success, {});
  unlock.StartTransaction();
  world.Step();
  ASSERT_NE(roster().GetHeroDataByName("tkNinja"), nullptr);
  EXPECT_EQ(HeroPoints("tkNinja"), 0);

  shop::HeroUpgradeOfferTransaction upgrade(Hero(1), 3, SpecialOfferType::special_offer_8, success, {});
  upgrade.StartTransaction();
  world.Step();
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("tkNinja"))["level"], 3);
  EXPECT_EQ(roster().GetHeroDataByName("tkNinja")->powerLevel, 3);
  EXPECT_EQ(succeeded, 3);
  EXPECT_EQ(purchased, 3);

  // An upgrade past the last level, or of a hero not owned, is not sold.
  int failed = 0;
  // Hero 1 is owned by now but cannot reach level 5, and hero 2 was never unlocked. Both fail
  // without a step, and the store's count stays at the three sales above.
  for (const auto& [hero, level] : {std::pair{1, 5}, std::pair{2, 1}}) {
    shop::HeroUpgradeOfferTransaction bad(Hero(hero), level, SpecialOfferType::special_offer_8, {}, [&] { ++failed; });
    bad.StartTransaction();
  }
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(services::PurchaseStore::Get().purchases().size(), 3u);
}

}  // namespace
