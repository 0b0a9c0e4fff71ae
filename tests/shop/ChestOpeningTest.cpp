#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroPartsPanel.h"
#include "src/heroes/HeroUnlockPanel.h"
#include "src/shop/chests/HeroPartsEvents.h"
#include "src/items/Reward.h"
#include "src/progression/progresspass/PremiumRewardGrant.h"
#include "src/shop/BuyChestTransaction.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/chests/ChestAnimation.h"
#include "src/shop/chests/ChestAnimator.h"
#include "src/shop/chests/ChestItemInfo.h"
#include "src/shop/chests/ChestItemSlot.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/ChestPlace.h"
#include "src/shop/chests/FullChestItemsPanel.h"
#include "src/shop/chests/GotItemPanel.h"
#include "src/shop/chests/HeroPartsChestReward.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "src/shop/chests/GetRewardTooltipAnimation.h"
#include "src/shop/chests/RewardTooltip.h"
#include "src/shop/chests/RewardsCount.h"
#include "src/backend/account/AccountIconEvents.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ShopFixture.h"

namespace {

using backend::NetworkPrefs;
using testing_support::InstantiatePanel;

// Long enough for any card's reveal, the chest's opening or the summary's filling.
constexpr double kSettle = 3.0;

// The menu's chest panels over the shop fixture's store, items and roster.
struct ChestOpening : testing_support::ShopFixture {
  ChestOpening()
      : panel(InstantiatePanel<shop::OpenChestPanel>("OpenChestPanel")),
        summary(InstantiatePanel<shop::FullChestItemsPanel>("FullChestItemsPanel")),
        heroUnlock(InstantiatePanel<heroes::HeroUnlockPanel>("HeroUnlockPanel")) {
    chest.chestModel = "ShopChestModel";
    chest.itemsMap = &core::ItemsMap::Get();  // shipped items carry their quality pictures
    world.Step();
  }
  ~ChestOpening() override {
    shop::OpenChestPanel::onFinish = nullptr;
    heroes::HeroUnlockPanel::onEnd = nullptr;
  }

