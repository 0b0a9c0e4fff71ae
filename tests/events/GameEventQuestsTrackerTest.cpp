/*
 * Publishes gameplay events such as kills, gold and upgrades on the global event bus and checks
 * what the quests tracker makes of them: quest values, the list of quests changed in the run,
 * reports of claimable quests and requests to save. TrackerClient sets up one player's store, game
 * mode and tracker, and counts the reports and the requests. Event builds the quest data that a
 * test hands over with SetQuestsData and reads back later, since the tracker changes that shared
 * object. Values change at once but a save comes about a second later, so checks that expect a
 * save run the world first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "realtime/MessageInfo.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/effects/fx/OnPowerupPickupEvent.h"
#include "src/effects/kinds/OnGetIngotsEffectApplyEvent.h"
#include "src/events/GameEventQuestsTracker.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/upgrade/ItemUpgradeEvents.h"
#include "src/mobs/LootEvents.h"
#include "src/mobs/LootTable.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobLoot.h"
#include "src/mobskills/BossEvents.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "tests/support/Allocations.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using events::GameEventQuestsTracker;
using events::GameEventQuestType;
using Type = GameEventQuestType;
using Mode = run::GameModeType;
using Listed = std::vector<std::pair<int, int>>;  // (quest number, value before the run)

// The defaults describe an open quest at 0 of 10, so a row often names just its type. A quest that
// is inactive, locked or complete does not advance.
struct QuestRow {
  GameEventQuestType type;
  int target = 10;
  int value = 0;
  bool active = true;
  bool locked = false;
  bool complete = false;
};

// A running quests event of these quests, ending endInDays from now.
std::shared_ptr<events::QuestsGameEventData> Event(const std::vector<QuestRow>& rows, double endInDays = 2) {
  auto data = std::make_shared<events::QuestsGameEventData>();
  // Accepts fractions and negative numbers: -1.0 / 24 gives an event that ended an hour ago.
  data->endDate = core::TimeManager::GetUtcNow().AddDays(endInDays);
  for (const QuestRow& row : rows) {
    // The config sits on the heap behind a unique_ptr, so this reference stays good while the list
    // of configs grows.
    auto& config = *data->questConfigs.emplace_back(std::make_unique<events::QuestGameEventQuestConfig>());
    config.questType = row.type;
    config.value = row.target;
    config.points = 25;
    config.questName = "tkQuestsCompleted";
    events::QuestGameEventQuestData& quest = data->quests.emplace_back(config, "QuestCoin", "QuestEventIcon");
    quest.value = row.value;
    quest.isActive = row.active;
    quest.isLockedByLastQuests = row.locked;
    quest.isComplete = row.complete;
  }
  return data;
}

std::vector<int> Values(const events::QuestsGameEventData& data) {
  std::vector<int> values;
  for (const auto& quest : data.quests) values.push_back(quest.value);
  return values;
}

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

// Turns the tracker's list into plain pairs that compare with ==. The list comes from a static
// call, so the answer depends on the client context in force.
Listed ListedQuests() {
  Listed listed;
  for (const auto& entry : GameEventQuestsTracker::GetUpdatedQuests().quests) {
    listed.emplace_back(entry.questNumber, entry.startValue);
  }
  return listed;
}

// One client's tracker on an account whose events are unlocked, counting the saves it asks for
// and the quests it reports claimable.
struct TrackerClient {
  // The default prefs unlock the events; the test of the lock passes others. The subscriptions
  // hold this object's address, so it must not move while they exist.
  explicit TrackerClient(engine::Json prefs = {{"IsExpeditionUnlock", 1}}) {
    testing_support::LoadStore("a", std::move(prefs));
    run::GameModeController::set_gameMode(Mode::adventure);
    tracker = &engine::GameObject::Create("Controllers").AddComponent<GameEventQuestsTracker>();
    subs.Add<events::OnGameEventQuestProgressChangeEvent>(this, &TrackerClient::Saved);
    subs.Add<events::OnCanClaimQuestsExistsEvent>(this, &TrackerClient::Claimable);
  }
  void Saved() { ++saves; }
  void Claimable() { ++claimable; }

  // A mob of this kind as the loot table hands it over; a boss room also reports its boss.
  player::MobHealth& Mob(mobs::MobType type) {
    engine::GameObject& go = engine::GameObject::Create("Mob");
    go.AddComponent<mobs::MobController>().SetType(type);
    return go.AddComponent<player::MobHealth>();
  }
  // Makes a new mob on each call, which allocates. The allocation test therefore creates its mob
  // beforehand and publishes that one repeatedly.
  void Looted(mobs::MobType type) { Bus().GetEvent<mobs::OnMobLootedEvent>().Publish(&Mob(type)); }

  GameEventQuestsTracker* tracker = nullptr;
  int saves = 0;
  int claimable = 0;
  // Declared last and so destroyed first, while the counters its handlers write to still exist.
  core::Subscriptions subs;
};

class GameEventQuestsTrackerTest : public ::testing::Test {
 protected:
  // The order of these three matters: the scope needs the world, and the client has to be built
  // inside the scope. They are torn down in reverse.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  TrackerClient client;
};

// The cases share one client, but each hands it new event data, which empties the list left by the
// case before.
TEST_F(GameEventQuestsTrackerTest, EachHeardEventAdvancesTheOpenQuestsOfItsKind) {
  // values holds the quests' values after act, in row order. listed pairs a quest's index with its
  // value before its first change, and claimable is the number of reports expected, 0 unless a
  // quest reaches its target.
  struct Case {
    const char* name;
    Mode mode;
    std::vector<QuestRow> quests;
    std::function<void(TrackerClient&)> act;
    std::vector<int> values;
    Listed listed;
    int claimable = 0;
  };
  // In the case of 37 gold, 5 + 37 = 42 is held at the target of 30 and reported claimable, while
  // 2 + 37 = 39 stays below 100. In the case after it the fifth quest alone is open, and 1 + 37 =
  // 38.
  const Case cases[] = {
      {"an elite in trials",
       Mode::trials,
       {{Type::killElites}, {Type::killElitesTrials}, {Type::killMobs}, {Type::killMobsTrials}, {Type::killElitesExpedition}},
       [](TrackerClient& c) { c.Looted(mobs::MobType::elite); },
       {1, 1, 0, 0, 0},
       {{0, 0}, {1, 0}}},
      {"a miniboss counts as an elite, a common mob in expedition",
       Mode::expedition,
       {{Type::killElites}, {Type::killMobs}, {Type::killMobsExpedition}, {Type::killMobsTrials}},
       [](TrackerClient& c) {
         // The miniboss moves killElites but not killMobs, which ends at 1 from the common mob
         // alone.
         c.Looted(mobs::MobType::miniboss);
         c.Looted(mobs::MobType::common);
       },
       {1, 1, 1, 0},
       {{0, 0}, {1, 0}, {2, 0}}},
      {"a boss in expedition",
       Mode::expedition,
       {{Type::killBosses}, {Type::killBossesExpedition}, {Type::killBossesTrials}, {Type::killElites}},
       [](TrackerClient&) { Bus().GetEvent<mobskills::OnKillBossEvent>().Publish(2); },
       {1, 1, 0, 0},
       {{0, 0}, {1, 0}}},
      {"a boss in adventure",
       Mode::adventure,
       {{Type::killBosses}, {Type::killBossesExpedition}, {Type::killBossesTrials}},
       [](TrackerClient&) { Bus().GetEvent<mobskills::OnKillBossEvent>().Publish(0); },
       {1, 0, 0},
       {{0, 0}}},
      {"37 gold: two quests of the kind move, the smaller held at its target",
       Mode::adventure,
       {{Type::collectGold, 30, 5}, {Type::collectGold, 100, 2}},
       [](TrackerClient&) { Bus().GetEvent<shop::OnGetGoldEffectApplyEvent>().Publish(37); },
       {30, 39},
       {{0, 5}, {1, 2}},
       1},
      {"locked, not yet reached, claimed and already full quests stay",
       Mode::adventure,
       {{Type::collectGold, 100, 0, true, true},
        {Type::collectGold, 100, 0, false},
        {Type::collectGold, 100, 7, true, false, true},
        {Type::collectGold, 10, 10},
        {Type::collectGold, 100, 1}},
       [](TrackerClient&) { Bus().GetEvent<shop::OnGetGoldEffectApplyEvent>().Publish(37); },
       {0, 0, 7, 10, 38},
       {{4, 1}}},
      {"a second change keeps the first recorded value",
       Mode::adventure,
       {{Type::collectIngots, 100, 4}},
       [](TrackerClient&) {
         // 4 + 3 + 5 = 12, while the list keeps the 4 from before the first of the two.
         Bus().GetEvent<effects::OnGetIngotsEffectApplyEvent>().Publish(3);
         Bus().GetEvent<effects::OnGetIngotsEffectApplyEvent>().Publish(5);
       },
       {12},
       {{0, 4}}},
      {"a perk, a power-up and a level chest's three items",
       Mode::adventure,
       {{Type::learnPerks}, {Type::collectPowerups}, {Type::collectItems}},
       [](TrackerClient&) {
         Bus().GetEvent<perks::OnNewPerkApplyEvent>().Publish();
         // Lives on the stack and goes out by pointer. That is enough because the quest moves
         // during Publish: the values are checked without running the world.
         effects::OnPowerupPickupEventArgs picked;
         Bus().GetEvent<effects::OnPowerupPickupEvent>().Publish(&picked);
         Bus().GetEvent<shop::OnLevelChestRewardGetEvent>().Publish({7, 3});
       },
       {1, 1, 3},
       {{0, 0}, {1, 0}, {2, 0}}},
      {"an upgrade and a pass reward in the menu are saved but not listed",
       Mode::adventure,
       {{Type::upgardeItem, 1}, {Type::collectBattlePassRewards}},
       [](TrackerClient&) {
         // The upgrade fills its quest, whose target is 1, and so causes the one claimable report.
         // Both pass rewards count, whichever flag they carry.
         Bus().GetEvent<items::OnItemUpgradeEvent>().Publish();
         Bus().GetEvent<progression::OnGetBattlePassRewarClick>().Publish(true);
         Bus().GetEvent<progression::OnGetBattlePassRewarClick>().Publish(false);
       },
       {1, 2},
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run::GameModeController::set_gameMode(c.mode);
    auto data = Event(c.quests);
    client.tracker->SetQuestsData(data);
    // Reset after SetQuestsData, so that nothing reported while the data is handed over counts
    // towards the case.
    client.saves = 0;
    client.claimable = 0;
    c.act(client);
    EXPECT_EQ(Values(*data), c.values);
    EXPECT_EQ(ListedQuests(), c.listed);
    EXPECT_EQ(client.claimable, c.claimable);
    // Slightly longer than the one-second delay. One save is expected even where several quests or
    // several events were involved.
    world.RunFor(1.1);
    EXPECT_EQ(client.saves, 1);
  }
}

// The events must be unlocked, by either of two prefs, and the end date must lie ahead. If one
// condition fails, a kill changes no value and asks for no save.
TEST_F(GameEventQuestsTrackerTest, NothingCountsWithoutARunningEventOrWithEventsLocked) {
  struct Case {
    const char* name;
    engine::Json prefs;
    double endInDays;
    bool counts;
  };
  const Case cases[] = {
      {"unlocked by the expedition, running", {{"IsExpeditionUnlock", 1}}, 2, true},
      {"unlocked by the heroic challenge", {{"HeroicChallengeUnlocked", 1}}, 2, true},
      {"unlocked, ended an hour ago", {{"IsExpeditionUnlock", 1}}, -1.0 / 24, false},
      {"events locked", engine::Json::object(), 2, false},
  };
  EXPECT_FALSE(client.tracker->IsEventActive()) << "no data given";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The prefs differ from case to case, so each gets its own world, context and client. The
    // inner scope stands in front of the fixture's until the iteration ends.
    testing_support::TestWorld own{1};
    engine::ContextScope inOwn(own.client(0));
    TrackerClient other(c.prefs);
    auto data = Event({{Type::killMobs}}, c.endInDays);
    other.tracker->SetQuestsData(data);
    EXPECT_EQ(other.tracker->IsEventActive(), c.counts);
    other.Looted(mobs::MobType::common);
    EXPECT_EQ(data->quests[0].value, c.counts ? 1 : 0);
    own.RunFor(1.1);
    EXPECT_EQ(other.saves, c.counts ? 1 : 0);
  }
}

TEST_F(GameEventQuestsTrackerTest, FiftyKillsInASecondAreSavedOnceASecondAfterTheFirst) {
  auto data = Event({{Type::killMobs, 1000}});
  client.tracker->SetQuestsData(data);
  for (int i = 0; i < 50; ++i) {
    client.Looted(mobs::MobType::common);
    world.Step();
  }
  EXPECT_EQ(data->quests[0].value, 50);
  world.RunFor(0.1);  // 0.93 s after the first kill
  EXPECT_EQ(client.saves, 0);
  world.RunFor(0.1);
  EXPECT_EQ(client.saves, 1);
  world.RunFor(3);
  EXPECT_EQ(client.saves, 1) << "nothing more was counted";
  client.Looted(mobs::MobType::common);
  world.RunFor(1.1);
  EXPECT_EQ(client.saves, 2) << "later progress is a new save";
}

// The mob, the event lookups and the first pending save are made before counting starts. The
// targets are high enough that no quest fills up in the loop.
TEST_F(GameEventQuestsTrackerTest, KillsAndPickUpsAllocateNothing) {
  run::GameModeController::set_gameMode(Mode::trials);
  auto data = Event({{Type::killElites, 1000}, {Type::killElitesTrials, 1000}, {Type::collectGold, 100000},
                     {Type::killBosses, 1000}});
  client.tracker->SetQuestsData(data);
  player::MobHealth& elite = client.Mob(mobs::MobType::elite);
  auto& looted = Bus().GetEvent<mobs::OnMobLootedEvent>();
  auto& gold = Bus().GetEvent<shop::OnGetGoldEffectApplyEvent>();
  auto& boss = Bus().GetEvent<mobskills::OnKillBossEvent>();
  looted.Publish(&elite);  // the pending save is made once
  {
    // The inner block ends the count before the checks below, which build vectors and so allocate.
    // The gold and boss quests enter the list inside it, so adding an entry must not allocate
    // either.
    CountedAllocations counted;
    for (int i = 0; i < 20; ++i) {
      looted.Publish(&elite);
      gold.Publish(3);
      boss.Publish(1);
    }
    EXPECT_EQ(counted.count(), 0u);
  }
  // One kill before the loop and 20 in it give 21 for both elite quests; gold is 20 times 3 and
  // bosses are 20.
  EXPECT_EQ(Values(*data), (std::vector<int>{21, 21, 60, 20}));
  EXPECT_EQ(ListedQuests(), (Listed{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// The continue-play check empties the list but leaves the quest values alone, so the next kill
// records 1 as the starting value and not 0.
TEST_F(GameEventQuestsTrackerTest, TheContinuePlayCheckAndAnotherEventClearTheList) {
  auto data = Event({{Type::killMobs}});
  client.tracker->SetQuestsData(data);
  client.Looted(mobs::MobType::common);
  ASSERT_EQ(ListedQuests(), (Listed{{0, 0}}));
  Bus().GetEvent<hud::OnContinuePlayPanelCheckedEvent>().Publish();
  EXPECT_TRUE(GameEventQuestsTracker::GetUpdatedQuests().empty());
  client.Looted(mobs::MobType::common);
  EXPECT_EQ(ListedQuests(), (Listed{{0, 1}})) << "recorded afresh";
  client.tracker->SetQuestsData(data);
  EXPECT_EQ(ListedQuests(), (Listed{{0, 1}})) << "the same event keeps its list";
  client.tracker->SetQuestsData(Event({{Type::killMobs}}));
  EXPECT_TRUE(GameEventQuestsTracker::GetUpdatedQuests().empty());
}

// Two players in one run, each on his own client: a kill looted on one client moves only that
// client's quests and list.
TEST(GameEventQuestsTrackerCoop, EachClientsKillsAdvanceOnlyItsOwnQuests) {
  // Declared before the world, because the mobs in that world are given a pointer to it.
  core::MobLoot table;
  testing_support::TestWorld world{2};
  struct Player {
    std::unique_ptr<TrackerClient> client;
    engine::GameObject* hero = nullptr;
    std::shared_ptr<events::QuestsGameEventData> data;
  };
  Player players[2];
  for (int i = 0; i < 2; ++i) {
    // Runs the setup in client i's context, so the store, the player and the tracker belong to
    // that client.
    world.In(i, [&] {
      Player& p = players[i];
      p.client = std::make_unique<TrackerClient>();
      p.hero = &engine::GameObject::Create("Hero");
      run::GameManager::Get().SetPlayer(*p.hero);
      p.data = Event({{Type::killMobs}, {Type::killElites}});
      p.client->tracker->SetQuestsData(p.data);
    });
  }
  // A mob this client's hero hit and killed, through its loot table.
  const auto kill = [&](int i, mobs::MobType type) {
    world.In(i, [&] {
      engine::GameObject& go = engine::GameObject::Create("Mob");
      go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<mobs::MobController>().SetType(type);
      auto& health = go.AddComponent<player::MobHealth>();
      auto& loot = go.AddComponent<mobs::LootTable>();
      loot.SetTable(&table);
      health.OnPhotonInstantiate({});
      loot.OnPhotonInstantiate({});
      // The hit names this client's hero and comes before onDie, so he has already struck the mob
      // when its death is announced.
      health.Damage(1, -1, players[i].hero, engine::Vector3(0), false, true, nullptr);
      health.onDie.Emit(&health, engine::Vector3(0));
    });
  };
  kill(0, mobs::MobType::common);
  kill(0, mobs::MobType::common);
  kill(1, mobs::MobType::elite);
  EXPECT_EQ(Values(*players[0].data), (std::vector<int>{2, 0}));
  EXPECT_EQ(Values(*players[1].data), (std::vector<int>{0, 1}));
  // In passes on what ListedQuests returns, so each list is read in its owner's context.
  EXPECT_EQ(world.In(0, ListedQuests), (Listed{{0, 0}}));
  EXPECT_EQ(world.In(1, ListedQuests), (Listed{{1, 0}}));
  world.RunFor(1.1);
  // Two kills within one delay make one save here, counted apart from the other client's.
  EXPECT_EQ(players[0].client->saves, 1);
  EXPECT_EQ(players[1].client->saves, 1);
  // Destroys each client inside its own context; left to the array's destructor, they would go at
  // the end of the test outside both.
  for (int i = 0; i < 2; ++i) world.In(i, [&] { players[i].client.reset(); });
}

}  // namespace
