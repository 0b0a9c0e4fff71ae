/*
 * Runs shop purchases from start to result and compares what the callbacks report with what ends
 * up in the store. Chests and gold are paid in crystals and finish inside StartTransaction,
 * whereas crystal packs and the heroic pass go through the purchase store, whose answer needs a
 * world step. The shared fixture's balances show in the expected numbers: 30 bought crystals, 100
 * earned ones and 5 gold. Failure cases matter as much as successes here, since a refused or
 * impossible purchase must leave the balances as they were.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "services/PurchaseStore.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsCount.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/ItemsController.h"
#include "src/events/GameEventsManager.h"
#include "src/shop/BuyChestTransaction.h"
#include "src/shop/BuyCrystalsTrasaction.h"
#include "src/shop/BuyGoldForCrystalsTransaction.h"
#include "src/shop/BuyHeroicPassTransaction.h"
#include "src/shop/Crystals.h"
#include "src/shop/PackRoll.h"
#include "src/shop/PurchaseEvents.h"
#include "src/ui/PleaseWaitPanel.h"
#include "tests/support/ShopFixture.h"
#include "tests/support/TestItems.h"

namespace {

using backend::NetworkPrefs;
using testing_support::MakeItem;

using Transactions = testing_support::ShopFixture;

TEST_F(Transactions, AChestBoughtWithBoughtAndEarnedCrystalsIsOneBatchWithItsItemsAndHero) {
  std::optional<shop::BuyChestTransaction::Result> result;
  shop::BuyChestTransaction buy(chest, 50, [&](const shop::BuyChestTransaction::Result& r) { result = r; });
  buy.StartTransaction();
  // No world step comes before this check, so the callback must have run during StartTransaction.
  // The price of 50 takes the 30 bought crystals first and then 20 of the 100 earned, leaving 0
  // and 80.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->buyedSpent, 30);
  EXPECT_EQ(result->earnedSpent, 20);
  ASSERT_EQ(result->rewards.size(), 1u);
  const shop::ChestReward& reward = result->rewards.front().second;
  ASSERT_NE(reward.newHero, nullptr);
  EXPECT_EQ(reward.newHero->heroName, "tkNinja");

  // The comparison covers order as well as content, so adding a key to the batch or moving one
  // fails here.
  EXPECT_EQ(buy.keys(), (std::vector<std::string>{"Crystals", "CrystalsEarned", "Gold", "Items", "tkNinja"}));
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 80);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 5 + reward.gold);
  EXPECT_EQ(shop::Crystals::curCount(), 80);  // the counter was refreshed after the write
  const engine::Json stored = engine::Json::parse(NetworkPrefs::GetString("Items"));
  // An entry can stand for several copies of one item, so the counts are summed instead of
  // counting entries.
  std::size_t copies = 0;
  for (const core::ItemsCount& entry : reward.items) copies += static_cast<std::size_t>(entry.count);
  EXPECT_EQ(stored.size(), copies);  // one owned item per copy shown
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("tkNinja"))["points"], 10);
  EXPECT_NE(roster().GetHeroDataByName("tkNinja"), nullptr);
  // The roll's counters moved as the roll says.
  EXPECT_EQ(NetworkPrefs::GetInt("ShopChest_heroDrops"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("ChestsForFirstHero"), -1);
}

// A catalogue of one item makes a chest of two items show that item twice: both copies are owned,
// whether the chest is bought or opened in a pack.
TEST_F(Transactions, EveryCopyAChestShowsBecomesAnOwnedItem) {
  // The chest is given a pointer to this map, so the map has to stay alive through both the
  // purchase and the pack roll below.
  core::ItemsMap oneItem({MakeItem(1, core::ItemQuality::common)});
  chest.itemsMap = &oneItem;
  std::optional<shop::BuyChestTransaction::Result> result;
  shop::BuyChestTransaction buy(chest, 50, [&](const shop::BuyChestTransaction::Result& r) { result = r; });
  buy.StartTransaction();
  ASSERT_TRUE(result);
  const std::vector<core::ItemsCount>& shown = result->rewards.front().second.items;
  // Two copies of the same item appear as one entry with a count of 2, yet they must be stored as
  // two owned items.
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown.front().count, 2);
  EXPECT_EQ(owned().GetAllItemsData().size(), 2u);
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("Items")).size(), 2u);

  shop::PackRoll pack;
  std::vector<shop::ChestRoll> rolls;
  // A fixed seed makes the pack's roll the same on each run.
  engine::Random::InitState(11);
  ASSERT_TRUE(pack.RollChest(chest, 1, rolls));
  ASSERT_EQ(rolls.front().reward.items.size(), 1u);
  ASSERT_EQ(rolls.front().reward.items.front().count, 2);
  std::vector<std::string> keys;
  std::vector<engine::Json> values;
  pack.AddPreparedBatch(keys, values, false);
  // Keys and values are matched by position, so the key is checked before the value at the same
  // index is read.
  ASSERT_EQ(keys[2], "Items");
  // The batch value is a string that itself holds JSON, hence the second parse.
  EXPECT_EQ(engine::Json::parse(values[2].get<std::string>()).size(), 4u);  // "Items": two owned, two new
  EXPECT_EQ(pack.AddItemsWithoutSave().size(), 2u);
}

TEST_F(Transactions, AChestWhoseRollCannotCompleteSpendsAndWritesNothing) {
  core::ItemsMap commonsOnly({MakeItem(1, core::ItemQuality::common)});
  chest.itemsMap = &commonsOnly;
  // The chest promises an epic item at the first opening, but its catalogue holds a single common
  // one, so the roll has nothing to meet the promise with.
  chest.guarantedItemQuality = core::ItemQuality::epic;
  chest.guarantedItemChestOpenCount = 1;
  bool called = false;
  shop::BuyChestTransaction buy(chest, 50, [&](const shop::BuyChestTransaction::Result&) { called = true; });
  buy.StartTransaction();
  EXPECT_FALSE(called);
  // No keys means that no batch was prepared. The 30 and 100 crystals stay as they were although
  // they would have covered the price.
  EXPECT_TRUE(buy.keys().empty());
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 30);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 100);
  EXPECT_FALSE(NetworkPrefs::HasKey("Items"));
}

TEST_F(Transactions, GoldForCrystalsSpendsBoughtFirstAndReportsTheSplit) {
  // Starting the two crystal counts at -1 tells a callback that never ran from one that reported a
  // spend of 0.
  int gold = 0, earned = -1, bought = -1;
  // The callback receives gold, then earned, then bought crystals. The last two are both plain
  // ints, so swapping them would compile and merely report the split the wrong way round.
  shop::BuyGoldForCrystalsTransaction buy(50, 400, {}, [&](int g, int e, int b) { gold = g, earned = e, bought = b; });
  buy.StartTransaction();
  EXPECT_EQ(gold, 400);
  EXPECT_EQ(earned, 20);
  EXPECT_EQ(bought, 30);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 405);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 80);
}

TEST_F(Transactions, ASecondOfferWhileOneHoldsTheSlotFailsAndOnlyTheStoresSuccessGrants) {
  int firstGranted = 0, secondFailed = 0;
  shop::BuyCrystalsTrasaction first(80, {}, [&](int crystals) { firstGranted = crystals; });
  shop::BuyCrystalsTrasaction second(500, [&] { ++secondFailed; }, [](int) { ADD_FAILURE() << "granted without the slot"; });
  // The slot is taken on construction, before StartTransaction, and the wait panel is up from then
  // on. The second offer is built while the slot is held, so starting it calls its failure
  // callback and leaves the holder in place.
  EXPECT_EQ(shop::PurchaseTransaction::activeTransaction(), &first);
  EXPECT_TRUE(ui::PleaseWaitPanel::IsShown());
  second.StartTransaction();
  EXPECT_EQ(secondFailed, 1);
  EXPECT_EQ(shop::PurchaseTransaction::activeTransaction(), &first);  // the holder keeps it

  first.StartTransaction();
  EXPECT_EQ(firstGranted, 0);  // the store answers at the next frame
  world.Step();
  EXPECT_EQ(firstGranted, 80);
  // 30 crystals plus the pack of 80 make 110.
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 110);
  EXPECT_EQ(services::PurchaseStore::Get().purchases(), (std::vector<std::string>{"crystals_80"}));
  EXPECT_DOUBLE_EQ(backend::GameAnalytics::GetTotalRevenew(), 0.99);
  EXPECT_EQ(purchased, 1);
  // The first transaction is still in scope here, so it is the store's answer that frees the slot
  // and hides the panel, not the destructor.
  EXPECT_EQ(shop::PurchaseTransaction::activeTransaction(), nullptr);
  EXPECT_FALSE(ui::PleaseWaitPanel::IsShown());
}

TEST_F(Transactions, APricedPackTheStoreRefusesGrantsNothing) {
  using Result = services::PurchaseStore::Result;
  for (const Result refusal : {Result::Failed, Result::Cancelled}) {
    // The answer is set before the purchase starts. Each pass must also leave the slot empty, or
    // the next purchase would fail for want of the slot instead of through the store's refusal.
    services::PurchaseStore::Get().set_result(refusal);
    int failed = 0;
    shop::BuyCrystalsTrasaction buy(500, [&] { ++failed; }, [](int) { ADD_FAILURE() << "granted"; });
    buy.StartTransaction();
    world.Step();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 30);
    EXPECT_FALSE(NetworkPrefs::HasKey("TotalRevenew"));
    EXPECT_EQ(purchased, 0);
    EXPECT_EQ(shop::PurchaseTransaction::activeTransaction(), nullptr);
  }
  int failed = 0;
  shop::BuyCrystalsTrasaction unknownPack(77, [&] { ++failed; }, {});
  // 77 matches no pack, and the failure is reported during this call, with no world step to wait
  // for.
  unknownPack.StartTransaction();
  EXPECT_EQ(failed, 1);
}

TEST_F(Transactions, AHeroicPassBoughtAt120PointsShowsAndStores920AndKeepsTheRestOfTheRecord) {
  events::GameEventChallengeData event;
  event.eventNumber = 3;
  event.points = 120;
  event.isSpecialTicketsOfferBought = 1;
  event.isWinStreak = true;
  event.winStreakCount = 4;
  // The manager gets a copy of the event, so the points are later read back through the manager
  // and not from the local variable.
  events::GameEventsManager::Get().SetCurrentEvent(std::make_shared<events::GameEventChallengeData>(event));
  // The key ends in the event number, 3. The record has no isHeroicPassActive yet; the purchase
  // must add it and raise 120 by 800 to 920 without dropping the ticket offer or the win streak.
  NetworkPrefs::SetString("heroicPass_3", R"({"winStreakCount":4,"isSpecialTicketsOfferBought":1,"points":120})");
  int succeeded = 0;
  shop::BuyHeroicPassTransaction buy({}, [&] { ++succeeded; });
  buy.StartTransaction();
  world.Step();
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(events::GameEventsManager::Get().currentEventData()->points, 920);
  const engine::Json stored = engine::Json::parse(NetworkPrefs::GetString("heroicPass_3"));
  EXPECT_EQ(stored["points"], 920);
  EXPECT_EQ(stored["isHeroicPassActive"], 1);
  EXPECT_EQ(stored["isSpecialTicketsOfferBought"], 1);
  EXPECT_EQ(stored["winStreakCount"], 4);
  EXPECT_EQ(purchased, 1);
}

}  // namespace
