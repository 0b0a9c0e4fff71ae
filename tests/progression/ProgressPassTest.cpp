/*
 * Tests LevelRewardsController, which keeps the state of the pass, over a table of six entries in
 * two worlds. Load fills the store and publishes OnABTestsReadyEvent, on which the track is built;
 * finished tasks then go in through SetCompleteTask and collections through events. Results are
 * read as the list of states, as stored keys and as events recorded by the fixture. A test that
 * loads more than once publishes OnChooseOldSaveEvent in between to drop the old track.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "services/PurchaseStore.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/items/ItemsController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/GoldEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using progression::LevelRewardState;
using S = LevelRewardState;
using TaskType = core::Task::TaskType;

// value goes to the field its task reads: a boss number for killBoss, a level for heroLevel, and
// nowhere for an empty task.
core::ProgressReward Reward(int ID, TaskType task, int value, core::ProgressRewardType type = core::ProgressRewardType::resource) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.rewardType = type;
  reward.task.taskType = task;
  if (task == TaskType::killBoss) reward.task.bossNumber = value;
  if (task == TaskType::heroLevel) reward.task.value = value;
  return reward;
}

items::Reward Gold(int count) {
  items::Reward reward;
  reward.rewardType = core::RewardType::gold;
  reward.count = count;
  return reward;
}

// World 0: 1 no task, 2 first boss, 3 hero level 5, 4 second boss unlocking the time mode.
// World 1: 5 its first boss opening the world, 6 its second boss.
core::RewardsTable Table() {
  // Boss numbers run on across worlds at four a world, so the first boss of world 1 is 4 + 1 = 5.
  // Each premium is ten times its ID in gold, so a total tells which one was granted.
  core::WorldReward first{{Reward(1, TaskType::empty, 0), Reward(2, TaskType::killBoss, 1), Reward(3, TaskType::heroLevel, 5),
                           Reward(4, TaskType::killBoss, 2, core::ProgressRewardType::gameMode)},
                          {Gold(10), Gold(20), Gold(30), Gold(40)}};
  first.rewards[3].modeType = static_cast<int>(run::GameModeType::time);
  core::WorldReward second{{Reward(5, TaskType::killBoss, 5, core::ProgressRewardType::newMap), Reward(6, TaskType::killBoss, 6)},
                           {Gold(50), Gold(60)}};
  second.rewards[0].worldNum = 1;
  return core::RewardsTable({first, second});
}

struct ProgressPass : ::testing::Test {
  ProgressPass() {
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    pass = &engine::GameObject::Create("Controllers").AddComponent<progression::LevelRewardsController>();
    pass->set_rewardsTable(&table);
    pass->Init();
    run::GameModeController::SetAdventureMode();
    // Each change event leaves its flag in changes: the collections tested here give true, the
    // purchase gives false.
    subs.Add<progression::OnLevelsRewardsChangeEvent>(this, &ProgressPass::OnChange);
    subs.Add<shop::OnGoldPurchasedEvent>(this, &ProgressPass::OnGold);
    logId = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) ++errors;
    });
  }
  ~ProgressPass() override { engine::Log::RemoveListener(logId); }
  void OnChange(const bool& slide) { changes.push_back(slide); }
  void OnGold(const shop::GoldRewardArgs& args) { gold += args.amount; }

  void Load(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
  }
  // Flattens the worlds into one list, so the entry with ID n is at index n - 1: States()[3] is
  // reward 4.
  std::vector<S> States() const {
    std::vector<S> out;
    for (const auto& world : pass->GetRewards()) {
      for (const auto& entry : world.rewardsData) out.push_back(entry.state);
    }
    return out;
  }
  const core::ProgressReward* R(int ID) const { return table.GetReward(ID); }
  // Publishes the event a slot would, but without a slot's checks, so the controller itself must
  // refuse a reward that is not ready.
  void Collect(int ID) { GlobalEventManager::Get().GetEvent<progression::GetRewardEvent>().Publish(R(ID)); }
  void CollectPremium(int ID) { GlobalEventManager::Get().GetEvent<progression::GetPremiumRewardEvent>().Publish(R(ID)); }
  // Gives -1 for no key, 0 for done but not collected and 1 for collected.
  static int Key(int ID) { return NetworkPrefs::GetInt("CompleteRewardTask_" + std::to_string(ID), -1); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  core::RewardsTable table = Table();
  progression::LevelRewardsController* pass = nullptr;
  std::vector<bool> changes;
  int gold = 0;
  int errors = 0;
  std::uint64_t logId = 0;
  core::Subscriptions subs;
};

TEST_F(ProgressPass, TheTrackLoadsItsStatesFromTheStoredTasks) {
  // A done task is current when the rewards before it are collected, and canGet while one of them
  // still waits. next marks the first entry whose task is still open. Entry 1 has no task and is
  // done from the start.
  const struct {
    const char* name;
    engine::Json prefs;
    std::vector<S> states;
  } cases[] = {
      {"a new account", engine::Json::object(), {S::done, S::next, S::notReached, S::notReached, S::notReached, S::notReached}},
      {"a boss killed after a collected reward", {{"CompleteRewardTask_2", 0}},
       {S::done, S::current, S::notReached, S::notReached, S::notReached, S::notReached}},
      {"a boss killed while an earlier reward waits", {{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_4", 0}},
       {S::done, S::done, S::next, S::canGet, S::notReached, S::notReached}},
      {"a boss killed after a hero level, an earlier boss still to kill", {{"CompleteRewardTask_3", 1}, {"CompleteRewardTask_4", 0}},
       {S::done, S::next, S::done, S::canGet, S::notReached, S::notReached}},
      {"a new map after a collected reward opens", {{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_3", 1},
                                                    {"CompleteRewardTask_4", 1}, {"CompleteRewardTask_5", 0}},
       {S::done, S::done, S::done, S::done, S::done, S::next}},
  };
  for (const auto& c : cases) {
    GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
    Load(c.prefs);
    EXPECT_EQ(States(), c.states) << c.name;
    EXPECT_FALSE(pass->IsPremium()) << c.name;
  }
  // Left from the last case: the stored 0 became 1, because a new map behind collected rewards
  // needs no claim and opens its world during the load.
  EXPECT_EQ(Key(5), 1);
  EXPECT_EQ(core::WorldsData::GetWorldNumber(), 1);
  EXPECT_EQ(core::WorldsData::GetCurrentWorldNumber(), 1);
}

TEST_F(ProgressPass, BossTasksAndCollectionsMoveTheStates) {
  Load(engine::Json::object());
  // The arguments are the reward's ID and the boss's number within its world.
  pass->SetCompleteTask(4, 2);  // the second boss first: an earlier reward waits
  EXPECT_EQ(States(), (std::vector<S>{S::done, S::next, S::done, S::canGet, S::notReached, S::notReached}));
  EXPECT_EQ(Key(4), 0);
  EXPECT_EQ(Key(3), 1) << "a boss kill completes the world's hero levels";
  pass->SetCompleteTask(2, 1);
  EXPECT_EQ(States(), (std::vector<S>{S::done, S::current, S::done, S::canGet, S::notReached, S::notReached}));
  EXPECT_EQ(pass->GetCurrentReward(), R(2));

  // Collecting 2 passes over the finished hero level 3 and makes the waiting reward 4 current.
  Collect(2);
  EXPECT_EQ(States(), (std::vector<S>{S::done, S::done, S::done, S::current, S::notReached, S::notReached}))
      << "the hero level done meanwhile stays done";
  Collect(4);
  EXPECT_EQ(States(), (std::vector<S>{S::done, S::done, S::done, S::done, S::next, S::notReached}));
  // One true for each of the two collections; the two boss kills published no change.
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
  EXPECT_EQ(Key(2), 1);
  EXPECT_EQ(pass->GetNextReward(), R(5));
  EXPECT_TRUE(pass->IsMapPass(0));
  EXPECT_FALSE(pass->IsMapPass(1));
}

TEST_F(ProgressPass, ACollectOfARewardNotReadyRecordsNothing) {
  Load(engine::Json::object());
  // The task of reward 4 is not done, so the event must leave no key, no new state and no change
  // event, just one logged error.
  Collect(4);
  EXPECT_EQ(Key(4), -1);
  EXPECT_EQ(States()[3], S::notReached);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(errors, 1);
}

TEST_F(ProgressPass, TheLastTasksKeyIsWrittenWhenItIsDoneAtOnce) {
  Load({{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_3", 1}, {"CompleteRewardTask_4", 1}, {"CompleteRewardTask_5", 1},
        {"CurrentLevelNumber", 1}, {"WorldNumber", 1}});
  // With 2 to 5 collected, 6 is the last entry left. It goes straight to done with a key of 1,
  // without waiting for a claim at 0.
  pass->SetCompleteTask(6, 2);
  EXPECT_EQ(States().back(), S::done);
  EXPECT_EQ(Key(6), 1);
  EXPECT_TRUE(pass->IsAllRewardsGot());
  EXPECT_EQ(pass->GetLastDoneReward(), R(6));
}

TEST_F(ProgressPass, TasksOutsideAdventureRunsAndRepeatedHeroLevelsAreIgnored) {
  Load(engine::Json::object());
  run::GameModeController::SetHardMode();
  pass->SetCompleteTask(2, 1);
  EXPECT_EQ(Key(2), -1);
  run::GameModeController::SetAdventureMode();
  // A hero level has no boss, hence -1, and is done with a key of 1 without a claim. Repeating it
  // changes nothing.
  pass->SetCompleteTask(3, -1);
  EXPECT_EQ(Key(3), 1);
  pass->SetCompleteTask(3, -1);
  EXPECT_EQ(States()[2], S::done);
}

TEST_F(ProgressPass, QueriesOfPositionsAndModes) {
  Load(engine::Json::object());
  // The count in world 0 starts at 0 with the opening entry and leaves hero levels out, so reward
  // 4 comes to 2 although it is the fourth entry.
  EXPECT_EQ(pass->GetRewardNumber(3), 0) << "a hero level";
  EXPECT_EQ(pass->GetRewardNumber(1), 0);
  EXPECT_EQ(pass->GetRewardNumber(4), 2);
  EXPECT_EQ(pass->GetRewardNumber(5), 1) << "later worlds count from 1";
  // The pair holds the world counted from 1 and the boss within it, or (0, 0) when no reward in
  // the table opens the mode.
  EXPECT_EQ(pass->GetMapAnsBossNumberForGameMod(run::GameModeType::time), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(pass->GetMapAnsBossNumberForGameMod(run::GameModeType::survival), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(pass->GetLastTaskID(), 6);
}

// The time mode opens with reward 4, the second boss of world 1.
TEST_F(ProgressPass, ATimeModeRewardCollectedWhileTheModeIsLockedUnlocksItAndTheHeroicChallengeAtLoad) {
  auto& heroic = engine::GameObject::Create("Heroic").AddComponent<eventmodes::HeroicChallengeGameEvent>();
  engine::Localization::SetCurrentLanguage("English");
  Load(engine::Json::object());
  EXPECT_FALSE(heroic.IsUnlocked());
  EXPECT_FALSE(modes::TimeModeController::isUnlock());
  // The numbers come from the table's entry for the time mode: reward 4, boss 2 of the first
  // world.
  EXPECT_EQ(heroic.GetOpenModeCondition(), "Defeat 2 bosses in world 1 to unlock");
  GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
  // Reward 4 is stored as collected and nothing is claimed in this run, so the unlock must come
  // from the load alone.
  Load({{"CompleteRewardTask_2", 1}, {"CompleteRewardTask_4", 1}});
  EXPECT_TRUE(heroic.IsUnlocked());
  EXPECT_EQ(NetworkPrefs::GetInt(eventmodes::HeroicChallengeGameEvent::kUnlockedKey), 1);
  // A claim made before the time mode kept its unlock is recorded now.
  EXPECT_TRUE(modes::TimeModeController::isUnlock());
}

TEST_F(ProgressPass, ThePremiumDocumentLoadsAndSavesInTrackOrderAndGrantsOnce) {
  // The list names entries by ID: 5 is the first of world 1 and 2 the second of world 0. It need
  // not be in track order when read.
  Load({{"ProgressPassPremium", R"({"isPremium":1,"collected_rewards":[5,2]})"}});
  EXPECT_TRUE(pass->IsPremium());
  EXPECT_TRUE(pass->GetRewards()[0].rewardsData[1].premiumReward.isCollected);
  EXPECT_TRUE(pass->GetRewards()[1].rewardsData[0].premiumReward.isCollected);
  // Only the first of these three grants gold, 40; the second repeats it, and 2 is in the stored
  // list already.
  CollectPremium(4);
  CollectPremium(4);
  CollectPremium(2);
  EXPECT_EQ(gold, 40);
  EXPECT_EQ(NetworkPrefs::GetString("ProgressPassPremium"), R"({"isPremium":1,"collected_rewards":[2,4,5]})");
}

TEST_F(ProgressPass, WithoutThePremiumPassAPremiumPressGrantsNothingAndBuyingKeepsTheCollectedList) {
  Load({{"ProgressPassPremium", R"({"isPremium":0,"collected_rewards":[1]})"}});
  // Refused without the pass: no gold, and 2 is not added to the list, as the document saved by
  // the purchase shows.
  CollectPremium(2);
  EXPECT_EQ(gold, 0);
  // The store's answer is set before the buy event goes out. The purchase may take later frames,
  // so the test waits up to a second for it.
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  GlobalEventManager::Get().GetEvent<progression::OnPremiumPassBuyButtonClickEvent>().Publish();
  ASSERT_TRUE(world.RunUntil([&] { return pass->IsPremium(); }, 1.0));
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_EQ(services::PurchaseStore::Get().purchases().back(), "premium_progress_pass");
  EXPECT_EQ(NetworkPrefs::GetString("ProgressPassPremium"), R"({"isPremium":1,"collected_rewards":[1]})");
  CollectPremium(2);
  EXPECT_EQ(gold, 20);
}

TEST_F(ProgressPass, AStoredPremiumDocumentThatDoesNotReadIsLoggedAndNotPremium) {
  // An array in place of the object, a missing list, a flag of the wrong type and cut-off JSON.
  // Each must log exactly one error, so the count restarts in every round.
  for (const char* text : {"[1]", R"({"isPremium":1})", R"({"isPremium":"yes","collected_rewards":[]})", "{"}) {
    errors = 0;
    GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
    Load({{"ProgressPassPremium", text}});
    EXPECT_FALSE(pass->IsPremium()) << text;
    EXPECT_EQ(errors, 1) << text;
  }
}

TEST_F(ProgressPass, PremiumItemsAndIngotsAreGrantedAndStoredNotOnlyMarked) {
  // A changed copy replaces the fixture's table. R and CollectPremium look in the fixture's own,
  // so they are not used here and the events carry pointers from the copy.
  core::RewardsTable premiumTable = Table();
  auto& premiums = premiumTable.worldsRewards[0].premiumRewards;
  premiums[0].rewardType = core::RewardType::ingots;
  // On top of the 3 stored under itemResource these 7 make the 10 checked below.
  premiums[0].count = 7;
  premiums[1].rewardType = core::RewardType::item;
  premiums[1].item = "tkTombArmorCommon";
  premiums[2].rewardType = core::RewardType::item;
  // A name with no item behind it: it is logged and yields nothing, yet reward 3 still counts as
  // collected in the saved list.
  premiums[2].item = "tkNoSuchItem";
  pass->set_rewardsTable(&premiumTable);
  engine::GameObject::Create("Items").AddComponent<items::ItemsController>();
  Load({{"ProgressPassPremium", R"({"isPremium":1,"collected_rewards":[]})"}, {"itemResource", 3}});
  GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
  for (int ID : {1, 2, 3}) GlobalEventManager::Get().GetEvent<progression::GetPremiumRewardEvent>().Publish(premiumTable.GetReward(ID));
  EXPECT_EQ(NetworkPrefs::GetInt("itemResource"), 10);
  ASSERT_TRUE(world.RunUntil([] { return NetworkPrefs::HasKey("Items"); }, 1.0)) << "the owned items are saved a frame later";
  const engine::Json owned = engine::Json::parse(NetworkPrefs::GetString("Items"));
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0]["itemName"], "tkTombArmorCommon");
  EXPECT_EQ(errors, 1) << "the unknown item";
  EXPECT_EQ(NetworkPrefs::GetString("ProgressPassPremium"), R"({"isPremium":1,"collected_rewards":[1,2,3]})");
}

TEST_F(ProgressPass, CompletingTheCurrentWorldsTasksMarksEachAndOpensTheNextWorld) {
  Load(engine::Json::object());
  ASSERT_EQ(core::WorldsData::GetWorldNumber(), 0);
  // Marks the tasks done without collecting them, so 1, 2 and 4 become claimable and none is
  // current; even entry 1, done at load, goes back to canGet. World 1 opens although reward 5, its
  // new map, has no key.
  pass->CompleteCurrentMapTasks();
  // The hero level counts as collected, every other task waits for its claim; the next world is untouched.
  EXPECT_EQ((std::vector<int>{Key(1), Key(2), Key(3), Key(4), Key(5)}), (std::vector<int>{0, 0, 1, 0, -1}));
  EXPECT_EQ(States(), (std::vector<S>{S::canGet, S::canGet, S::done, S::canGet, S::notReached, S::notReached}));
  EXPECT_EQ(core::WorldsData::GetWorldNumber(), 1);
}

}  // namespace
