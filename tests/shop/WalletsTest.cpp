/*
 * Tests the gold, crystal and token counters against the stored amounts behind them. A reward is
 * written to the store first and then shown by flying icons, so stored value and displayed text
 * differ for a while and must agree once the icons have landed. The tests disturb that interval
 * with reloads, second rewards and spends, to show that nothing is lost or counted twice. Token
 * pick-ups and event points have no flight in these tests: their text is checked right after the
 * event, together with the cap marker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/modes/PointsEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/run/GameModeController.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/TokenEvents.h"
#include "src/shop/Tokens.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;

// A gold counter and the fly-in animator on a loaded store; records the value of every coin that lands.
struct GoldWallet : ::testing::Test {
  GoldWallet() {
    // The store is loaded before the counter is created, because the counter starts from the
    // stored 40.
    testing_support::LoadStore("a", {{"Gold", 40}});
    animator = &testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
    gold = &testing_support::InstantiatePanel<shop::Gold>("Gold");
    subs.Add<shop::Coin2DGetEvent>(this, &GoldWallet::OnCoin);
  }
  void OnCoin(const int& value) { coins.push_back(value); }
  // Setting alreadyStored tells the wallet that the caller has added the gold to the store itself,
  // so the wallet should just fly the coins.
  void Reward(int amount, bool alreadyStored = false, std::function<void()> onSpawnEnd = {}) {
    shop::GoldRewardArgs args;
    args.amount = amount;
    args.spread = 30;
    args.onSpawnEnd = std::move(onSpawnEnd);
    args.alreadyStored = alreadyStored;
    GlobalEventManager::Get().GetEvent<shop::OnGoldRewardEventGet>().Publish(args);
  }
  // Past the first spawn delay, until the air is clear.
  bool Landed() {
    // No icon is in the air before the first coin spawns, so without this wait the condition below
    // would hold at once and the test would check the counter too early.
    world.RunFor(0.2);
    return world.RunUntil([&] { return animator->flyingIcons() == 0; }, 5.0);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  offers::RewardsUIAnimationController* animator = nullptr;
  shop::Gold* gold = nullptr;
  std::vector<int> coins;
  // Declared last and so destroyed first, before the vector that its handler writes to.
  core::Subscriptions subs;
};

TEST_F(GoldWallet, ARewardIsStoredAtOnceAndTheCounterRisesCoinByCoinToTheStoredGold) {
  bool spawned = false;
  Reward(25, false, [&] { spawned = true; });
  // The store holds 40 + 25 = 65 straight away, while the text stays at 40 until coins land.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 65);
  EXPECT_EQ(gold->goldText()->text(), "40");
  ASSERT_TRUE(world.RunUntil([&] { return spawned; }, 5.0));
  ASSERT_TRUE(Landed());
  // Ten coins of 2 make 20, and the last one carries the remaining 5, so the coins add up to
  // exactly 25.
  EXPECT_EQ(coins, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5}));
  EXPECT_EQ(gold->goldText()->text(), "65");
}

TEST_F(GoldWallet, ASecondRewardAndAReloadWhileCoinsFlyLoseNothingAndCountNothingTwice) {
  Reward(25);
  world.RunFor(0.3);  // some coins are out, none has landed
  Reward(7);
  // A reload in mid-flight must not move the counter to the stored total and then let the coins
  // add their values on top.
  GlobalEventManager::Get().GetEvent<shop::GoldChangeEvent>().Publish();
  // A purchase that stored its gold itself, then asks the wallet to fly it.
  NetworkPrefs::SetLong("Gold", NetworkPrefs::GetLong("Gold") + 10);
  // The store was raised by 10 just before, so the flag keeps the wallet from adding it again: 40
  // + 25 + 7 + 10 = 82, where a second addition would give 92.
  Reward(10, true);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 82);
  ASSERT_TRUE(Landed());
  EXPECT_EQ(gold->goldText()->text(), "82");
  EXPECT_EQ(gold->curGold(), 82);
}

TEST_F(GoldWallet, ZeroRewardRunsItsCallbackAtOnceAndSpendsComeFromTheStoredGold) {
  int called = 0;
  Reward(0, false, [&] { ++called; });
  // This reward has an empty callback. Calling an empty std::function throws, so a zero reward has
  // to test the callback before running it.
  Reward(0);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 40);
  EXPECT_EQ(animator->flyingIcons(), 0);

  Reward(20);
  world.RunFor(0.3);
  // Spent while coins still fly: a talent, daily deals paid with gold and with crystals, a bad price.
  GlobalEventManager::Get().GetEvent<heroes::TalentBuyEvent>().Publish(10);
  GlobalEventManager::Get().GetEvent<offers::OnDailyOfferBuyEvent>().Publish({true, false, 5});
  // This deal is paid with crystals, so its price of 7 must not come out of the gold.
  GlobalEventManager::Get().GetEvent<offers::OnDailyOfferBuyEvent>().Publish({false, true, 7});
  GlobalEventManager::Get().GetEvent<heroes::TalentBuyEvent>().Publish(-50);
  // 40 + 20 for the reward, less 10 for the talent and 5 for the gold deal, gives 45. The price of
  // -50 is ignored; subtracting it would have raised the gold to 95.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 45);
  shop::Gold::Add(0);
  ASSERT_TRUE(Landed());
  // The spends arrived while coins were flying, yet the counter still ends at the stored amount.
  EXPECT_EQ(gold->goldText()->text(), "45");
}

TEST_F(GoldWallet, LevelGoldIsBankedOnceAtStoreReadyAndFliesFromTheLevelDisplay) {
  NetworkPrefs::SetInt("LevelGold", 100);
  // The first pass moves the 100 level gold into the bank, 40 + 100 = 140, and clears it. The
  // second finds 0 and must leave the total at 140.
  for (int ready = 0; ready < 2; ++ready) {
    GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    EXPECT_EQ(NetworkPrefs::GetLong("Gold"), 140);
    EXPECT_EQ(NetworkPrefs::GetInt("LevelGold"), 0);
    EXPECT_EQ(gold->goldText()->text(), "40");  // the coins raise it
  }
  ASSERT_TRUE(Landed());
  // 100 splits evenly into ten coins of 10, with no larger last coin.
  EXPECT_EQ(coins, std::vector<int>(10, 10));
  EXPECT_EQ(gold->goldText()->text(), "140");
}

TEST(CrystalsWallet, SpendingTakesBoughtCrystalsFirst) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // In the first case a price of 30 takes the 10 bought crystals and 20 of the 50 earned, leaving
  // 0 and 30. The later cases cover a zero price, a price beyond the total and a negative one;
  // these leave both balances alone and report nothing spent.
  struct Case {
    int bought, earned, price;
    int boughtAfter, earnedAfter, boughtSpent, earnedSpent;
  };
  const Case cases[] = {
      {10, 50, 30, 0, 30, 10, 20}, {40, 0, 30, 10, 0, 30, 0}, {5, 5, 0, 5, 5, 0, 0}, {5, 5, 20, 0, 0, 5, 5},
      {5, 5, -3, 5, 5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    // Reloading the store for each case keeps one case's spending out of the next.
    testing_support::LoadStore("a", {{"Crystals", c.bought}, {"CrystalsEarned", c.earned}});
    EXPECT_EQ(shop::Crystals::CanBuy(c.price), c.bought + c.earned >= c.price);
    // Called whatever CanBuy answered, so ReduceCrystals itself has to refuse 20 when 5 + 5 are
    // held. For -3 CanBuy is true, and still nothing may change.
    const shop::Crystals::Spent spent = shop::Crystals::ReduceCrystals(c.price);
    EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), c.boughtAfter);
    EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), c.earnedAfter);
    EXPECT_EQ(spent.buyed, c.boughtSpent);
    EXPECT_EQ(spent.earned, c.earnedSpent);
  }
}

TEST(CrystalsWallet, StoredCrystalsFlyToTheCounterWhichEndsAtTheTotal) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a", {{"Crystals", 3}, {"CrystalsEarned", 4}});
  auto& animator = testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
  auto& crystals = testing_support::InstantiatePanel<shop::Crystals>("Crystals");
  EXPECT_EQ(crystals.crystalsText()->text(), "7");
  // This raises the bought crystals from 3 to 16; with the 4 earned the store now holds 20, while
  // the counter keeps showing 7 until the icons fly.
  shop::Crystals::AddBuyed(13);
  shop::Crystals::UpdateCrystals();  // a caller refreshing before it flies them must not count them twice
  shop::CrystalsRewardArgs args;
  args.count = 13;
  GlobalEventManager::Get().GetEvent<shop::OnCrystalsBuyTransactionSuccessEvent>().Publish(args);
  EXPECT_EQ(crystals.crystalsText()->text(), "7");
  // An empty sky alone proves nothing, since it is also empty before the first icon spawns.
  // Requiring the count of 20 as well makes this wait for the landings.
  ASSERT_TRUE(world.RunUntil([&] { return animator.flyingIcons() == 0 && shop::Crystals::curCount() == 20; }, 5.0));
  world.RunFor(2.0);
  EXPECT_EQ(crystals.crystalsText()->text(), "20");

  // A daily deal paid with crystals spends bought ones first; the counter follows.
  GlobalEventManager::Get().GetEvent<offers::OnDailyOfferBuyEvent>().Publish({false, true, 18});
  // The deal's 18 takes the 16 bought crystals and then 2 of the 4 earned, leaving 2.
  EXPECT_EQ(NetworkPrefs::GetInt("Crystals"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 2);
  EXPECT_EQ(crystals.crystalsText()->text(), "2");
  // A bought skin offer was paid by its window before its grant: the counter only reloads.
  NetworkPrefs::SetInt("CrystalsEarned", 1);
  offers::HeroSkinOfferData skin;
  // The price is more than the single crystal left, so a second charge could not pass unnoticed.
  skin.price = 2;
  GlobalEventManager::Get().GetEvent<offers::OnHeroSkinOfferBuyEvent>().Publish(skin);
  EXPECT_EQ(NetworkPrefs::GetInt("CrystalsEarned"), 1);
  EXPECT_EQ(crystals.crystalsText()->text(), "1");
}

TEST(TokensWallet, RunPickUpsAreCappedPerModeAndMarkedAtTheCap) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a");
  // Adventure stops at 200, so 195 + 10 is cut to 200 and marked. Expedition stops at 100, and a
  // pick-up at the cap adds nothing. Hard mode has no cut here: 195 + 10 gives 205, unmarked.
  struct Case {
    run::GameModeType mode;
    int before, picked, after;
    bool marked;
  };
  const Case cases[] = {{run::GameModeType::adventure, 195, 10, 200, true},
                        {run::GameModeType::adventure, 150, 10, 160, false},
                        {run::GameModeType::expedition, 100, 5, 100, true},
                        {run::GameModeType::hard, 195, 10, 205, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + c.picked);
    run::GameModeController::set_gameMode(c.mode);
    // The mode and the count from earlier in the run are set before the panel is created, so the
    // panel starts from this case's values.
    shop::Tokens::SaveSimpleTokensGetted(c.before);
    auto& tokens = testing_support::InstantiatePanel<shop::Tokens>("Tokens");
    GlobalEventManager::Get().GetEvent<shop::OnSimpleTokensGetEvent>().Publish(c.picked);
    EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), c.after);
    EXPECT_EQ(tokens.simpleTokensText()->text(), std::to_string(c.after) + (c.marked ? "-MAX" : ""));
    // The old panel has to go before the next case publishes its pick-up, or two panels could
    // answer the same event.
    engine::Destroy(tokens.gameObject());
    world.Step();
  }
  EXPECT_EQ(shop::Tokens::GetMaxTokens(), 200);  // hard mode still answers the adventure cap
}

TEST(TokensWallet, EventPointsCountUpToTheEventsCapAndThenStayMarked) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a");
  events::GameEventChallengeData event;
  event.maxPointsOnMap = 250;
  // The event is made current before the panel exists, and its own cap of 250 is used in place of
  // the per-mode ones.
  events::GameEventsManager::Get().SetCurrentEvent(std::make_shared<events::GameEventChallengeData>(event));
  auto& tokens = testing_support::InstantiatePanel<shop::Tokens>("Tokens");
  auto& points = GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>();
  struct Step {
    int got, shown, newPoints;
    bool marked;
  };
  // 100 + 150 reaches the cap exactly and already counts as marked. The next 100 changes neither
  // the text nor newPoints. The marker follows a space here, but a hyphen for run tokens.
  for (const Step s : {Step{100, 100, 100, false}, Step{150, 250, 250, true}, Step{100, 250, 250, true}}) {
    points.Publish(s.got);
    EXPECT_EQ(tokens.simpleTokensText()->text(), std::to_string(s.shown) + (s.marked ? " MAX" : ""));
    EXPECT_EQ(events::GameEventsManager::Get().currentEventData()->newPoints, s.newPoints);
  }
  EXPECT_EQ(shop::Tokens::GetPoints(), 250);
}

}  // namespace
