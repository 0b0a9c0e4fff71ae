/*
 * Checks how a pair of token tiles banks the tokens earned in runs, animates them and sells chests
 * for them. The fixture loads the store and the device settings, builds both tiles and records the
 * name of each chest opened; the tests then publish events or press the buy button and advance
 * simulated time. Stored counts are compared with the tiles' counters separately, because the
 * store is updated before the flying icons land. Build has to run before a test touches either
 * tile, as both pointers are null until then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/scenes/Panels.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/TokenChestEffects.h"
#include "src/shop/TokenEvents.h"
#include "src/shop/TokensChestSlot.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using shop::TokensChestSlot;

// The expected values show the shape of a split: 23 gives three icons of 5 and a last one of 8,
// which is 5 plus the remainder 3, while 3 stays a single icon and 0 gives none.
TEST(TokenChestSplit, IconValuesAddUpToTheCount) {
  struct Case {
    int count;
    std::vector<int> values;
  };
  // 75 already takes fifteen icons of 5, and 100 still takes fifteen: fourteen of 6 make 84, so
  // the last carries 16.
  std::vector<int> hundred(14, 6);
  hundred.push_back(16);
  const Case cases[] = {
      {23, {5, 5, 5, 8}}, {100, hundred}, {3, {3}}, {5, {5}}, {75, std::vector<int>(15, 5)}, {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(TokensChestSlot::SplitTokens(c.count), c.values);
  }
}

// The two tiles of a menu whose store is loaded with the tutorial passed.
struct TokenChestsFixture : ::testing::Test {
  TokenChestsFixture() { core::GlobalEventManager::Get(); }  // outlives the store's queue
  // An ASSERT in here leaves this function alone, not the test that called it, so callers wrap the
  // call in ASSERT_NO_FATAL_FAILURE to stop before using a null tile.
  void Build(engine::Json prefs, int deviceTokens) {
    // The default is added when the key is absent, so a test can pass 0 to get the state before
    // the tutorial.
    if (!prefs.contains("TutorialPassed")) prefs["TutorialPassed"] = 1;
    testing_support::LoadStore("a", std::move(prefs));
    engine::DeviceSettings::SetInt("SimpleTokensGetted", deviceTokens);
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    scenes::RegisterLayouts();
    engine::GameObject& screen = engine::GameObject::Create<engine::RectTransform>("Screen");
    std::vector<TokensChestSlot*> pair = TokensChestSlot::BuildPair(&screen.transform());
    ASSERT_EQ(pair.size(), 2u);
    common = pair[0];
    gold = pair[1];
    subs.Add<shop::OnOpenChestEvent>(this, &TokenChestsFixture::OnOpenChest);
    world.Step();
  }
  void OnOpenChest(const std::string& name) { opened.push_back(name); }
  // Stands in for the check for a run to continue. Tokens waiting from the last run stay unbanked
  // until this event: after Build with 10 stored and 23 waiting, the tile still reads 10/100.
  static void ResumedRunChecked() {
    core::GlobalEventManager::Get().GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish();
  }

  // Members are destroyed in reverse order, so the subscriptions go first, while the recorded
  // names, the scope and the world they depend on still exist.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  TokensChestSlot* common = nullptr;
  TokensChestSlot* gold = nullptr;
  std::vector<std::string> opened;
  core::Subscriptions subs;
};

TEST_F(TokenChestsFixture, ARunsTokensAreBankedBeforeTheyFlyAndTheGoldTileFollowsTheLastLanding) {
  ASSERT_NO_FATAL_FAILURE(Build({{"SimpleTokens", 10}, {"GoldTokens", 1}, {"GoldTokensGetted", 4}}, 23));
  EXPECT_EQ(common->tokensCountText()->text(), "10/100");
  ResumedRunChecked();
  // The bank is whole at once; the counter climbs with the icons.
  ASSERT_TRUE(world.RunUntil([&] { return common->flyingTokens() > 0; }, 3.0));
  // 10 stored plus 23 waiting on the device make 33 while icons are still in the air. The device
  // count is cleared too, so the same tokens can't be banked again.
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 33);
  EXPECT_EQ(engine::DeviceSettings::GetInt("SimpleTokensGetted"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokensGetted"), 4);  // the gold tile waits

  ASSERT_TRUE(world.RunUntil([&] { return common->curTokens() == 33; }, 10.0));
  EXPECT_EQ(common->tokensCountText()->text(), "33/100");
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokensGetted"), 4);
  // The two waits bracket the handover: 0.4 seconds after the common counter reaches 33 the gold
  // count is untouched, and by 0.6 seconds it has been banked, 1 + 4 = 5.
  world.RunFor(0.4);
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokensGetted"), 4);
  world.RunFor(0.2);
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokensGetted"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokens"), 5);
  ASSERT_TRUE(world.RunUntil([&] { return gold->curTokens() == 5; }, 10.0));
  EXPECT_EQ(gold->tokensCountText()->text(), "5/10");
}

// Both tiles hear the developer grant; the tokens are banked once, by the tile of their kind.
TEST_F(TokenChestsFixture, AConsoleGrantIsBankedOnceByTheTileOfItsKind) {
  ASSERT_NO_FATAL_FAILURE(Build({{"SimpleTokens", 10}, {"GoldTokens", 1}}, 0));
  auto& grant = core::GlobalEventManager::Get().GetEvent<shop::AddTokensFromConsoleEvent>();
  // The flag picks the kind, true for gold. Gold goes from 1 to 8, not to 15 as it would if both
  // tiles banked the 7. No world step follows, so the store and the text must change during
  // Publish.
  grant.Publish(shop::ConsoleTokens{true, 7});
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokens"), 8);
  EXPECT_EQ(gold->tokensCountText()->text(), "8/10");
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 10);
  grant.Publish(shop::ConsoleTokens{false, 30});
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 40);
  EXPECT_EQ(common->tokensCountText()->text(), "40/100");
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokens"), 8);
}

TEST_F(TokenChestsFixture, AStoreReloadDuringTheFlightDoesNotCountTheIconsTwice) {
  ASSERT_NO_FATAL_FAILURE(Build({{"SimpleTokens", 10}}, 23));
  ResumedRunChecked();
  ASSERT_TRUE(world.RunUntil([&] { return common->flyingTokens() > 0; }, 3.0));
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  // The reload brings the counter straight to the stored 33 while icons are still flying. Their
  // later landings must add nothing, or the text would end above 33.
  EXPECT_EQ(common->curTokens(), 33);
  ASSERT_TRUE(world.RunUntil([&] { return common->flyingTokens() == 0; }, 10.0));
  EXPECT_EQ(common->tokensCountText()->text(), "33/100");
}

TEST_F(TokenChestsFixture, NoSimpleTokensHandsOverToTheGoldTileAfterHalfASecond) {
  ASSERT_NO_FATAL_FAILURE(Build({{"SimpleTokens", 10}, {"GoldTokensGetted", 3}}, 0));
  ResumedRunChecked();
  // With a zero device count no icon ever lands, so the gold tile can't wait for a landing. The
  // store has no GoldTokens entry here, and the result of 3 shows that it counts as 0.
  ASSERT_TRUE(world.RunUntil([] { return NetworkPrefs::GetInt("GoldTokensGetted") == 0; }, 3.0));
  EXPECT_EQ(common->flyingTokens(), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("GoldTokens"), 3);
}

TEST_F(TokenChestsFixture, TheOlderStoreCopyIsBankedWithTheDevicesCount) {
  ASSERT_NO_FATAL_FAILURE(Build({{"SimpleTokens", 0}, {"SimpleTokensGetted", 12}}, 7));
  ResumedRunChecked();
  world.RunFor(1.0);
  // 12 from the store and 7 from the device make 19, and both sources are then cleared.
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 19);
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokensGetted"), 0);
  EXPECT_EQ(engine::DeviceSettings::GetInt("SimpleTokensGetted"), 0);
}

TEST_F(TokenChestsFixture, ABankOfOnePricePressedTwiceOpensOneChestAndShowsTheNotice) {
  ASSERT_NO_FATAL_FAILURE(Build({{"SimpleTokens", 100}}, 0));
  EXPECT_EQ(common->tokensCountText()->text(), "100/100");
  EXPECT_TRUE(common->brightShown());
  EXPECT_TRUE(common->chestAnimation()->canOpenAnimationPlayed());
  // The first press spends the whole 100. The second finds 0 against a price of 100, so it opens
  // nothing and shows the notice, which is gone again three seconds later.
  common->OnBuyButtonClick();
  common->OnBuyButtonClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], common->CurrentChest()->chestName);
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 0);
  EXPECT_EQ(common->tokensCountText()->text(), "0/100");
  EXPECT_FALSE(common->brightShown());
  EXPECT_TRUE(common->notification()->isPlaying());
  EXPECT_TRUE(common->notification()->isShown());
  world.RunFor(3.0);
  EXPECT_FALSE(common->notification()->isShown());
}

TEST_F(TokenChestsFixture, BeforeTheTutorialIsPassedTheCommonTileSellsTheFirstChest) {
  ASSERT_NO_FATAL_FAILURE(Build({{"SimpleTokens", 40}, {"TutorialPassed", 0}}, 0));
  const core::Chest* first = core::Chest::Get("FirstChest");
  ASSERT_NE(first, nullptr);
  // The expected price comes from the chest's own data, so changing that data doesn't break the
  // test as long as the 40 stored tokens still cover it.
  EXPECT_EQ(common->Price(), first->tokensCount);
  common->OnBuyButtonClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "FirstChest");
  EXPECT_EQ(NetworkPrefs::GetInt("SimpleTokens"), 40 - first->tokensCount);
}

}  // namespace
