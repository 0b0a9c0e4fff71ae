/*
 * Publishes game events such as kills, chest rewards and upgrades on the global bus and checks how
 * a quest tracker turns them into progress. The tracker holds pointers to quest records owned by
 * the fixture, writes their values in place, and reports through two callbacks: one for a quest
 * that became claimable, one for a change worth saving. It also keeps a static list of the quests
 * changed during a run with their earlier values. That list points at the same records, so it has
 * to be emptied before they go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/eventmodes/miner/EventQuestsTracker.h"
#include "src/events/QuestGameEventQuestData.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/mobs/LootEvents.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestWorld.h"

namespace {

using eventmodes::miner::EventQuestsTracker;
using events::GameEventQuestType;
using Type = GameEventQuestType;
using Mode = run::GameModeType;

core::GlobalEventManager& TrackerBus() { return core::GlobalEventManager::Get(); }

// A tracker counting into a list of daily and weekly quest records, with its two callbacks counted.
struct MinerTracker : ::testing::Test {
  MinerTracker() {
    // The game mode is set outside the tracker, so each test starts from a known one; adventure
    // adds no mode-specific kills.
    run::GameModeController::set_gameMode(Mode::adventure);
    tracker = &engine::GameObject::Create("Controllers").AddComponent<EventQuestsTracker>();
    tracker->onCanClaimQuest = [this] { ++claimable; };
    tracker->onQuestProgressChange = [this] { ++progressed; };
  }
  // The run list is static and would outlive this fixture. The destructor's body runs before the
  // members are destroyed, so the list is emptied while the records it points to still exist.
  ~MinerTracker() override { EventQuestsTracker::ResetUpdatedQuests(); }

  // The records, in the order given; a leveled quest when levels are given.
  void Quests(std::vector<std::pair<Type, int>> rows, std::vector<events::ProgressiveQuestLevel> levels = {}) {
    // From here until SetQuests below, the tracker still holds pointers to the cleared records, so
    // no event may be published in between.
    configs.clear();
    records.clear();
    // Reserving up front keeps the elements in place while the vectors fill. A reallocation would
    // move them and leave earlier pointers dangling, including those handed to the tracker.
    configs.reserve(rows.size());
    records.reserve(rows.size());
    for (const auto& [type, target] : rows) {
      configs.push_back({type, "tkMinerQuestKillMobs", target, 2, levels});
      records.emplace_back(configs.back(), "MinerCoin", "MinerIcon");
    }
    std::vector<events::QuestGameEventQuestData*> list;
    for (auto& record : records) list.push_back(&record);
    tracker->SetQuests(std::move(list));
  }
  std::vector<int> Values() const {
    std::vector<int> values;
    for (const auto& record : records) values.push_back(record.value);
    return values;
  }
  // The loot event carries the health component, while the kind of mob is set on the controller.
  // Both therefore have to sit on the same object.
  player::MobHealth& Mob(mobs::MobType type) {
    engine::GameObject& go = engine::GameObject::Create("Mob");
    go.AddComponent<mobs::MobController>().SetType(type);
    return go.AddComponent<player::MobHealth>();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  EventQuestsTracker* tracker = nullptr;
  std::vector<events::QuestGameEventQuestConfig> configs;
  std::vector<events::QuestGameEventQuestData> records;
  int claimable = 0;
  int progressed = 0;
};

TEST_F(MinerTracker, KillsCountTheirKindTheirModesKindAndTheKindOfBothModes) {
  // The order here is the column order of the expected values below. A plain mob in trials moves
  // killMobs, killMobsTrials and killMobsTrialsAndExpedition, which gives 1, 1, 0, 1 and then
  // zeros.
  const std::vector<std::pair<Type, int>> kinds{
      {Type::killMobs, 10},          {Type::killMobsTrials, 10},          {Type::killMobsExpedition, 10},
      {Type::killMobsTrialsAndExpedition, 10}, {Type::killBosses, 10},    {Type::killBossesTrials, 10},
      {Type::killBossesExpedition, 10}, {Type::killBossesTrialsAndExpedition, 10}, {Type::killElites, 10},
      {Type::killElitesTrialsAndExpedition, 10}};
  // For a boss row the mob field is not used, since boss kills arrive through an event of their
  // own. An elite moves the elite kinds and leaves the plain killMobs kinds at 0.
  struct Case {
    const char* what;
    Mode mode;
    bool boss;
    mobs::MobType mob;
    std::vector<int> values;
  };
  for (const Case& c : std::vector<Case>{
           {"a plain mob in trials", Mode::trials, false, mobs::MobType::common, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
           {"a plain mob in an expedition", Mode::expedition, false, mobs::MobType::common, {1, 0, 1, 1, 0, 0, 0, 0, 0, 0}},
           {"a plain mob in an adventure", Mode::adventure, false, mobs::MobType::common, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
           {"an elite in trials", Mode::trials, false, mobs::MobType::elite, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
           {"a boss in an expedition", Mode::expedition, true, mobs::MobType::common, {0, 0, 0, 0, 1, 0, 1, 1, 0, 0}},
           {"a boss in trials", Mode::trials, true, mobs::MobType::common, {0, 0, 0, 0, 1, 1, 0, 1, 0, 0}}}) {
    SCOPED_TRACE(c.what);
    Quests(kinds);
    // The mode changes after the quests were handed over, so the tracker has to read it when the
    // kill arrives and not when it gets its list.
    run::GameModeController::set_gameMode(c.mode);
    progressed = 0;
    if (c.boss) {
      TrackerBus().GetEvent<mobskills::OnKillBossEvent>().Publish(1);
    } else {
      TrackerBus().GetEvent<mobs::OnMobLootedEvent>().Publish(&Mob(c.mob));
    }
    EXPECT_EQ(Values(), c.values);
    EXPECT_GE(progressed, 1);
  }
}

TEST_F(MinerTracker, ADailyAndAWeeklyQuestMoveTogetherHeldAtTheirTargetsAndClaimableIsToldOnce) {
  // A daily killMobs of 1 and a weekly leveled killMobs whose first level needs 3.
  configs.reserve(2);
  records.reserve(2);
  // The daily quest has a plain target of 1. The weekly one leaves target and points at 0 and
  // takes them from its levels: 3 kills, then 6.
  configs.push_back({Type::killMobs, "tkMinerQuestKillMobs", 1, 2, {}});
  configs.push_back({Type::killMobs, "tkMinerQuestKillMobs", 0, 0, {{3, 5}, {6, 8}}});
  records.emplace_back(configs[0], "MinerCoin", "MinerIcon");
  records.emplace_back(configs[1], "MinerCoin", "MinerIcon");
  tracker->SetQuests({&records[0], &records[1]});
  auto& looted = TrackerBus().GetEvent<mobs::OnMobLootedEvent>();
  player::MobHealth& mob = Mob(mobs::MobType::common);
  looted.Publish(&mob);
  EXPECT_EQ(Values(), (std::vector<int>{1, 1}));
  EXPECT_EQ(claimable, 1) << "the daily reached its target, the weekly did not";
  EXPECT_EQ(progressed, 1) << "one save request per event";
  looted.Publish(&mob);
  looted.Publish(&mob);
  EXPECT_EQ(Values(), (std::vector<int>{1, 3})) << "the daily is held at its target";
  // The third kill brings the weekly quest to 3 and raises the count to 2. The daily one, full
  // since the first kill, is not announced again.
  EXPECT_EQ(claimable, 2);
  looted.Publish(&mob);
  EXPECT_EQ(Values(), (std::vector<int>{1, 3})) << "quests at their current target are not counted";
  // Four kills were published, but the last one changed nothing, so it asked for no save.
  EXPECT_EQ(progressed, 3);
  records[1].SetComplete();  // to the second level
  records[0].isComplete = true;
  looted.Publish(&mob);
  // The weekly value goes on from 3 toward the second level's 6 instead of starting over.
  EXPECT_EQ(Values(), (std::vector<int>{1, 4})) << "a claimed level counts toward the next one; a claimed quest not";
}

TEST_F(MinerTracker, TheRunListKeepsTheFirstOldValueAndLeavesOutMenuProgress) {
  Quests({{Type::collectItems, 20}, {Type::upgardeItem, 5}, {Type::collectBattlePassRewards, 5}});
  // Starting at 4 makes the first old value distinguishable from 0. The two chest rewards then add
  // 3 and 2, the second number of each event, for a total of 9.
  records[0].value = 4;
  TrackerBus().GetEvent<shop::OnLevelChestRewardGetEvent>().Publish({7, 3});
  TrackerBus().GetEvent<shop::OnLevelChestRewardGetEvent>().Publish({7, 2});
  TrackerBus().GetEvent<items::OnItemUpgradeEvent>().Publish();
  TrackerBus().GetEvent<progression::OnGetBattlePassRewarClick>().Publish(true);
  EXPECT_EQ(Values(), (std::vector<int>{9, 1, 1}));
  const auto& updated = EventQuestsTracker::GetUpdatedQuests().quests;
  ASSERT_EQ(updated.size(), 1u) << "an upgrade or a pass reward is no run's progress";
  EXPECT_EQ(updated[0].first, &records[0]);
  EXPECT_EQ(updated[0].second, 4) << "the value before the first change of the run";
  // The continue panel marks the end of a run's progress, so the list starts empty for the next
  // one.
  TrackerBus().GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish();
  EXPECT_TRUE(EventQuestsTracker::GetUpdatedQuests().empty());

  // Puts an entry into the list again, so that the check after SetQuests proves the clearing.
  TrackerBus().GetEvent<shop::OnLevelChestRewardGetEvent>().Publish({7, 1});
  EXPECT_FALSE(EventQuestsTracker::GetUpdatedQuests().empty());
  tracker->SetQuests({});
  EXPECT_TRUE(EventQuestsTracker::GetUpdatedQuests().empty()) << "the old records may be gone";
  progressed = 0;
  TrackerBus().GetEvent<shop::OnLevelChestRewardGetEvent>().Publish({7, 1});
  EXPECT_EQ(progressed, 0) << "without a list nothing is counted or reported";
}

TEST_F(MinerTracker, KillsAllocateNothing) {
  run::GameModeController::set_gameMode(Mode::trials);
  // Targets of 1000 are far out of reach, so each kill really changes values and none is skipped
  // because its quest is full.
  Quests({{Type::killMobs, 1000}, {Type::killMobsTrials, 1000}, {Type::killMobsTrialsAndExpedition, 1000},
          {Type::killBosses, 1000}});
  player::MobHealth& mob = Mob(mobs::MobType::common);
  auto& looted = TrackerBus().GetEvent<mobs::OnMobLootedEvent>();
  auto& boss = TrackerBus().GetEvent<mobskills::OnKillBossEvent>();
  // The first kill makes the client's run list; later kills only count.
  looted.Publish(&mob);
  boss.Publish(1);
  {
    // The counter covers just this block. Values() builds a vector, so it is called after the
    // block has ended.
    CountedAllocations counted;
    for (int i = 0; i < 20; ++i) {
      looted.Publish(&mob);
      boss.Publish(1);
    }
    EXPECT_EQ(counted.count(), 0u);
  }
  // One kill before the counted loop and 20 inside it make 21 for each quest.
  EXPECT_EQ(Values(), (std::vector<int>{21, 21, 21, 21}));
  EXPECT_EQ(EventQuestsTracker::GetUpdatedQuests().quests.size(), 4u);
}

}  // namespace
