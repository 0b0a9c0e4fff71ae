/*
 * Checks the timed mode from its shipped data to its clock, payouts and scene pools. Most tests
 * publish a heroic challenge's start on the global event bus, from which the controller builds a
 * run of its own: map, waves, elites, pool sizes and reward table. The clock does not start with
 * the run but when the girl's panel closes; kills can then add time, and the hero's death holds
 * it. The fixture supplies an own hero, a foreign hero and a mob, and counts the events the
 * controller publishes in return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/Pool.h"
#include "src/core/pools/PoolsManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/hud/DamageUI.h"
#include "src/mobs/GeneratedSpawnLists.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/ui/JihnInteractEvents.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "tests/support/MobTemplateNames.h"
#include "tests/support/TestWorld.h"

namespace {

using modes::TimeModeController;

// Order and duplicates are kept, so the result's size can be compared with what the data's
// look-ups return.
std::vector<std::string> Strings(const engine::Json& list) {
  std::vector<std::string> out;
  for (const engine::Json& item : list) out.push_back(item.get<std::string>());
  return out;
}

// The shipped asset has the two maps the level scenes are built for, waves and elites of existing
// mob templates, and the names the served heroic challenge asks for.
TEST(TimeModeShippedData, MatchesTheMapScenesTheMobTemplatesAndTheServedEvent) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  const modes::TimeModeData& data = modes::TimeModeData::Get();
  ASSERT_EQ(data.levelsData.size(), 2u);
  // Map numbers count from 0 but scene names and keys from 1: map 0 is "TimeModeMap1" with the key
  // "tkTimeModeMap1".
  for (int i = 0; i < 2; ++i) {
    const modes::TimeModeLevelData& level = data.levelsData[static_cast<std::size_t>(i)];
    EXPECT_EQ(level.mapNumber, i);
    EXPECT_EQ(level.sceneName, "TimeModeMap" + std::to_string(i + 1));
    EXPECT_EQ(level.levelNameTranslateKey, "tkTimeModeMap" + std::to_string(i + 1));
    // A result equal to the key is taken as a missing translation.
    EXPECT_NE(engine::Localization::Translate(level.levelNameTranslateKey), level.levelNameTranslateKey);
  }
  EXPECT_NE(engine::Localization::Translate(data.nameTk), data.nameTk);

  const std::vector<std::string> templates = testing_support::MobTemplateNames();
  const auto known = [&](const std::string& name) {
    return std::find(templates.begin(), templates.end(), name) != templates.end();
  };
  for (const modes::TimeModeMobsList& wave : data.mobsWaves) {
    EXPECT_TRUE(known(wave.wave.prefab)) << wave.waveName;
    // An entry without waves would skip the loops below and pass with none of its packs checked.
    ASSERT_FALSE(wave.wave.waves.empty()) << wave.waveName;
    for (const auto& w : wave.wave.waves) {
      for (const auto& group : w.group) {
        for (const auto& pack : group.pack) EXPECT_TRUE(known(pack.prefab)) << wave.waveName << " " << pack.prefab;
      }
    }
  }
  for (const modes::TimeModeElite& elite : data.elitesLists) EXPECT_TRUE(known(elite.mob)) << elite.eliteName;

  const engine::Json served = engine::DataAssets::LoadJson("server/eventsConfig.json");
  int heroic = 0;
  for (const engine::Json& entry : served) {
    // The default makes an entry without a type count as another event instead of failing the
    // look-up.
    if (entry.value("eventType", "") != "heroic_challenge") continue;
    ++heroic;
    const std::vector<std::string> waves = Strings(entry["mobsWavesNames"]);
    const std::vector<std::string> elites = Strings(entry["elitesNames"]);
    // Comparing sizes reveals a served name that yields no entry, since the list would come out
    // shorter than the names.
    EXPECT_EQ(data.GetMobsList(waves).size(), waves.size());
    EXPECT_EQ(data.GetElitesList(elites).size(), elites.size());
  }
  // Without this the test would pass when the config has no heroic challenge at all.
  EXPECT_GT(heroic, 0);
}

// A controller in time mode with an own hero in the run, and the heroic challenge's start.
class TimeMode : public ::testing::Test {
 protected:
  // The hero is complete and handed to the GameManager before the controller exists. The closing
  // step lets the new objects run once before a test acts on them.
  void SetUp() override {
    engine::GameObject& go = engine::GameObject::Create("Hero");
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
    go.AddComponent<player::PlayerPerks>();
    heroHealth = &go.AddComponent<player::PlayerHealth>();
    hero = &go;
    engine::GameObject::Create("GameManager").AddComponent<run::GameManager>().SetPlayer(go);
    // Never passed to SetPlayer, so kills by it count as another player's.
    other = &engine::GameObject::Create("OtherHero");
    mob = &engine::GameObject::Create("Mob");
    mob->transform().set_position(engine::Vector3(4, 0, 2));
    controller = &engine::GameObject::Create("TimeMode").AddComponent<TimeModeController>();
    // The handlers are bound to the controller but write to the fixture, which lets tests read
    // payouts in order and count the rest.
    Bus().GetEvent<modes::OnPointsGotEvent>().Subscribe(
        modes::OnPointsGotEvent::Handler::Bind(controller, [this](const int& points) { paid.push_back(points); }));
    Bus().GetEvent<modes::OnTimeOverEvent>().Subscribe(modes::OnTimeOverEvent::Handler::Bind(controller, [this] { ++timeOvers; }));
    Bus().GetEvent<modes::OnGameEventMobKilledEvent>().Subscribe(
        modes::OnGameEventMobKilledEvent::Handler::Bind(controller, [this] { ++killed; }));
    world.Step();
  }
  void TearDown() override { run::GameModeController::SetAdventureMode(); }

  static core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

  // Each call makes a new event, so a test can alter its copy freely. The chance of 1.0 makes each
  // common kill add its 10 s, which keeps the time tests free of luck. In mobsAndTokens the first
  // number is the kills needed and the second the points paid.
  static std::shared_ptr<eventmodes::HeroicChallengeGameEventData> Heroic() {
    auto event = std::make_shared<eventmodes::HeroicChallengeGameEventData>();
    event->eventType = events::GameEventType::heroic_challenge;
    event->eventName = "tkHeroicChallenge";
    event->mobsWavesNames = {"World0Mobs", "World1Mobs"};
    event->elitesNames = {"SkeletonEliteMob", "WaspEliteMob"};
    event->canSpawnElites = true;
    event->difficult = 1.5f;
    event->timeFromMobs = 10;
    event->timeFromMobsChance = 1.0f;
    event->startLevelTime = 120;
    event->mobsAndTokens = {{10, 5}, {15, 8}};
    return event;
  }
  void Start(const std::shared_ptr<eventmodes::HeroicChallengeGameEventData>& event) {
    Bus().GetEvent<events::OnStartPlayEventSuccesEvent>().Publish(event);
  }
  // The argument tells the panels apart: -1 is the girl's, while 0 stands for a jinn's in the
  // clock test.
  void GirlPanelCloses() { Bus().GetEvent<ui::OnJihnInteractEndEvent>().Publish(-1); }
  // A false common marks the mob as an elite, which adds a fixed time without a chance roll.
  void Kill(engine::GameObject* killer, bool common) {
    Bus().GetEvent<player::OnMobKillEvent>().Publish(player::MobKillEventArgs{killer, mob, common});
  }
  // Minutes first, then seconds: 120 s reads as {2, 0}.
  std::pair<int, int> Time() const { return controller->GetTime(); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* hero = nullptr;
  player::PlayerHealth* heroHealth = nullptr;
  engine::GameObject* other = nullptr;
  engine::GameObject* mob = nullptr;
  TimeModeController* controller = nullptr;
  std::vector<int> paid;
  int timeOvers = 0;
  int killed = 0;
};

// The start copies the event's settings, converts the named waves for the spawn areas, takes the
// named elites and sizes the pools for both.
TEST_F(TimeMode, TheStartBuildsTheRunsWavesElitesAndPoolSizes) {
  Start(Heroic());
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::time);
  EXPECT_FLOAT_EQ(controller->difficult(), 1.5f);
  EXPECT_EQ(controller->startLevelTime(), 120);
  ASSERT_NE(controller->currentEvent(), nullptr);
  // The run has an event of its own with the type time_mode; the heroic challenge that was
  // published does not become the current event itself.
  EXPECT_EQ(controller->currentEvent()->eventType, events::GameEventType::time_mode);
  EXPECT_EQ(controller->levelNumber(), controller->currentEvent()->mapNumber);

  ASSERT_EQ(controller->mobsSpawnList().size(), 1u);
  const core::MobsSpawnList& list = controller->mobsSpawnList().front();
  // With a single list the random choice can only be this one. Comparing addresses also shows that
  // the controller's own list is returned and not a copy.
  EXPECT_EQ(controller->GetRandomMobsWave(), &list);
  // Spawn areas look the waves up by this name, so the registered list must be as long as the
  // controller's.
  EXPECT_EQ(mobs::GeneratedSpawnLists::Find(TimeModeController::kMobsListName)->mobs.size(), list.mobs.size());
  const modes::TimeModeData& data = controller->timeModeData();
  // Conversion keeps the order, so source and converted entries can be compared index by index.
  const std::vector<dungeon::MobsDataExpedition> source = data.GetMobsList({"World0Mobs", "World1Mobs"});
  ASSERT_EQ(list.mobs.size(), source.size());
  std::vector<std::pair<std::string, int>> expected;
  // Adds up the mobs by name; the first appearance fixes the row's place. The final comparison is
  // of vectors, so the controller's sizes must match in order as well as in count.
  const auto add = [&](const std::string& name, int count) {
    auto row = std::find_if(expected.begin(), expected.end(), [&](const auto& r) { return r.first == name; });
    if (row == expected.end()) expected.emplace_back(name, count); else row->second += count;
  };
  for (std::size_t i = 0; i < source.size(); ++i) {
    const core::MobSpawnData& converted = list.mobs[i];
    EXPECT_TRUE(converted.canSpawn);
    EXPECT_EQ(converted.mobPrefab, source[i].prefab);
    // Only the presence of a config is compared, not its contents.
    EXPECT_EQ(converted.config.has_value(), source[i].config.ConvertToMobSpawnConfig().has_value());
    // The wave is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(converted.wave.has_value());
    ASSERT_EQ(converted.wave->mobsWaves.size(), source[i].waves.size());
    for (std::size_t w = 0; w < source[i].waves.size(); ++w) {
      const auto& groups = source[i].waves[w].group;
      const auto& packs = converted.wave->mobsWaves[w].packsGroup;
      ASSERT_EQ(packs.size(), groups.size());
      for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_FLOAT_EQ(packs[g].spawnTime, groups[g].spawnTime);
        ASSERT_EQ(packs[g].pack.size(), groups[g].pack.size());
        for (std::size_t p = 0; p < groups[g].pack.size(); ++p) {
          EXPECT_EQ(packs[g].pack[p].prefab, groups[g].pack[p].prefab);
          EXPECT_EQ(packs[g].pack[p].count, groups[g].pack[p].count);
          EXPECT_EQ(packs[g].pack[p].level, 1);
          add(groups[g].pack[p].prefab, groups[g].pack[p].count);
        }
      }
    }
  }
  ASSERT_EQ(controller->elites().size(), 2u);
  EXPECT_EQ(controller->elites()[0].eliteName, "SkeletonEliteMob");
  EXPECT_EQ(controller->elites()[1].eliteName, "WaspEliteMob");
  // Elites come after all the wave mobs and count one each. An elite whose mob is already in a
  // wave raises that row instead of adding a new one.
  for (const modes::TimeModeElite& elite : controller->elites()) add(elite.mob, 1);
  EXPECT_EQ(controller->mobsPoolSizes(), expected);

  auto noElites = Heroic();
  // The elites' names are still in the event, so the empty list comes from this flag alone; the
  // random choice then has nothing to pick and gives null.
  noElites->canSpawnElites = false;
  Start(noElites);
  EXPECT_TRUE(controller->elites().empty());
  EXPECT_EQ(controller->GetRandomElite(), nullptr);
}

// The run's scene is made with pools of the sizes the run's waves and elites need.
TEST_F(TimeMode, TheRunsSceneMakesItsPoolsWithTheRunsSizes) {
  Start(Heroic());
  const std::vector<std::pair<std::string, int>> sizes = controller->mobsPoolSizes();
  ASSERT_FALSE(sizes.empty());
  // Gives each pooled name an empty template, so the pools can be made without the real mobs.
  for (const auto& row : sizes) engine::TemplateRegistry::Get().Register(row.first, [](engine::GameObject&) {});
  // The scene's builder does nothing, so pools found after the load cannot have come from it.
  engine::SceneManager::Get().AddToBuild(TimeModeController::kSceneName, [](engine::Scene&) {});
  engine::SceneManager::Get().LoadScene(TimeModeController::kSceneName);
  for (const auto& [name, count] : sizes) {
    const core::Pool* pool = core::PoolsManager::Get().Item(name);
    ASSERT_NE(pool, nullptr) << name;
    EXPECT_EQ(pool->size, count) << name;
  }
}

// Only a heroic challenge's start builds a run.
TEST_F(TimeMode, AStartOfAnotherEventTypeIsIgnored) {
  // The object keeps its class and full settings; only the type differs, so the type alone
  // decides.
  auto lastStand = Heroic();
  lastStand->eventType = events::GameEventType::last_stand;
  Start(lastStand);
  EXPECT_EQ(controller->currentEvent(), nullptr);
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::adventure);
  Start(nullptr);
  EXPECT_EQ(controller->currentEvent(), nullptr);
}

// Two maps alternate from run to run; a single map is played again.
TEST_F(TimeMode, ConsecutiveRunsAlternateTwoMapsAndRepeatASingleOne) {
  std::vector<std::string> played;
  // The first map is left open. What counts is that each run differs from the one before and that
  // the static last map name follows along.
  for (int run = 0; run < 4; ++run) {
    Start(Heroic());
    played.push_back(controller->GetMapLocKey());
    EXPECT_EQ(eventmodes::HeroicChallengeGameEventData::GetLastMapName(), played.back());
    // Cuts the key's prefix to keep the number: "tkTimeModeMap2" gives "2" and so the scene
    // "TimeModeMap2".
    EXPECT_EQ(controller->GetTimeModeLevelName(), "TimeModeMap" + played.back().substr(std::string("tkTimeModeMap").size()));
  }
  for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "run " << i;
  EXPECT_EQ(controller->GetMapName(), engine::Localization::Translate(played.back()));

  // Works on a copy cut to one level and hands it back, so the shipped asset itself stays as it
  // is.
  modes::TimeModeData one = controller->timeModeData();
  one.levelsData.resize(1);
  controller->SetTimeModeData(one);
  for (int run = 0; run < 2; ++run) {
    Start(Heroic());
    EXPECT_EQ(controller->GetMapLocKey(), "tkTimeModeMap1");
    EXPECT_EQ(controller->levelNumber(), 0);
  }
}

// Points come from the run's table, scaled by the golden ticket; the index stops at the asset's
// last row and the look-ups clamp it to the run's table.
TEST_F(TimeMode, KillsPayTheRowsPointsInTurn) {
  struct Case {
    const char* name;
    std::vector<events::PointsForMobs> table;
    std::size_t assetRows;
    bool golden;
    int kills;
    std::vector<int> paid;
  };
  // In the first case 10 kills pay 5, the next 15 pay 8, and the last row repeats for 15 more, 40
  // in all. The golden ticket turns 5 and 8 into 7 and 12, which fits a factor of 1.5 with the
  // fraction dropped. A table of one row pays 3 at kills 4, 8 and 12. With one asset row the index
  // stays at 0, so six kills pay the first row three times and {5, 9} is not reached.
  const Case cases[] = {
      {"two rows, common ticket", {{10, 5}, {15, 8}}, 3, false, 40, {5, 8, 8}},
      {"two rows, golden ticket", {{10, 5}, {15, 8}}, 3, true, 40, {7, 12, 12}},
      {"one row", {{4, 3}}, 3, false, 12, {3, 3, 3}},
      {"the asset's one row holds the index", {{2, 1}, {5, 9}}, 1, false, 6, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto event = Heroic();
    event->mobsAndTokens = c.table;
    event->isGolenTicketChoose = c.golden;
    events::GameEventsManager::Get().SetCurrentEvent(event);
    // Taken from the asset again for each case, so rows cut for one case do not carry over to the
    // next.
    modes::TimeModeData data = modes::TimeModeData::Get();
    data.rewards.resize(c.assetRows);
    controller->SetTimeModeData(data);
    Start(event);
    // The controller lives through all cases, so the index and count are reset, and the fixture's
    // records cleared, before kills are counted.
    controller->ResetRewards();
    paid.clear();
    killed = 0;
    for (int i = 0; i < c.kills; ++i) controller->AddKilledMob();
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(killed, c.kills);
    // The bound comes from the asset's rows and not the event's table, which may be longer or
    // shorter.
    EXPECT_LE(controller->rewardNumber(), static_cast<int>(c.assetRows) - 1);
  }
}

// A new hero starts the payout count again.
TEST_F(TimeMode, AHeroCreationResetsTheKillCount) {
  Start(Heroic());
  // Ten kills pay the first row and restart the count, which leaves 2 kills and row 1.
  for (int i = 0; i < 12; ++i) controller->AddKilledMob();
  ASSERT_EQ(controller->GetMobsKilled(), 2);
  ASSERT_EQ(controller->rewardNumber(), 1);
  core::PlayerCreateEventArgs args(hero, true);
  // The arguments are a local passed by address, valid here because Publish calls its handlers
  // before it returns.
  Bus().GetEvent<core::PlayerCreateEvent>().Publish(&args);
  EXPECT_EQ(controller->GetMobsKilled(), 0);
  EXPECT_EQ(controller->rewardNumber(), 0);
}

// The girl's panel sets the full start time; a start time of 0 is over at the first step.
TEST_F(TimeMode, TheGirlsPanelStartsTheClockAndAJinnsLeavesIt) {
  // With no time to run, a started clock ends at once, so a wrong start by the jinn's panel would
  // show as a time-over.
  auto event = Heroic();
  event->startLevelTime = 0;
  Start(event);
  Bus().GetEvent<ui::OnJihnInteractEndEvent>().Publish(0);
  world.RunFor(2);
  EXPECT_EQ(timeOvers, 0) << "a jinn's panel started the clock";
  GirlPanelCloses();
  // No world step lies between the close and this check, so the end is reported while the close is
  // still being handled.
  EXPECT_EQ(timeOvers, 1);
  EXPECT_FALSE(controller->isTimerRunning());

  Start(Heroic());
  GirlPanelCloses();
  EXPECT_EQ(Time(), std::make_pair(2, 0));
  // Slightly more than a second, so that rounding in the steps cannot leave the tick just short.
  world.RunFor(1.02);
  EXPECT_EQ(Time(), std::make_pair(1, 59));
  // The clock is still running here. If the old timer went on beside the new one, the next second
  // would take off two and read 1:58.
  GirlPanelCloses();
  EXPECT_EQ(Time(), std::make_pair(2, 0)) << "each close sets the full time again";
  world.RunFor(1.02);
  EXPECT_EQ(Time(), std::make_pair(1, 59)) << "two timers ran";
}

// Kills by the own hero add time; an elite always 40 s, a common mob on its chance.
TEST_F(TimeMode, OwnKillsAddTimeAndShowTheTip) {
  Start(Heroic());
  struct Case {
    const char* name;
    std::pair<int, int> before;
    bool common;
    engine::GameObject* killer;
    bool timeMode;
    std::pair<int, int> after;
  };
  // An elite at 0:55 makes 95 s, which carries over to 1:35. The three refused cases use an elite
  // too, since its 40 s do not depend on a chance and a wrongly counted kill would be certain to
  // show.
  const Case cases[] = {
      {"common kill +10 s", {0, 5}, true, hero, true, {0, 15}},
      {"elite kill +40 s", {0, 55}, false, hero, true, {1, 35}},
      {"another hero's kill", {0, 55}, false, other, true, {0, 55}},
      {"no killer", {0, 55}, false, nullptr, true, {0, 55}},
      {"outside time mode", {0, 55}, false, hero, false, {0, 55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.timeMode) run::GameModeController::SetTimeMode(); else run::GameModeController::SetAdventureMode();
    // Set anew for each case, so time added by one kill does not build up into the next.
    controller->SetTime(c.before.first, c.before.second);
    Kill(c.killer, c.common);
    EXPECT_EQ(Time(), c.after);
  }
  std::vector<std::string> tips;
  // Hidden tips are skipped, so the list holds just those of the two counted kills. It is sorted
  // because the order in which objects are found is not part of the check.
  for (const hud::DamageUI* tip : engine::FindObjectsOfType<hud::DamageUI>()) {
    if (tip->isShowing()) tips.push_back(tip->text());
  }
  std::sort(tips.begin(), tips.end());
  EXPECT_EQ(tips, (std::vector<std::string>{"+10", "+40"}));

  // The last case left adventure mode on, in which kills add nothing whatever the chance is.
  run::GameModeController::SetTimeMode();
  auto never = Heroic();
  never->timeFromMobsChance = 0.0f;
  Start(never);
  controller->SetTime(0, 5);
  // Repeated because a single kill could fail to add time by luck even if the chance were above 0.
  for (int i = 0; i < 20; ++i) Kill(hero, true);
  EXPECT_EQ(Time(), std::make_pair(0, 5)) << "a chance of 0 added time";
}

// The clock stands while the hero is dead; the continue sets it to the continue's time.
TEST_F(TimeMode, TheClockStandsWhileTheHeroIsDeadAndTheContinueSetsIt) {
  Start(Heroic());
  GirlPanelCloses();
  world.RunFor(3.02);
  EXPECT_EQ(Time(), std::make_pair(1, 57));
  // Both marks are set, and five seconds pass without a tick. Once they are cleared the same clock
  // goes on from 1:57, with no new panel close.
  heroHealth->SetPauseMarks(true, true);
  world.RunFor(5);
  EXPECT_EQ(Time(), std::make_pair(1, 57));
  heroHealth->SetPauseMarks(false, false);
  world.RunFor(1);
  EXPECT_EQ(Time(), std::make_pair(1, 56));

  controller->SetTime(0, 2);
  // Runs past the end, so a time-over reported again on later steps would raise the count above 1.
  world.RunFor(2.5);
  EXPECT_EQ(timeOvers, 1);
  // Sets 90 s on a clock that has already ended, and the clock then runs again without the girl's
  // panel.
  Bus().GetEvent<modes::OnAddTimeEvent>().Publish();
  EXPECT_EQ(Time(), std::make_pair(1, 30)) << "the continue's 90 s";
  world.RunFor(1);
  EXPECT_EQ(Time(), std::make_pair(1, 29));
}

// The older entry: an event sets the map, waves and elites; none falls back to adventure mode.
TEST_F(TimeMode, TheOlderEntrysEventAndItsAbsence) {
  int adventure = 0;
  int timeButton = 0;
  Bus().GetEvent<ui::OnAdventureButtonClickEvent>().Subscribe(
      ui::OnAdventureButtonClickEvent::Handler::Bind(controller, [&adventure] { ++adventure; }));
  Bus().GetEvent<ui::OnTimeModeButtonClickEvent>().Subscribe(
      ui::OnTimeModeButtonClickEvent::Handler::Bind(controller, [&timeButton] { ++timeButton; }));
  // Entered by hand, so that the fallback to adventure mode at the end is a visible change.
  run::GameModeController::SetTimeMode();
  auto event = std::make_shared<events::TimeModeEventData>();
  // Used as an index into levelsData, so 1 is the second level, "TimeModeMap2".
  event->mapNumber = 1;
  event->eventName = "tkTimeModeMap2";
  event->mobsWavesNames = {"World2Mobs"};
  event->elitesNames = {"LizardmanEliteMob"};
  // The first event only fills in the run. The button's event follows when a further one is set
  // while an event is already held, even if it is the same object, as the second call shows.
  controller->SetCurrentEvent(event);
  EXPECT_EQ(timeButton, 0) << "no previous event";
  EXPECT_EQ(controller->levelNumber(), 1);
  EXPECT_EQ(controller->GetTimeModeLevelName(), "TimeModeMap2");
  EXPECT_EQ(controller->GetLoadingScreenImage(), controller->timeModeData().levelsData[1].loadingScreen);
  ASSERT_EQ(controller->elites().size(), 1u);
  EXPECT_EQ(controller->mobsSpawnList().front().mobs.size(), 1u);
  controller->SetCurrentEvent(event);
  EXPECT_EQ(timeButton, 1);
  // Null clears the event, publishes the adventure button's click once and leaves time mode.
  controller->SetCurrentEvent(nullptr);
  EXPECT_FALSE(controller->IsEventActive());
  EXPECT_EQ(adventure, 1);
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::adventure);
}

}  // namespace
