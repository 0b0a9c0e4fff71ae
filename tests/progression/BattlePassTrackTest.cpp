/*
 * Checks how the reward track shows and grants tiers, and how the skip window sells a tier for
 * crystals. Track::Start fills the store, builds the data, the pass and the panel in that order,
 * and banks tokens for the wanted tiers before the panel exists. Tests then act through events and
 * button presses and let the world run for the waits. Slots show what the player sees, the store
 * holds what was claimed, and Grants records the events that hand out rewards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemsController.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassRewardsPanel.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/progression/battlepass/BattlePassRewardSlot.h"
#include "src/progression/battlepass/SkipTierPanel.h"
#include "src/progression/battlepass/TierSkipPrice.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/Tokens.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "tests/support/BattlePassFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using progression::BattlePass;
using progression::BattlePassRewardSlot;
using progression::BattlePassRewardsPanel;

// Season 1 of six tiers of 10 tokens. Free: gold 5, 7, the silver chest, gold 9, gold 11, an unlisted
// chest (no kind). Premium: gold 6, gold 8, four copies of tkNinja, three of item 1, copies of a hero
// that does not exist (no kind), gold 14.
constexpr const char* kSeason = R"([{"seasonNumber": 1, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [
  {"tokensCost": 10, "freeReward": {"gold": 5}, "battlepassReward": {"gold": 6}},
  {"tokensCost": 10, "freeReward": {"gold": 7}, "battlepassReward": {"gold": 8}},
  {"tokensCost": 10, "freeReward": {"chest": "SilverChest"}, "battlepassReward": {"heroCopies": {"name": "tkNinja", "count": 4}}},
  {"tokensCost": 10, "freeReward": {"gold": 9}, "battlepassReward": {"item": {"type": "chest", "quality": "common", "count": 3, "itemId": 1}}},
  {"tokensCost": 10, "freeReward": {"gold": 11}, "battlepassReward": {"heroCopies": {"name": "tkNoSuchHero", "count": 2}}},
  {"tokensCost": 10, "freeReward": {"chest": "NotListedChest"}, "battlepassReward": {"gold": 14}}]}])";

// What the claims asked the wallets, the chest panel and the item pop-up for.
struct Grants {
  Grants() {
    subs.Add<shop::OnGoldPurchasedEvent>(this, &Grants::OnGold);
    subs.Add<shop::OnOpenChestEvent>(this, &Grants::OnChest);
    subs.Add<shop::OnOpenChestsEvent>(this, &Grants::OnChests);
    subs.Add<shop::OnGotItemEvent>(this, &Grants::OnItem);
  }
  void OnGold(const shop::GoldRewardArgs& a) { gold.push_back(a.amount); }
  void OnChest(const std::string& name) { chests.push_back(name); }
  void OnChests(const std::vector<std::string>& names) { chests.insert(chests.end(), names.begin(), names.end()); }
  // Keeps one entry per event, so three copies granted together appear as {3} and not as three
  // entries.
  void OnItem(const shop::GotItem& got) { items.push_back(got.count); }
  std::vector<int> gold;
  std::vector<std::string> chests;
  std::vector<int> items;
  core::Subscriptions subs;
};

// A passed tutorial, the seasonal pass of kSeason on 10 March 2024, a landscape 1280 x 720 screen,
// and the track built once the banked tokens reach `reached` tiers.
struct Track : testing_support::RosterFixture {
  // Tiers are reached by paying for them, not by storing their number. prefs has to bring the
  // claims, premium and wallets a test needs, because the store is loaded before the pass and the
  // panel are built.
  void Start(int reached, engine::Json prefs = engine::Json::object(), bool seasonal = true) {
    engine::Screen::SetSize(1280, 720);
    // A test may pass 0 itself to keep the tutorial open, and the default must not overwrite that.
    if (!prefs.contains("TutorialPassed")) prefs["TutorialPassed"] = 1;
    if (seasonal) {
      prefs["ExplorerPassFinished"] = 1;
      prefs["BattlePassSeason"] = 1;  // not a new season, which would reset the pass
    }
    prefs["isItemUpgradeTutorShow"] = 1;
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    engine::GameObject::Create("Items").AddComponent<items::ItemsController>();
    data = &engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    engine::Json passes = testing_support::TwoTierPassesData();
    passes["tutorChest"] = "GoldChest";
    passes["rewardCrystalsCost"] = crystalsCost;
    passes["infinityReward"]["freeReward"] = {{"chest", "SilverChest"}};
    data->ReadPassesData(passes, "fixture");
    data->SetSeasonConfig(kSeason, engine::DateTime(2024, 3, 10, engine::DateTimeKind::Utc));
    pass = &engine::GameObject::Create("BattlePass").AddComponent<BattlePass>();
    GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    Ready();
    // A seasonal tier costs 10 and the explorer's two cost 60 together, so the bank is spent down
    // to 0: Start(5) banks 50, and the explorer's Start(2) banks 60.
    Bank(reached * (seasonal ? 10 : 30));
    body = &engine::GameObject::Create<engine::RectTransform>("rewardsBody");
    static_cast<engine::RectTransform&>(body->transform()).set_sizeDelta({660, 120});
    panel = &testing_support::InstantiatePanel<BattlePassRewardsPanel>("BattlePassRewardsPanel", &body->transform());
    world.Step();
  }
  static void Bank(int tokens) {
    shop::Tokens::SaveSimpleTokens(tokens);
    GlobalEventManager::Get().GetEvent<shop::OnDailyRewardsCheckEvent>().Publish();
  }
  BattlePassRewardSlot& Slot(int i) const { return *panel->slots().at(static_cast<std::size_t>(i)); }
  // A claim names a side and no slot; the tier follows from the last claim stored for that side.
  void Claim(bool premium) { GlobalEventManager::Get().GetEvent<progression::OnGetBattlePassRewarClick>().Publish(premium); }
  float ContentX() const { return panel->content()->anchoredPosition().x; }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

  int crystalsCost = 30;
  progression::BattlePassData* data = nullptr;
  BattlePass* pass = nullptr;
  engine::GameObject* body = nullptr;
  BattlePassRewardsPanel* panel = nullptr;
  Grants grants;
};

// Tiers count from 0. With five reached and free claims stored up to 2, tiers 3 and 4 are
// claimable and 5 is the next to reach, so it alone offers the skip. The glow marks the tier the
// next claim takes, here 3.
TEST_F(Track, ReachedTiersAfterTheLastClaimAreClaimableAndOnlyTheFirstGlows) {
  Start(5, {{"BPFreeReward_Season_1", 2}});
  ASSERT_EQ(panel->slots().size(), 6u);
  ASSERT_NE(panel->bonusSlot(), nullptr);
  EXPECT_EQ(panel->content()->transform().childCount(), 1 + 6 + 2) << "the glow, the tiers, the bonus slot and the blank";
  for (int i = 0; i < 6; ++i) {
    const BattlePassRewardSlot& slot = Slot(i);
    EXPECT_EQ(slot.canGetFreeReward, i == 3 || i == 4) << i;
    EXPECT_EQ(Shown(slot.freeRewardGlowing), i == 3) << i;
    EXPECT_EQ(Shown(slot.freeRewardChecker), i <= 2) << i;
    EXPECT_EQ(Shown(slot.goldBg), i < 5) << i;
    EXPECT_EQ(Shown(slot.skipProgressButton), i == 5) << i;
    EXPECT_FALSE(slot.canGetBPReward) << "premium not bought: " << i;
    EXPECT_TRUE(Shown(slot.locker)) << i;
  }
  EXPECT_FLOAT_EQ(Slot(0).progressBg->width(), 530);
  EXPECT_FLOAT_EQ(Slot(5).progressBg->width(), 221);
  EXPECT_FLOAT_EQ(Slot(3).progressBg->width(), 442);
  EXPECT_EQ(panel->GetFirstCanGetSlot(), &Slot(3).transform());

  // Premium is stored before it is announced, so listeners find it bought. No premium claim is
  // stored, so that side starts at tier 0 while the free side is already at 3.
  BattlePass::ActivateBattlePass();
  GlobalEventManager::Get().GetEvent<progression::OnBattlePassActivateEvent>().Publish(false);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(Shown(Slot(i).locker)) << i;
    EXPECT_EQ(Slot(i).canGetBPReward, i < 5) << i;
    EXPECT_EQ(Shown(Slot(i).bpRewardGlowing), i == 0) << i;
  }
}

// Both free sides are claimed and premium is owned. GetFirstCanGetSlot looks at free sides, so it
// returns null although tier 1 has a premium reward waiting, and callers have to handle that.
// Without the bonus slot the blank is absent too.
TEST_F(Track, TheExplorerPassHasNoBonusSlotAndOnlyPremiumSidesFindNoFreeSlot) {
  Start(2, {{"BPExplorerFreeReward", 1}, {"ExplorerPass", 1}}, false);
  ASSERT_TRUE(BattlePass::IsExplorerPass());
  EXPECT_EQ(panel->slots().size(), 2u);
  EXPECT_EQ(panel->bonusSlot(), nullptr);
  EXPECT_EQ(panel->content()->transform().childCount(), 1 + 2);
  EXPECT_EQ(panel->GetFirstCanGetSlot(), nullptr) << "only premium sides are claimable";
  EXPECT_TRUE(Slot(1).canGetBPReward);
}

// Starting from -900 shows that tier 2 really scrolls back to 0 instead of leaving the track where
// it was. Banking 20 more pays two tiers and reaches 4, whose target is two and a half widths of
// 442.
TEST_F(Track, TheCurrentTierIsScrolledToFromItsThirdSlot) {
  Start(2);
  panel->content()->set_anchoredPosition({-900, 0});
  panel->MoveToCurProgress();
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  Bank(20);
  ASSERT_EQ(pass->GetTirNumber(), 4);
  panel->MoveToCurProgress();
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(ContentX(), -1105) << "-442 - 442 - 221 on a landscape screen";
}

// The slot is marked at once, but storing and granting follow after the wait. Tier 0 is claimed,
// so tier 1 is taken. The repeated requests fall inside that wait and must neither grant again nor
// move on to tier 2: a single grant of 7 gold arrives.
TEST_F(Track, AClaimTakesTheLowestUnclaimedTierOnceAfterAQuarterSecond) {
  Start(5, {{"BPFreeReward_Season_1", 0}});
  // Whatever slot was tapped, twice during the wait.
  Claim(false);
  Claim(false);
  EXPECT_TRUE(Shown(Slot(1).freeRewardChecker)) << "marked at once";
  world.RunFor(0.1);
  Claim(false);
  EXPECT_EQ(BattlePass::GetFreeRewardGetted(), 0) << "stored after the wait";
  EXPECT_TRUE(grants.gold.empty());
  world.RunFor(0.3);
  EXPECT_EQ(BattlePass::GetFreeRewardGetted(), 1);
  EXPECT_EQ(grants.gold, std::vector<int>{7});
  EXPECT_FALSE(Slot(1).canGetFreeReward);
  EXPECT_TRUE(Slot(2).canGetFreeReward);
  EXPECT_TRUE(Shown(Slot(2).freeRewardGlowing));
}

// The free side of tier 5 names an unlisted chest and so has no kind. The track still scrolls, by
// four widths of 442, but storing the claim would use up a reward that was not given.
TEST_F(Track, ClaimingTierFiveScrollsThereAndAnUnknownRewardStaysUnclaimed) {
  Start(6, {{"BPFreeReward_Season_1", 4}});
  engine::Log::SetEnabled(false);
  Claim(false);
  world.RunFor(0.3);
  engine::Log::SetEnabled(true);
  EXPECT_FLOAT_EQ(ContentX(), -1768);
  EXPECT_TRUE(grants.chests.empty());
  EXPECT_EQ(BattlePass::GetFreeRewardGetted(), 4) << "tier 5 grants nothing and is not stored";
  EXPECT_TRUE(Slot(5).canGetFreeReward) << "still claimable";
}

// The tutorial chest takes the place of the season's 5 gold. The world does not run between the
// claim and the checks, so the chest and the stored claim have to be done within the publish
// itself.
TEST_F(Track, BeforeTheTutorialTheFirstFreeTierOpensTheTutorialChestAtOnce) {
  Start(1, {{"TutorialPassed", 0}});
  Claim(false);
  EXPECT_EQ(grants.chests, std::vector<std::string>{"GoldChest"});
  EXPECT_EQ(BattlePass::GetFreeRewardGetted(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  EXPECT_TRUE(grants.gold.empty());
}

// With the free claim at 5 the six tiers are used up, so a request goes to the bonus. Of the three
// requests two open a chest, taking the count from 2 to 0, and the last must not push it below 0.
TEST_F(Track, PastTheLastTierAClaimOpensTheBonusChestAndLowersTheCount) {
  Start(6, {{"BPFreeReward_Season_1", 5}, {"BPBonus_free_count", 2}});
  ASSERT_TRUE(pass->IsLastTier());
  EXPECT_TRUE(panel->bonusSlot()->canGetFreeReward);
  Claim(false);
  EXPECT_FALSE(panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts()) << "input off during the wait";
  world.RunFor(0.3);
  EXPECT_TRUE(panel->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
  EXPECT_EQ(grants.chests, std::vector<std::string>{"SilverChest"});
  EXPECT_EQ(BattlePass::GetBonusFreeRewardCount(), 1);
  // The last one, then none left: a further request opens nothing.
  for (int i = 0; i < 2; ++i) {
    Claim(false);
    world.RunFor(0.3);
  }
  EXPECT_EQ(grants.chests.size(), 2u);
  EXPECT_EQ(BattlePass::GetBonusFreeRewardCount(), 0);
  EXPECT_FALSE(panel->bonusSlot()->canGetFreeReward);
}

// The premium claim stands at 1, so the requests take tier 2, four copies of tkNinja, and then
// tier 3, three of item 1. The hero is not owned yet: opening it must not use up one of the four
// copies.
TEST_F(Track, PremiumGrantsGiveEveryCopyTheTierPromises) {
  Start(5, {{"BattlePass", 1}, {"BPReward_Season_1", 1}});
  ASSERT_EQ(Owned(1), nullptr) << "tkNinja not owned";
  Claim(true);
  world.RunFor(0.3);
  ASSERT_NE(Owned(1), nullptr) << "the hero is opened";
  EXPECT_EQ(Owned(1)->heroPoints, 4) << "with its copies";
  EXPECT_EQ(BattlePass::GetBPRewardGetted(), 2);
  Claim(true);
  world.RunFor(0.3);
  EXPECT_EQ(grants.items, std::vector<int>{3});
  // The item list may reach the store after the claim has finished, hence the wait for its key.
  ASSERT_TRUE(world.RunUntil([] { return NetworkPrefs::HasKey("Items"); }, 1.0));
  EXPECT_EQ(engine::Json::parse(NetworkPrefs::GetString("Items")).size(), 3u) << "three copies of the item";
  EXPECT_EQ(BattlePass::GetBPRewardGetted(), 3);
}

// The listed prices match the unpaid share of maxPrice rounded up to tens: at 0.5 of 30 the share
// is 15 and the price 20, at 0.99 it is 0.3 and the price 10. From 25 the full share would round
// up to 30, above the maximum, so there is no price and callers have to handle an empty result.
TEST(TierSkipPrice, FallsInStepsOfTenWithTheProgress) {
  const struct {
    float progress;
    int maxPrice;
    std::optional<int> price;
  } cases[] = {{0, 30, 30}, {0.25f, 30, 30}, {0.5f, 30, 20}, {0.8f, 30, 10}, {0.99f, 30, 10}, {0, 5, std::nullopt}, {0, 25, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(progression::TierSkipPrice(c.progress, c.maxPrice), c.price) << c.progress;
}

// The track with the skip window beside it; two tiers reached and half the third one's tokens banked.
struct TierSkip : Track {
  // The first two tiers use up their 20 tokens, then 5 of the third tier's 10 are banked. Progress
  // 0.5 at a full price of 30 gives the 20 the tests start from.
  void Open(engine::Json prefs) {
    Start(2, std::move(prefs));
    Bank(5);
    skip = &testing_support::InstantiatePanel<progression::SkipTierPanel>("SkipTierPanel");
    subs.Add<shop::OnPurchaseForCrystalsFailEvent>(this, &TierSkip::OnFail);
    subs.Add<progression::SkipTierApplyEvent>(this, &TierSkip::OnApply);
    world.Step();
  }
  void OnFail() { ++fails; }
  void OnApply() { ++applies; }
  void PressSkip(int tier) {
    Slot(tier).skipProgressButton->GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.5);  // the press, then the window's appearance
  }
  // The button is found by its path in the panel's layout, so renaming a node there breaks these
  // tests.
  void Confirm() {
    skip->transform().Find("Window/Frame/applyButton")->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  std::string Price() const { return skip->priceText()->text(); }

  progression::SkipTierPanel* skip = nullptr;
  core::Subscriptions subs;
  int fails = 0, applies = 0;
};

// The price of 20 takes the 15 bought crystals and then 5 of the 10 earned ones. The 5 banked
// tokens are dropped and not carried over, so the next tier starts at progress 0 and costs the
// full 30.
TEST_F(TierSkip, APaidSkipReachesTheTierSpendingBoughtCrystalsFirstAndDropsTheBank) {
  Open({{"Crystals", 15}, {"CrystalsEarned", 10}});
  ASSERT_TRUE(Shown(Slot(2).skipProgressButton));
  EXPECT_EQ(Slot(2).skipPriceText->text(), "20");
  PressSkip(2);
  ASSERT_TRUE(skip->isShown());
  EXPECT_EQ(Price(), "20");
  Confirm();
  EXPECT_FALSE(skip->isShown());
  EXPECT_EQ(applies, 1);
  EXPECT_EQ(fails, 0);
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 0);
  EXPECT_EQ(shop::Crystals::GetEarnedCrystals(), 5);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 0);
  EXPECT_EQ(pass->GetNextTirNumber(), 3);
  EXPECT_EQ(pass->GetTirNumber(), 3);
  EXPECT_TRUE(Slot(2).canGetFreeReward) << "the skipped tier's reward waits";
  EXPECT_FALSE(Shown(Slot(2).skipProgressButton));
  ASSERT_TRUE(Shown(Slot(3).skipProgressButton)) << "the skip moves on to the next tier";
  EXPECT_EQ(Slot(3).skipPriceText->text(), "30");
}

// 12 and 7 make 19, one short of 20. Both wallets have to be checked together before either is
// touched, or the 12 would be gone when the purchase fails.
TEST_F(TierSkip, TooFewCrystalsChangeNoWalletAndNoTier) {
  Open({{"Crystals", 12}, {"CrystalsEarned", 7}});
  PressSkip(2);
  Confirm();
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(applies, 0);
  EXPECT_FALSE(skip->isShown());
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 12);
  EXPECT_EQ(shop::Crystals::GetEarnedCrystals(), 7);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 5);
  EXPECT_EQ(pass->GetNextTirNumber(), 2);
}

// What is paid is the price at the confirmation: never more than the window showed.
TEST_F(TierSkip, TheConfirmationPaysThePriceOfTheBankThen) {
  Open({{"Crystals", 100}});
  PressSkip(2);
  ASSERT_EQ(Price(), "20");
  // Written without the event, so the window goes on showing 20 while the price has risen to 30.
  // The confirmation has to compare the two, pay nothing and show the new price.
  shop::Tokens::SaveSimpleTokens(0);  // the bank went while the window was open
  Confirm();
  EXPECT_EQ(applies, 0) << "30 is above the 20 shown";
  EXPECT_TRUE(skip->isShown());
  EXPECT_EQ(Price(), "30");
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 100);
  // With 8 of 10 tokens the price is 10, below the 30 now shown, so the confirmation goes through
  // and leaves 90 of 100 crystals.
  shop::Tokens::SaveSimpleTokens(8);
  Confirm();
  EXPECT_EQ(applies, 1);
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 90) << "the lower price of the bank at the confirmation";
  EXPECT_EQ(pass->GetNextTirNumber(), 3);
}

struct NoSkipCase {
  int crystalsCost;
  int reached;
};
struct NoSkip : Track, ::testing::WithParamInterface<NoSkipCase> {};

// With no price the rule finds (25 covers no progress of 0), or at the last tier, no skip is
// offered: no skip button, and the window stays shut and pays nothing.
TEST_P(NoSkip, NoButtonNoWindowNoPayment) {
  // Has to be set before Start, which writes it into the pass data.
  crystalsCost = GetParam().crystalsCost;
  Start(GetParam().reached, {{"Crystals", 100}});
  auto& skip = testing_support::InstantiatePanel<progression::SkipTierPanel>("SkipTierPanel");
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(Slot(i).skipProgressButton)) << i;
  // There is no button to press, so the event and OnApplyClick are sent directly. The window
  // itself has to refuse both and not rely on the button being hidden.
  GlobalEventManager::Get().GetEvent<progression::TierSkipButtonClickEvent>().Publish();
  EXPECT_FALSE(skip.isShown());
  skip.OnApplyClick();
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 100);
  EXPECT_EQ(pass->GetNextTirNumber(), GetParam().reached);
}

// In the first case the two tiers empty the bank, so progress is 0 and a maximum of 25 gives no
// price. In the second 30 would give one, but the six tiers are already reached.
INSTANTIATE_TEST_SUITE_P(Track, NoSkip, ::testing::Values(NoSkipCase{25, 2}, NoSkipCase{30, 6}));

}  // namespace
