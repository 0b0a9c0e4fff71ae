/*
 * Checks how a battle pass turns tokens into tiers, bonuses and claims, and how season documents
 * become the tiers the pass reads. The Pass fixture loads a store and builds the pass data and the
 * pass in one test world; its subclasses differ in the stored keys. Login sets the seasons and
 * announces the loaded store, then Bank writes token counts and triggers their conversion. Results
 * are read from the pass, from raw NetworkPrefs keys and from the logged errors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/PurchaseStore.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/shop/BuyBattlePassTransaction.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/Tokens.h"
#include "tests/support/BattlePassFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using engine::DateTime;
using engine::DateTimeKind;

// Season 1 in March 2024 with tiers of 40 and 60 tokens, season 2 in April with one tier of 50.
constexpr const char* kTwoSeasons = R"([
  {"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [
    {"tokensCost": 40, "freeReward": {"gold": 100}, "battlepassReward": {"chest": "GoldChest"}},
    {"tokensCost": 60, "freeReward": {"chest": "SilverChest"}, "battlepassReward": {"goldItem": false}}]},
  {"seasonNumber": 2, "startDate": "01.04.2024", "endDate": "01.05.2024", "rewards": [
    {"tokensCost": 50, "freeReward": {"gold": 10}, "battlepassReward": {"gold": 20}}]}
])";


const DateTime kMarch(2024, 3, 10, DateTimeKind::Utc);
const DateTime kApril(2024, 4, 10, DateTimeKind::Utc);

// Collects the text of error messages while it exists. The listener captures this, so an instance
// has to stay at one address, and the destructor removes the listener so that no later message
// reaches a destroyed object.
struct LogErrors {
  LogErrors() {
    id = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
    });
  }
  ~LogErrors() { engine::Log::RemoveListener(id); }
  std::uint64_t id = 0;
  std::vector<std::string> errors;
};

// The pass data with the fixture's authored data and seasons, and the pass over a loaded store.
struct Pass : ::testing::Test {
  // The store is filled before the components that read it exist. prefs stands for the state left
  // by an earlier launch; with the default empty object the explorer pass is the active one.
  explicit Pass(engine::Json prefs = engine::Json::object()) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    data = &engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    data->ReadPassesData(testing_support::TwoTierPassesData(), "fixture");
    pass = &engine::GameObject::Create("BattlePass").AddComponent<progression::BattlePass>();
    subs.Add<progression::OnBattlePassStopEvent>(this, &Pass::OnStop);
  }
  void OnStop() { ++stops; }
  // The store has loaded with the seasons of that moment.
  void Login(DateTime now, const std::string& document = kTwoSeasons) {
    // The seasons go in first because the pass reacts to the event by comparing the current season
    // with the stored one.
    data->SetSeasonConfig(document, now);
    GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  }
  // Overwrites both counters, so a remainder from an earlier call is replaced, not added to. The
  // event then merges the run's tokens into the bank and pays for tiers: in season 1, 30 and 50
  // make 80, and the first cost of 40 leaves 40.
  void Bank(int banked, int run) {
    shop::Tokens::SaveSimpleTokens(banked);
    shop::Tokens::SaveSimpleTokensGetted(run);
    GlobalEventManager::Get().GetEvent<shop::OnDailyRewardsCheckEvent>().Publish();
  }

  // The world and the scope come first so that they exist before the constructor body creates
  // objects, and outlive log and subs, since members are destroyed in reverse order.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  progression::BattlePassData* data = nullptr;
  progression::BattlePass* pass = nullptr;
  LogErrors log;
  int stops = 0;
  core::Subscriptions subs;
};

struct SeasonalPass : Pass {
  SeasonalPass() : Pass({{"ExplorerPassFinished", 1}}) {}
};

// One of the explorer's two tiers reached in an earlier launch; no update in this one yet.
struct StoredTier : Pass {
  StoredTier() : Pass({{"BPExplorerNextTir", 1}}) {
    subs.Add<progression::OnBattlePassDataUpdatedEvent>(this, &StoredTier::OnUpdated);
  }
  void OnUpdated() { ++updates; }
  static void Skip() { GlobalEventManager::Get().GetEvent<progression::SkipTierApplyEvent>().Publish(); }
  int updates = 0;
};

// The store holds 1 of two tiers and Login alone publishes no update, so the first skip has to
// count from the stored 1 to reach 2. The second finds no tier left: it logs an error, keeps 2 and
// publishes no update.
TEST_F(StoredTier, ASkipAddsOneTierToTheStoredOnesAndNoneAtTheLastTier) {
  Login(kMarch);
  Skip();
  EXPECT_EQ(pass->GetNextTirNumber(), 2) << "counted from the store, not from the -1 before the first update";
  EXPECT_EQ(pass->GetTirNumber(), 2);
  EXPECT_EQ(updates, 1);
  Skip();
  EXPECT_EQ(pass->GetNextTirNumber(), 2);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(log.errors, std::vector<std::string>{"Battle pass: a tier skip past the last tier adds nothing"});
}

// A season covers start <= now < end in UTC. Midnight on 1 April is both the end of season 1 and
// the start of season 2, and belongs to season 2. Outside the seasons the number is 0, the tier
// list is empty and no error is logged.
TEST_F(Pass, ASeasonIsCurrentFromItsFirstMidnightUpToNotIncludingItsEnd) {
  const struct {
    DateTime now;
    int season;
  } cases[] = {
      {DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc), 0},
      {DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc), 1},
      {DateTime(2024, 3, 31, 23, 59, 59, DateTimeKind::Utc), 1},
      {DateTime(2024, 4, 1, 0, 0, 0, DateTimeKind::Utc), 2},
      {DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc), 0},
  };
  for (const auto& c : cases) {
    data->SetSeasonConfig(kTwoSeasons, c.now);
    EXPECT_EQ(progression::BattlePassData::GetBattlePassSeasonNumber(), c.season) << c.now.Month() << "/" << c.now.Day();
    EXPECT_EQ(data->GetRewards(false).size(), c.season == 0 ? 0u : c.season == 1 ? 2u : 1u);
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(Pass, BadDocumentsAndSeasonsAreLoggedOnceAndSkipped) {
  const std::string good = R"({"seasonNumber": 2, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": []})";
  // The bad season has a good one after it, so ending with season 2 and one error shows that a
  // fault drops its own season and not the rest of the document.
  const auto withBadFirst = [&](const std::string& bad) { return "[" + bad + "," + good + "]"; };
  const auto season = [](const std::string& reward) {
    return R"({"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [{"tokensCost": 40,
              "freeReward": {"gold": 1}, "battlepassReward": )" + reward + "}]}";
  };
  // The first two documents are no list of seasons, one cut off and one a bare object, so nothing
  // in them is used. They run before a good document has set a season, which is why 0 is expected.
  const struct {
    std::string document;
    int season;  // the one left current
  } cases[] = {
      {"[{\"seasonNumber\": 1,", 0},
      {R"({"seasonNumber": 1})", 0},
      {withBadFirst(R"({"seasonNumber": "1", "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": []})"), 2},
      {withBadFirst(R"({"seasonNumber": 1, "startDate": "2024-03-01", "endDate": "01.04.2024", "rewards": []})"), 2},
      {withBadFirst(season(R"({"items": {"type": "helmet", "quality": "rare", "count": 1}})")), 2},
      {withBadFirst(season(R"({"items": {"type": "ring", "quality": "shiny", "count": 1}})")), 2},
      {withBadFirst(season(R"({"item": {"type": "ring", "quality": "gold", "count": 1, "itemId": 99999}})")), 2},
      {withBadFirst(season(R"({"gold": "lots"})")), 2},
  };
  for (const auto& c : cases) {
    log.errors.clear();
    data->SetSeasonConfig(c.document, kMarch);
    EXPECT_EQ(log.errors.size(), 1u) << c.document;
    EXPECT_EQ(progression::BattlePassData::GetBattlePassSeasonNumber(), c.season) << c.document;
  }
}

// An unknown key gives a free side nothing, without an error, while a premium side falls back to
// GoldTokensChest and logs one. If a side has several known keys, one wins: tier 3 offers gold and
// a chest, so the chest is taken and gold stays 0. Unknown heroes and unlisted chests log nothing
// here.
TEST_F(Pass, RewardObjectsTakeTheirFirstKnownKind) {
  const std::string document = R"([{"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [
    {"tokensCost": 1, "freeReward": {"crystals": 5}, "battlepassReward": {"crystals": 5}},
    {"tokensCost": 1, "freeReward": {"chest": "TokensChest"}, "battlepassReward": {"hero": {"name": "tkNobody"}}},
    {"tokensCost": 1, "freeReward": {"items": {"type": "necklace", "quality": "epic", "count": 2}},
     "battlepassReward": {"heroCopies": {"name": "tkNobody", "count": 3}}},
    {"tokensCost": 1, "freeReward": {"gold": 1, "chest": "GoldChest"},
     "battlepassReward": {"item": {"type": "ring", "quality": "gold", "count": 1, "itemId": 9}}},
    {"tokensCost": 1, "freeReward": {}, "battlepassReward": {"skin": {"name": "tkMage", "skinName": "tkMageWinterSkin"}}}]}])";
  data->SetSeasonConfig(document, kMarch);
  const auto& tiers = data->GetRewards(false);
  ASSERT_EQ(tiers.size(), 5u);
  EXPECT_EQ(tiers[0].freeReward.chest, nullptr) << "an unknown key gives a free reward nothing";
  EXPECT_EQ(tiers[0].battlepassReward.chest, core::Chest::Get("GoldTokensChest"));
  EXPECT_EQ(tiers[1].freeReward.chest, nullptr) << "a chest the pass does not list";
  EXPECT_FALSE(tiers[1].battlepassReward.isUnique) << "an unknown hero is not featured";
  EXPECT_EQ(tiers[1].battlepassReward.heroConfig, nullptr);
  EXPECT_EQ(tiers[2].freeReward.items.icon, "BattlePass/RandomItemsIcons/EN");
  EXPECT_EQ(tiers[2].freeReward.items.itemsCount, 2);
  EXPECT_FALSE(tiers[2].battlepassReward.isUnique) << "copies of an unknown hero";
  EXPECT_EQ(tiers[3].freeReward.chest, core::Chest::Get("GoldChest")) << "a chest is read before gold";
  EXPECT_EQ(tiers[3].freeReward.gold, 0);
  ASSERT_NE(tiers[3].battlepassReward.items.item, nullptr);
  EXPECT_EQ(tiers[3].battlepassReward.items.icon, "BPTombRingGold") << "the item's own icon";
  EXPECT_TRUE(progression::BattlePassData::IsSkinInBattlePass("tkMageWinterSkin"));
  EXPECT_EQ(tiers[4].battlepassReward.skinName, "tkMageWinterSkin");
  EXPECT_EQ(log.errors.size(), 1u) << "the premium reward of no known kind";
  data->SetSeasonConfig(kTwoSeasons, kMarch);
  EXPECT_TRUE(data->GetRewards(false)[1].battlepassReward.isGoldItem) << "goldItem whatever its value";
  EXPECT_FALSE(progression::BattlePassData::IsSkinInBattlePass("tkMageWinterSkin"));
}

// Bank replaces the remainder but the tier reached is kept, so the order of the cases matters. 80
// tokens pay 40 for tier 1; the next 60 equal the second cost, which is enough; the last 99 stay
// banked, one short of a bonus.
TEST_F(SeasonalPass, BankedAndRunTokensReachTiersAtTheirExactCosts) {
  Login(kMarch);
  const struct {
    int banked, run, tier, left;
  } cases[] = {
      {30, 50, 1, 40},   // 80 - 40, below the 60 of the next tier
      {60, 0, 2, 0},     // banked by quests alone; exactly the cost
      {0, 99, 2, 99},    // at the last tier, under one bonus cost
  };
  for (const auto& c : cases) {
    Bank(c.banked, c.run);
    EXPECT_EQ(pass->GetNextTirNumber(), c.tier);
    EXPECT_EQ(shop::Tokens::GetSimpleTokens(), c.left);
    EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 0);
  }
  EXPECT_EQ(progression::BattlePass::GetBonusFreeRewardCount(), 0);
}

// The stored season equals the current one, so login does not reset the two stored tiers. With no
// tier left to pay for, 250 tokens buy two bonuses at 100 each and 50 stay banked.
TEST_F(SeasonalPass, PastTheLastTierEachBonusCostGivesAFreeAndAPremiumBonusReward) {
  NetworkPrefs::SetInt("BattlePassSeason", 1);
  NetworkPrefs::SetInt("BPNextTir", 2);
  Login(kMarch);
  Bank(0, 250);
  EXPECT_EQ(progression::BattlePass::GetBonusFreeRewardCount(), 2);
  EXPECT_EQ(progression::BattlePass::GetBonusRewardCount(), 2);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 50);
  EXPECT_TRUE(pass->IsLastTier());
  EXPECT_EQ(pass->GetRewardsCount(), 4 + 2) << "the bonuses and the two free tiers";
}

// The two explorer tiers take 60 of the 250 tokens together. The pass gives no bonuses for the
// other 190, and its progress has its own key, so BPNextTir stays 0.
TEST_F(Pass, PastTheExplorersLastTierTokensStayBanked) {
  Login(kMarch);
  Bank(0, 250);
  EXPECT_TRUE(progression::BattlePass::IsExplorerPass());
  EXPECT_EQ(NetworkPrefs::GetInt("BPExplorerNextTir"), 2);
  EXPECT_EQ(NetworkPrefs::GetInt("BPNextTir"), 0);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 190);
  EXPECT_EQ(progression::BattlePass::GetBonusFreeRewardCount(), 0);
}

// A cost of 0 could be paid again and again without lowering the bank, so the conversion has to
// stop there: 35 tokens pay 10 for the first tier and 25 remain.
TEST_F(SeasonalPass, AZeroCostIsLoggedAndEndsTheConversion) {
  Login(kMarch, R"([{"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [
    {"tokensCost": 10, "freeReward": {}, "battlepassReward": {"gold": 1}},
    {"tokensCost": 0, "freeReward": {}, "battlepassReward": {"gold": 1}}]}])");
  Bank(0, 35);
  EXPECT_EQ(pass->GetNextTirNumber(), 1);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 25);
  EXPECT_EQ(log.errors.size(), 1u);
}

// The date is after both seasons. Neither counter moves, and callers have to expect a season of 0,
// no remaining time and an empty reward list.
TEST_F(SeasonalPass, WithoutACurrentSeasonTheRunsTokensWaitAndThePassAnswersNone) {
  Login(DateTime(2025, 1, 1, DateTimeKind::Utc));
  Bank(10, 70);
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), 70);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 10);
  EXPECT_EQ(pass->GetSeasonNumber(), 0);
  EXPECT_FALSE(pass->GetTimeRemain());
  EXPECT_TRUE(pass->GetRewards().empty());
}

// Claims are stored under a key with the season number, so season 2 starts at -1 while season 1
// keeps its 1. BattlePass and BPNextTir have no such number and have to be reset. The 100 tokens
// pay 40 + 60 in March, which leaves nothing banked for April.
TEST_F(SeasonalPass, ANewSeasonResetsTiersBonusesAndPremiumAndKeepsOldClaims) {
  Login(kMarch);
  progression::BattlePass::ActivateBattlePass();
  Bank(0, 100);
  progression::BattlePass::SetFreeRewardState(1);
  progression::BattlePass::AddBonusRewards(3);
  Login(kMarch);  // the same season again changes nothing
  EXPECT_TRUE(progression::BattlePass::IsBattlePassActive());

  Login(kApril);
  EXPECT_EQ(NetworkPrefs::GetInt("BattlePassSeason"), 2);
  EXPECT_EQ(pass->GetNextTirNumber(), 0);
  EXPECT_EQ(progression::BattlePass::GetBonusFreeRewardCount(), 0);
  EXPECT_EQ(progression::BattlePass::GetBonusRewardCount(), 0);
  EXPECT_FALSE(progression::BattlePass::IsBattlePassActive());
  EXPECT_EQ(progression::BattlePass::GetFreeRewardGetted(), -1);
  EXPECT_EQ(progression::BattlePass::GetBPRewardGetted(), -1);
  EXPECT_EQ(NetworkPrefs::GetInt("BPFreeReward_Season_1"), 1);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 0);
  EXPECT_EQ(stops, 2) << "the first season's start and the second's";

  // The current season is 1 again but the stored one stays 2. Storing 1 would make the next April
  // login count as a new season and reset the pass again.
  Login(kMarch);  // a configuration rolled back
  EXPECT_EQ(NetworkPrefs::GetInt("BattlePassSeason"), 2);
}

// The two passes keep premium under separate keys, so setting BattlePass leaves the active
// explorer pass without premium, and StopBattlePass clears the seasonal key without touching
// ExplorerPass.
TEST_F(Pass, ThePremiumAskedIsTheActivePasssAndClaimsNeverGoDown) {
  Login(kMarch);
  NetworkPrefs::SetInt("BattlePass", 1);
  EXPECT_FALSE(progression::BattlePass::IsBattlePassActive()) << "the explorer pass is the active one";
  progression::BattlePass::ActivateBattlePass();
  EXPECT_EQ(NetworkPrefs::GetInt("ExplorerPass"), 1);
  progression::BattlePass::StopBattlePass();
  EXPECT_EQ(NetworkPrefs::GetInt("BattlePass"), 0);
  EXPECT_TRUE(progression::BattlePass::IsBattlePassActive());

  progression::BattlePass::SetFreeRewardState(5);
  progression::BattlePass::SetFreeRewardState(2);
  EXPECT_EQ(NetworkPrefs::GetInt("BPExplorerFreeReward"), 5);
  EXPECT_FALSE(NetworkPrefs::HasKey("BPFreeReward_Season_1"));
  progression::BattlePass::SetBonusFreeRewadCount(1);
  progression::BattlePass::ReduceBonusFreeRewardCount();
  progression::BattlePass::ReduceBonusFreeRewardCount();
  EXPECT_EQ(progression::BattlePass::GetBonusFreeRewardCount(), 0);
}

// Completion switches the active pass at once, but the tokens are converted in the next frame, and
// until then the tier reads -1. Of the 250 tokens 60 went to the explorer tiers; the remaining 190
// pay 40 + 60 and leave 90.
TEST_F(Pass, TheEndOfTheExplorerPassTurnsTheBankIntoSeasonalTiersAFrameLater) {
  Login(kMarch);
  Bank(0, 250);
  GlobalEventManager::Get().GetEvent<progression::OnExplorerPassCompleteEvent>().Publish();
  EXPECT_FALSE(progression::BattlePass::IsExplorerPass());
  EXPECT_EQ(NetworkPrefs::GetInt("ExplorerPassFinished"), 1);
  EXPECT_EQ(pass->GetTirNumber(), -1);
  world.Step();
  EXPECT_EQ(pass->GetNextTirNumber(), 2);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 90);
  EXPECT_EQ(NetworkPrefs::GetInt("BPExplorerNextTir"), 2);
}

// The rows share one store, so their order matters: for each pass the unsuccessful purchase runs
// while its key is still unset, and the explorer rows come before SetExplorerPassAsPassed.
TEST_F(Pass, BuyingThePassWritesThePremiumOfThePassActiveAtTheStart) {
  Login(kMarch);
  auto& store = services::PurchaseStore::Get();
  const struct {
    bool explorer;
    services::PurchaseStore::Result result;
    const char* product;
    const char* key;
    bool bought;
  } cases[] = {
      {true, services::PurchaseStore::Result::Cancelled, "explorerpass", "ExplorerPass", false},
      {true, services::PurchaseStore::Result::Success, "explorerpass", "ExplorerPass", true},
      {false, services::PurchaseStore::Result::Failed, "battlepass", "BattlePass", false},
      {false, services::PurchaseStore::Result::Success, "battlepass", "BattlePass", true},
  };
  for (const auto& c : cases) {
    if (!c.explorer) progression::BattlePass::SetExplorerPassAsPassed();
    store.set_result(c.result);
    // Stays empty until a callback runs, the first for failure and the second for success, so the
    // wait can tell an unfinished purchase from a failed one.
    std::optional<bool> succeeded;
    shop::BuyBattlePassTransaction buy([&] { succeeded = false; }, [&] { succeeded = true; });
    buy.StartTransaction();
    ASSERT_TRUE(world.RunUntil([&] { return succeeded.has_value(); }, 1.0)) << c.product;
    EXPECT_EQ(*succeeded, c.bought) << c.product;
    EXPECT_EQ(store.purchases().back(), c.product);
    EXPECT_EQ(NetworkPrefs::GetInt(c.key) == 1, c.bought) << c.product;
  }
}

}  // namespace
