#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/PurchaseStore.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/progresspass/PremiumProgressPassBuyWindow.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace premium_buy_window {

using core::GlobalEventManager;
using progression::PremiumProgressPassBuyWindow;

items::Reward Premium(core::RewardType type, int count) {
  items::Reward reward;
  reward.rewardType = type;
  reward.count = count;
  if (type == core::RewardType::chest) reward.chest = "SilverChest";
  return reward;
}

core::ProgressReward Free(int ID, core::Task::TaskType task) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.task.taskType = task;
  reward.task.bossNumber = 1;
  return reward;
}

// Two worlds whose premium line holds two chests of 3, gold 100 and 50, ingots 7 and crystals 500.
core::RewardsTable PremiumTable() {
  using core::RewardType;
  using TaskType = core::Task::TaskType;
  core::WorldReward first{{Free(1, TaskType::empty), Free(2, TaskType::killBoss), Free(3, TaskType::killBoss)},
                          {Premium(RewardType::chest, 3), Premium(RewardType::gold, 100), Premium(RewardType::crystals, 500)}};
  core::WorldReward second{{Free(4, TaskType::killBoss), Free(5, TaskType::killBoss)},
                           {Premium(RewardType::gold, 50), Premium(RewardType::chest, 3)}};
  second.rewards.push_back(Free(6, TaskType::killBoss));
  second.premiumRewards.push_back(Premium(RewardType::ingots, 7));
  return core::RewardsTable({first, second});
}

struct BuyWindow : ::testing::Test {
  BuyWindow() {
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    pass = &engine::GameObject::Create("Controllers").AddComponent<progression::LevelRewardsController>();
    pass->set_rewardsTable(&table);
    pass->Init();
    subs.Add<shop::OnGoldPurchasedEvent>(this, &BuyWindow::OnGold);
    subs.Add<shop::OnOpenChestEvent>(this, &BuyWindow::OnChest);
    subs.Add<progression::OnPremiumRewardsChangeEvent>(this, &BuyWindow::OnGranted);
  }
  void OnGranted() { ++granted; }
  void OnGold(const shop::GoldRewardArgs&) { ++granted; }
  void OnChest(const std::string&) { ++granted; }
  void Menu(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
    window = &testing_support::InstantiatePanel<PremiumProgressPassBuyWindow>("PremiumProgressPassBuyWindow");
    world.Step();
  }
  bool Shown() {
    world.RunFor(0.5);
    return window->windowAnimation()->gameObject().GetComponent<engine::CanvasGroup>()->shown();
  }
  void Press(int step) {
    auto& bus = GlobalEventManager::Get();
    if (step == 0) bus.GetEvent<progression::OnPremiumPassOpenPurchaceWindowClickEvent>().Publish();
    if (step == 1) bus.GetEvent<progression::OnLockedPremiumRewardClickEvent>().Publish();
    if (step == 2) bus.GetEvent<progression::GetPremiumRewardEvent>().Publish(table.GetReward(2));
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::RewardsTable table = PremiumTable();
  progression::LevelRewardsController* pass = nullptr;
  PremiumProgressPassBuyWindow* window = nullptr;
  int granted = 0;
  core::Subscriptions subs;
};

TEST_F(BuyWindow, TheWindowCountsEveryWorldsPremiumChestsGoldAndIngots) {
  Menu(engine::Json::object());
  EXPECT_EQ(pass->buyWindow(), window);
  EXPECT_EQ(window->chests()->text(), "<size=25>x</size>2");
  EXPECT_EQ(window->gold()->text(), "<size=25>x</size>150");
  EXPECT_EQ(window->ingots()->text(), "<size=25>x</size>7");
  EXPECT_EQ(window->price()->text(), "4.99$");
  EXPECT_FALSE(Shown());
}

TEST_F(BuyWindow, WithoutThePremiumPassEveryPremiumRequestOffersItAndGrantsNothing) {
  Menu({{"CompleteRewardTask_2", 0}});
  const char* requests[] = {"the first slot's buy button", "a locked premium reward", "a collectable premium reward"};
  for (int step = 0; step < 3; ++step) {
    Press(step);
    EXPECT_TRUE(Shown()) << requests[step];
    window->Hide();
    EXPECT_FALSE(Shown()) << requests[step];
  }
  EXPECT_EQ(granted, 0);
  EXPECT_FALSE(pass->GetRewards()[0].rewardsData[1].premiumReward.isCollected);
}

TEST_F(BuyWindow, BuyingHidesTheWindowAndThePremiumPassIsOfferedNoMore) {
  Menu({{"CompleteRewardTask_2", 0}});
  Press(0);
  ASSERT_TRUE(Shown());
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  window->OnBuyButtonClick();
  ASSERT_TRUE(world.RunUntil([&] { return pass->IsPremium(); }, 1.0));
  EXPECT_FALSE(Shown());
  for (int step = 0; step < 2; ++step) {
    Press(step);
    EXPECT_FALSE(Shown()) << step;
  }
  Press(2);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(pass->GetRewards()[0].rewardsData[1].premiumReward.isCollected);
}

}  // namespace premium_buy_window