  void Press(engine::Component& owner, const char* path) {
    engine::Transform* at = engine::Layouts::Find(&owner.gameObject(), path);
    ASSERT_NE(at, nullptr) << path;
    at->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void Next() { Press(panel, "nextItemButton"); }
  // Presses the next button and waits for it to come back.
  bool NextAndSettle() {
    Next();
    return world.RunUntil([&] { return panel.nextButtonShown() || summary.shown() || heroUnlock.shown(); }, kSettle);
  }
  shop::ChestPlace& stage() {
    return *engine::Layouts::Find(&panel.gameObject(), "chestCanvas/ChestPlace")->gameObject().GetComponent<shop::ChestPlace>();
  }
  std::string CardCount(const shop::ChestItemInfo* card) { return card ? card->countText() : ""; }

  shop::OpenChestPanel& panel;
  shop::FullChestItemsPanel& summary;
  heroes::HeroUnlockPanel& heroUnlock;
};

// As the chest shop panel does after its purchase: the rolled chest is only shown, card by card,
// in the order gold, items, new hero, hero parts, then the summary with one tile per reward.
TEST_F(ChestOpening, ABoughtChestWalksItsCardsToTheSummaryAndIsNotGrantedAgain) {
  std::vector<shop::ChestRoll> rolls;
  shop::BuyChestTransaction buy(chest, 50, [&](const shop::BuyChestTransaction::Result& result) {
    for (const auto& [bought, reward] : result.rewards) rolls.push_back({bought, reward});
    core::GlobalEventManager::Get().GetEvent<shop::OnChestsRewardsEvent>().Publish(rolls);
  });
  int finished = 0;
  shop::OpenChestPanel::onFinish = [&] { ++finished; };
  buy.StartTransaction();
  ASSERT_EQ(rolls.size(), 1u);
  const shop::ChestReward reward = rolls.front().reward;
  ASSERT_NE(reward.newHero, nullptr);
  ASSERT_FALSE(reward.items.empty());
  const std::int64_t gold = NetworkPrefs::GetLong("Gold");
  const std::size_t owned = this->owned().GetAllItemsData().size();

  ASSERT_TRUE(panel.shown());
  EXPECT_EQ(panel.rewardsCount()->rewardsCount(), static_cast<int>(reward.items.size()) + 1);
  EXPECT_TRUE(stage().cameraShown());
  ASSERT_NE(stage().curChest(), nullptr);
  EXPECT_FALSE(panel.isChestOpened());

  // The chest's model opens first; the button waits for its lid.
  Next();
  EXPECT_FALSE(panel.nextButtonShown());
  world.RunFor(shop::ChestAnimator::kOpenTime + 0.1);
  EXPECT_TRUE(panel.isChestOpened());
  ASSERT_TRUE(panel.nextButtonShown());

  ASSERT_TRUE(NextAndSettle());
  EXPECT_TRUE(panel.goldInfo()->shown());
  EXPECT_EQ(CardCount(panel.goldInfo()), "x" + std::to_string(reward.gold));
  for (const core::ItemsCount& entry : reward.items) {
    ASSERT_TRUE(NextAndSettle());
    EXPECT_FALSE(panel.goldInfo()->shown());
    EXPECT_EQ(panel.itemInfo()->item(), entry.item);
    EXPECT_EQ(CardCount(panel.itemInfo()), "x" + std::to_string(entry.count));
  }
  EXPECT_EQ(panel.rewardsCount()->rewardsCount(), 0);

  // The new hero's presentation; its close brings the first hero-parts card.
  ASSERT_TRUE(NextAndSettle());
  ASSERT_TRUE(heroUnlock.shown());
  EXPECT_FALSE(panel.itemInfo()->shown());
  ASSERT_TRUE(world.RunUntil([&] { return heroUnlock.closeShown(); }, kSettle));
  Press(heroUnlock, "content/closeButton");
  EXPECT_TRUE(panel.heroPartsCard()->shown());
  ASSERT_TRUE(world.RunUntil([&] { return panel.nextButtonShown(); }, kSettle));
  for (std::size_t i = 1; i < reward.heroesParts.size(); ++i) ASSERT_TRUE(NextAndSettle());

  ASSERT_TRUE(NextAndSettle());
  ASSERT_TRUE(summary.shown());
  ASSERT_TRUE(world.RunUntil([&] { return summary.closeShown(); }, kSettle));
  const std::vector<shop::ChestItemSlot*> tiles = summary.tiles();
  ASSERT_EQ(tiles.size(), 1 + reward.items.size() + reward.heroesParts.size());
  EXPECT_TRUE(tiles.front()->isGold());
  EXPECT_EQ(tiles.front()->countText(), std::to_string(reward.gold));

  Press(summary, "closeButton");
  EXPECT_FALSE(summary.shown());
  EXPECT_FALSE(panel.shown());
  EXPECT_FALSE(stage().cameraShown());
  EXPECT_EQ(finished, 1);
  // Shown only: the transaction's grant stands alone.
  EXPECT_EQ(NetworkPrefs::GetLong("Gold"), gold);
  EXPECT_EQ(this->owned().GetAllItemsData().size(), owned);
}

// A chest rolled elsewhere with a new hero: with the unlock presentation off nothing would bring
// the sequence on, so the press after the items goes straight to the hero's parts.
TEST_F(ChestOpening, TheNewHeroStepOpensThePresentationOnlyWhenAskedAndGoesOnEitherWay) {
  roster().AddHeroPoints(Hero(1), 10);  // owned, as the roll's grant leaves it
  shop::ChestReward reward;
  reward.gold = 7;
  reward.items.emplace_back(&core::ItemsMap::Get().Item(0), 2);
  reward.newHero = &Hero(1);
  reward.heroesParts.emplace_back(&Hero(1), 10);
  for (bool presentation : {true, false}) {
    SCOPED_TRACE(presentation);
    panel.set_playHeroUnlockAnimation(presentation);
    core::GlobalEventManager::Get().GetEvent<shop::OnChestsRewardsEvent>().Publish({{&chest, reward}});
    Next();
    world.RunFor(shop::ChestAnimator::kOpenTime + 0.1);
    ASSERT_TRUE(NextAndSettle());  // gold
    // The gold card ends on the wallet's total.
    EXPECT_EQ(engine::Layouts::Find(&panel.gameObject(), "goldInfo/goldAnimation/total/currentGold")
                  ->gameObject().GetComponent<engine::Text>()->text(),
              std::to_string(shop::Gold::GetCurrentGold()));
    // The item card interrupted mid-count ends at once with its count complete.
    Next();
    const int countedFrom = panel.itemInfo()->itemsCount();
    world.RunFor(0.6);  // past the spin: the card takes presses
    ASSERT_TRUE(panel.itemInfo()->animating());
    Press(panel, "itemInfo/interrupt");
    EXPECT_FALSE(panel.itemInfo()->animating());
    EXPECT_EQ(panel.itemInfo()->itemsCount(), countedFrom + 2);
    EXPECT_TRUE(panel.nextButtonShown());
    Next();
    EXPECT_EQ(heroUnlock.shown(), presentation);
    if (presentation) {
      ASSERT_TRUE(world.RunUntil([&] { return heroUnlock.closeShown(); }, kSettle));
      Press(heroUnlock, "content/closeButton");
    }
    EXPECT_TRUE(panel.heroPartsCard()->shown());
    EXPECT_EQ(panel.heroPartsCard()->countText(), "x10");
    ASSERT_TRUE(world.RunUntil([&] { return panel.nextButtonShown(); }, kSettle));
    ASSERT_TRUE(NextAndSettle());
    ASSERT_TRUE(summary.shown());
    ASSERT_TRUE(world.RunUntil([&] { return summary.closeShown(); }, kSettle));
    Press(summary, "closeButton");
    EXPECT_FALSE(panel.shown());
  }
}

// The progress pass publishes its premium chest unopened: the panel rolls it, grants it once and
// shows it like a bought one.
TEST_F(ChestOpening, ThePremiumPassChestIsRolledGrantedOnceAndShown) {
  const std::int64_t gold = shop::Gold::GetCurrentGold();
  const std::size_t owned = this->owned().GetAllItemsData().size();
  items::Reward premium;
  premium.rewardType = core::RewardType::chest;
  premium.chest = "SilverChest";
  progression::GrantPremiumReward(premium);
  ASSERT_TRUE(panel.shown());
  ASSERT_EQ(panel.chest(), core::Chest::Get("SilverChest"));
  const shop::ChestReward reward = panel.reward();
  std::size_t copies = 0;
  for (const core::ItemsCount& entry : reward.items) copies += static_cast<std::size_t>(entry.count);
  EXPECT_EQ(shop::Gold::GetCurrentGold(), gold + reward.gold);
  EXPECT_EQ(this->owned().GetAllItemsData().size(), owned + copies);

  Next();
  world.RunFor(shop::ChestAnimator::kOpenTime + 0.1);
  while (!summary.shown()) {
    if (heroUnlock.shown()) {
      ASSERT_TRUE(world.RunUntil([&] { return heroUnlock.closeShown(); }, kSettle));
      Press(heroUnlock, "content/closeButton");
    }
    ASSERT_TRUE(NextAndSettle());
  }
  ASSERT_TRUE(world.RunUntil([&] { return summary.closeShown(); }, kSettle));
  Press(summary, "closeButton");
  EXPECT_FALSE(panel.shown());
  EXPECT_EQ(shop::Gold::GetCurrentGold(), gold + reward.gold);
  EXPECT_EQ(this->owned().GetAllItemsData().size(), owned + copies);
}

TEST_F(ChestOpening, UnknownChestsAndEmptyListsOpenNothing) {
  testing_support::LogLines log;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<shop::OnOpenChestEvent>().Publish(std::string("NoSuchChest"));
  bus.GetEvent<shop::OnOpenChestsEvent>().Publish({});
  bus.GetEvent<shop::OnOpenChestsEvent>().Publish({"NoSuchChest"});
  bus.GetEvent<shop::OnChestsRewardsEvent>().Publish({});
  EXPECT_FALSE(panel.shown());
  EXPECT_TRUE(log.Has("NoSuchChest"));
}

// A list of chests is rolled at once and granted as one sum; the chests then show one by one,
// the stage's view on for the second whether the stage or the panel hears the summary's close first.
TEST_F(ChestOpening, AListIsGrantedOnceAndItsChestsFollowEachOther) {
  const std::int64_t gold = shop::Gold::GetCurrentGold();
  core::GlobalEventManager::Get().GetEvent<shop::OnOpenChestsEvent>().Publish({"SilverChest", "SilverChest"});
  ASSERT_TRUE(panel.shown());
  EXPECT_EQ(panel.queued(), 1u);
  const int first = panel.reward().gold;
  const std::int64_t granted = shop::Gold::GetCurrentGold() - gold;
  for (int chestNumber = 0; chestNumber < 2; ++chestNumber) {
    Next();
    world.RunFor(shop::ChestAnimator::kOpenTime + 0.1);
    while (!summary.shown()) {
      if (heroUnlock.shown()) {
      ASSERT_TRUE(world.RunUntil([&] { return heroUnlock.closeShown(); }, kSettle));
      Press(heroUnlock, "content/closeButton");
    }
      ASSERT_TRUE(NextAndSettle());
    }
    ASSERT_TRUE(world.RunUntil([&] { return summary.closeShown(); }, kSettle));
    Press(summary, "closeButton");
    EXPECT_EQ(panel.shown(), chestNumber == 0);
    EXPECT_EQ(stage().cameraShown(), chestNumber == 0);
  }
  EXPECT_EQ(granted, first + panel.reward().gold);
  EXPECT_EQ(shop::Gold::GetCurrentGold() - gold, granted);
}

TEST_F(ChestOpening, TheStageEndsWithItsViewOnWhenAnotherChestFollowsInEitherOrder) {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  const core::Chest* next = &chest;
  struct Case {
    bool nextBeforeClose;  // the panel moved on before the stage heard the close
    bool another;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{false, false}}) {
    bus.GetEvent<shop::OnOpenNextChestEvent>().Publish(next);
    bus.GetEvent<shop::OpenFullChestItemsEvent>().Publish(shop::ChestReward{});
    if (c.another && c.nextBeforeClose) bus.GetEvent<shop::OnOpenNextChestEvent>().Publish(next);
    bus.GetEvent<shop::OnChestRewardsGotEvent>().Publish();
    if (c.another && !c.nextBeforeClose) bus.GetEvent<shop::OnOpenNextChestEvent>().Publish(next);
    EXPECT_EQ(stage().cameraShown(), c.another) << c.nextBeforeClose << c.another;
  }
}

struct SummaryCase {
  const char* name;
  int gold;
  int items;
  int heroes;
};

// The summary alone: a tile per reward, popping in one after another; an interrupt lays the rest
// at once without doubling any; tiles are reused by the next chest.
TEST_F(ChestOpening, TheSummaryLaysOneTilePerRewardAndAnInterruptCompletesItOnce) {
  const SummaryCase cases[] = {{"gold, 3 items, 2 heroes", 40, 3, 2}, {"no gold, no heroes", 0, 2, 0}};
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    shop::ChestReward reward;
    reward.gold = c.gold;
    for (int i = 0; i < c.items; ++i) reward.items.emplace_back(&core::ItemsMap::Get().Item(i % 4), i + 1);
    for (int h = 0; h < c.heroes; ++h) reward.heroesParts.emplace_back(&Hero(h), 5 + h);
    const std::size_t total = static_cast<std::size_t>(1 + c.items + c.heroes);
    for (bool interrupt : {false, true}) {
      core::GlobalEventManager::Get().GetEvent<shop::OpenFullChestItemsEvent>().Publish(reward);
      ASSERT_TRUE(summary.shown());
      EXPECT_FALSE(summary.closeShown());
      if (interrupt) {
        world.RunFor(shop::FullChestItemsPanel::kTileDelay * 1.5);
        EXPECT_EQ(summary.tiles().size(), 2u);
        Press(summary, "interrupt");
        EXPECT_TRUE(summary.closeShown());
      } else {
        // The last tile comes a tile's delay before the end.
        world.RunFor(shop::FullChestItemsPanel::kTileDelay * (static_cast<double>(total) - 0.5));
        EXPECT_EQ(summary.tiles().size(), total);
        EXPECT_FALSE(summary.closeShown());
        ASSERT_TRUE(world.RunUntil([&] { return summary.closeShown(); }, 1.0));
      }
      const std::vector<shop::ChestItemSlot*> tiles = summary.tiles();
      ASSERT_EQ(tiles.size(), total);
      EXPECT_TRUE(tiles[0]->isGold());
      EXPECT_EQ(tiles[0]->countText(), std::to_string(c.gold));
      for (int i = 0; i < c.items; ++i) EXPECT_EQ(tiles[1 + i]->itemQuality(), core::ItemsMap::Get().Item(i % 4).itemQuality);
      for (int h = 0; h < c.heroes; ++h) {
        EXPECT_EQ(tiles[1 + c.items + h]->countText(), std::to_string(5 + h));
        EXPECT_EQ(tiles[1 + c.items + h]->itemQuality(), core::ItemQuality::epic);
      }
      engine::Transform* content = engine::Layouts::Find(&summary.gameObject(), "content");
      int active = 0;
      for (int i = 0; i < content->childCount(); ++i) active += content->GetChild(i).gameObject().activeSelf() ? 1 : 0;
      EXPECT_EQ(active, static_cast<int>(total));
      Press(summary, "closeButton");
      EXPECT_FALSE(summary.shown());
    }
  }
}

// The got-item pop-up: its close waits for the card's reveal, then runs the follow-up once.
TEST_F(ChestOpening, TheGotItemPopUpClosesAfterTheRevealAndRunsItsFollowUpOnce) {
  auto& got = InstantiatePanel<shop::GotItemPanel>("GotItemPanel");
  world.Step();
  int followUps = 0;
  shop::GotItemPanel::onFinish = [&] { ++followUps; };
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<shop::OnGotItemEvent>().Publish({&core::ItemsMap::Get().Item(1), 3});
  EXPECT_TRUE(got.shown());
  EXPECT_FALSE(got.closeEnabled());
  EXPECT_EQ(got.itemInfo()->countText(), "x3");
  world.RunFor(0.6);
  // A second item mid-reveal takes the card over and keeps the close disabled.
  bus.GetEvent<shop::OnGotItemEvent>().Publish({&core::ItemsMap::Get().Item(2), 1});
  EXPECT_EQ(got.itemInfo()->item(), &core::ItemsMap::Get().Item(2));
  EXPECT_FALSE(got.closeEnabled());
  ASSERT_TRUE(world.RunUntil([&] { return got.closeEnabled(); }, kSettle));
  Press(got, "closeButton");
  EXPECT_FALSE(got.shown());
  EXPECT_EQ(followUps, 1);
  bus.GetEvent<shop::OnGotItemEvent>().Publish({&core::ItemsMap::Get().Item(1), 1});
  got.itemInfo()->Interrupt();
  Press(got, "closeButton");
  EXPECT_EQ(followUps, 1);
}

// Hero parts won outside a chest: the card plays before the close is usable; its interrupt ends it
// at once, and the close runs the follow-up once.
TEST_F(ChestOpening, TheHeroPartsPanelClosesOnceItsCardHasPlayed) {
  auto& parts = InstantiatePanel<heroes::HeroPartsPanel>("HeroPartsPanel");
  world.Step();
  int followUps = 0;
  heroes::HeroPartsPanel::onFinish = [&] { ++followUps; };
  core::GlobalEventManager::Get().GetEvent<shop::OnGetHeroPartsRewardEvent>().Publish({&Hero(2), 5});
  ASSERT_TRUE(parts.shown());
  EXPECT_EQ(parts.card()->countText(), "x5");
  EXPECT_FALSE(parts.closeEnabled());
  Press(parts, "card/interrupt");
  EXPECT_FALSE(parts.card()->animating());
  EXPECT_TRUE(parts.closeEnabled());
  Press(parts, "closeButton");
  EXPECT_FALSE(parts.shown());
  EXPECT_EQ(followUps, 1);
  // Not the opening's card: its end never brings the opening's next button.
  EXPECT_FALSE(panel.nextButtonShown());
}

}  // namespace

namespace {

struct RewardWindowOpens {
  int count = 0;
  void On() { ++count; }
};

// The ready reward's tooltip: it pops, waits, then shakes the icon; taking the reward shrinks both
// tooltips and opens the reward window once, the small tooltip left at full size for the next time.
TEST(RewardTooltipAnimation, ThePopShakesTheIconAfterItsWaitAndTheTakeOpensTheRewardWindowOnce) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  auto& tooltip = testing_support::InstantiatePanel<shop::RewardTooltip>("RewardTooltip");
  shop::GetRewardTooltipAnimation& animation = *tooltip.getReawardTooltipAnimation();
  RewardWindowOpens opens;
  core::Subscriptions subs;
  subs.Add<backend::OpenRewardWindowEvent>(&opens, &RewardWindowOpens::On);
  world.Step();

  tooltip.ChooseChest();
  tooltip.ShowGetRewardAnimation();
  EXPECT_TRUE(tooltip.isShown());
  engine::Transform* icon = &tooltip.iconRect()->transform();
  EXPECT_TRUE(icon->gameObject().activeSelf());
  const double popped = animation.startScaleTime() + animation.toNormalScaleTime();
  world.RunFor(popped + animation.showTime() - 0.2);
  EXPECT_FALSE(animation.iconShaking());
  world.RunFor(0.4);
  EXPECT_TRUE(animation.iconShaking());

  engine::Transform* small = engine::Layouts::Find(&tooltip.gameObject(), "next/animation/smallTooltip");
  engine::Layouts::Find(&tooltip.gameObject(), "next/animation/tooltip/getRewardButton")
      ->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress + animation.startScaleTime() + 0.2);
  EXPECT_EQ(opens.count, 1);
  EXPECT_FALSE(animation.iconShaking());
  EXPECT_EQ(small->localScale(), engine::Vector3(1));
  EXPECT_EQ(engine::Layouts::Find(&tooltip.gameObject(), "next/animation/tooltip")->localScale().x, 0.0f);
  world.RunFor(1.0);
  EXPECT_EQ(opens.count, 1);
}

}  // namespace
