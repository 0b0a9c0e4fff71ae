/*
 * Plays survival levels offline from the first countdown to a win or defeat, and checks the mode's
 * shipped wave file. SurvivalLevel::Build turns a small Level description into a running level: it
 * edits a copy of the mode's asset, hands it to SurvivalModeController with an event, then creates
 * the hero, the spawner, the level controller and the panels. Tests drive the level by publishing
 * global events, placing mobs and running the world, and compare what the fixture recorded.
 * SurvivalRoad goes through the menu and run scenes instead, and the SurvivalModeWaveFile tests
 * read the shipped data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/account/Energy.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/events/GameEvent.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/survival/SurvivalModeDamagePoint.h"
#include "src/modes/survival/SurvivalModeDifficultPanel.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/modes/survival/SurvivalModeExtraLifePanel.h"
#include "src/modes/survival/SurvivalModeLevelController.h"
#include "src/modes/survival/SurvivalModeLevelHealth.h"
#include "src/modes/survival/SurvivalModeMobsSpawner.h"
#include "src/modes/survival/SurvivalModeNewWavePanel.h"
#include "src/modes/survival/SurvivalModeWaveTimer.h"
#include "src/modes/survival/SurvivalModeWaves.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartController.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "src/shop/Crystals.h"
#include "src/ui/JihnInteractEvents.h"
#include "src/ui/PlayButtonEvents.h"
#include "src/ui/widgets/BannerSlide.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/MobTemplateNames.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using modes::SurvivalModeController;
using modes::SurvivalModeLevelController;
using modes::SurvivalModeMobsSpawner;

constexpr const char* kMob = "SurvivalTestMob";
constexpr const char* kElite = "SurvivalTestElite";
constexpr const char* kMiniboss = "SurvivalTestMiniboss";
constexpr const char* kArena = "SurvivalTestArena";
constexpr float kLineZ = 15.0f;

// A named wave of one pack of count mobs of a template.
modes::TimeModeMobsList Wave(const std::string& name, int count, const char* mob = kMob) {
  modes::TimeModeMobsList wave;
  wave.waveName = name;
  wave.wave.prefab = mob;
  dungeon::MobGroupExpedition pack;
  pack.pack.push_back({0.5f, mob, count, {}});
  wave.wave.waves.push_back({{pack}});
  return wave;
}

// The tests fill this by position, as in {{1}, {3}, {}, 20, false}, so a new field belongs at the
// end. counts and delays may differ in length; the level then plays the shorter.
struct Level {
  std::vector<int> counts;  // mobs of each named wave
  std::vector<int> delays;  // the event's entries: countdown seconds of each wave
  // Indexes from 0, unlike the wave numbers in events: 1 means the second wave.
  std::vector<int> eliteWaves;
  int levelHealth = 20;
  bool withEvent = true;  // false: the wave file could not be read
};

// An offline survival level with its hero, controller, spawner, damage point, health bar and
// extra-life offer, whose waves and level health are the case's; the waves start once the girl's
// perk panel closes.
class SurvivalLevel : public ::testing::Test {
 protected:
  // Makes the whole level in an order that matters: the store, game mode and offline room first,
  // then templates and data, then the controller, and only then the hero and the objects that work
  // with it. The waves do not start here; a test calls GirlDone for that.
  void Build(const Level& level) {
    // The 30 crystals are exactly what the extra life costs, so buying it leaves 0.
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"Crystals", 30}});
    run::GameModeController::SetSurvivalMode();
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("SurvivalMode");
    engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
    templates.Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<player::PlayerHealth>();
    });
    // The three kinds differ only in their type, which decides what a mob costs at the line. Each
    // has 10 health.
    for (const auto& [name, type] : {std::pair{kMob, mobs::MobType::common}, std::pair{kElite, mobs::MobType::elite},
                                     std::pair{kMiniboss, mobs::MobType::miniboss}}) {
      templates.Register(name, [type](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 10;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>().SetType(type);
        go.AddComponent<player::MobHealth>();
      });
    }
    dungeon::LevelJinns::RegisterTemplate();
    engine::SceneManager::Get().AddToBuild(kArena, [](engine::Scene&) {});

    // A copy, so the shared asset stays as it is. What is not overwritten below, such as the wave
    // after which the jinn comes, keeps the asset's value.
    modes::SurvivalModeData data = modes::SurvivalModeData::Get();
    data.levelHealth = level.levelHealth;
    data.mobsWaves.clear();
    for (std::size_t i = 0; i < level.counts.size(); ++i) data.mobsWaves.push_back(Wave("W" + std::to_string(i), level.counts[i]));
    data.elitesList = {{"E1", kElite, {}}, {"E2", kElite, {}}};
    auto event = std::make_shared<events::SurvivalModeEventData>();
    event->sceneName = kArena;
    // Entries find their waves by name, so the "W" numbering must match the one used for mobsWaves
    // above.
    for (std::size_t i = 0; i < level.delays.size(); ++i) event->mobsWaves.push_back({"W" + std::to_string(i), 1, level.delays[i]});
    event->elitesNames = {"E1", "E2"};
    event->eliteWaves = level.eliteWaves;
    survival = &engine::GameObject::Create("Survival").AddComponent<SurvivalModeController>();
    survival->SetSurvivalModeData(data);
    // A null event stands for a wave file that could not be read.
    survival->SetCurrentEvent(level.withEvent ? event : nullptr);

    hero = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "hero");
    world.RunFor(1.5);
    engine::GameObject& point = engine::GameObject::Create("DamagePoint");
    point.transform().set_position(engine::Vector3(0, 0, kLineZ));
    point.AddComponent<modes::SurvivalModeDamagePoint>();
    spawner = &engine::GameObject::Create("Spawner").AddComponent<SurvivalModeMobsSpawner>();
    levelController = &engine::GameObject::Create("Level").AddComponent<SurvivalModeLevelController>();
    healthBar = &testing_support::InstantiatePanel<modes::SurvivalModeLevelHealth>("SurvivalModeLevelHealth");
    timer = &testing_support::InstantiatePanel<modes::SurvivalModeWaveTimer>("SurvivalModeWaveTimer");
    extraLife = &testing_support::InstantiatePanel<modes::SurvivalModeExtraLifePanel>("SurvivalModeExtraLifePanel");
    // Subscribed before the step below, so what the level publishes in its first frame is recorded
    // too.
    subs.Add<modes::SurvivalModeWaveTimerUpdateEvent>(this, &SurvivalLevel::OnTimer);
    subs.Add<modes::SurvivalModeSpawnWaveEvent>(this, &SurvivalLevel::OnWave);
    subs.Add<modes::SurvivalModeWinEvent>(this, &SurvivalLevel::OnWin);
    subs.Add<modes::OnSurvivalModeLevelHealthOverEvent>(this, &SurvivalLevel::OnHealthOver);
    world.Step();
  }
  void OnTimer(const int& seconds) { timerValues.push_back(seconds); }
  void OnWave(const int& wave) { waves.push_back(wave); }
  void OnWin() { ++wins; }
  void OnHealthOver() { ++healthOvers; }

  // The girl and the jinn share this event and are told apart by the id: -1 is the girl, kJinnId
  // the jinn.
  void GirlDone() { core::GlobalEventManager::Get().GetEvent<ui::OnJihnInteractEndEvent>().Publish(-1); }
  std::vector<player::MobHealth*> Living() { return mobs::RoomMobsManager::Get().GetNotDeadMobsHealths(); }
  // Runs until wave n (1-based) has spawned all its mobs.
  bool Spawned(int wave) {
    // The announced wave alone is not enough, as its mobs may still be coming: none may be left to
    // spawn and at least one must stand. If a later wave has already been announced, this can no
    // longer come true and the call gives false after 120 s.
    return world.RunUntil([&] { return !waves.empty() && waves.back() == wave && spawner->mobsCountInWave() == 0 && !Living().empty(); },
                          120.0);
  }
  void KillAll() {
    // Living returns a list of its own, so mobs that leave the manager as they die do not disturb
    // the loop.
    for (player::MobHealth* mob : Living()) mob->KillMob(engine::Vector3(0));
  }
  // Puts a mob on the field directly, without any wave or countdown, so line tests can choose its
  // kind and its distance.
  player::MobHealth& Make(const char* templateName, float z) {
    engine::GameObject* mob = spawner->SpawnMob(templateName, std::nullopt, engine::Vector3(0, 0, z), engine::Quaternion(1, 0, 0, 0), 1);
    return *mob->GetComponent<player::MobHealth>();
  }

  testing_support::TestWorld world;
  // Declared after world, so the client's context is left before the world is destroyed.
  engine::ContextScope scope{world.client(0)};
  SurvivalModeController* survival = nullptr;
  SurvivalModeMobsSpawner* spawner = nullptr;
  SurvivalModeLevelController* levelController = nullptr;
  modes::SurvivalModeLevelHealth* healthBar = nullptr;
  modes::SurvivalModeWaveTimer* timer = nullptr;
  modes::SurvivalModeExtraLifePanel* extraLife = nullptr;
  engine::GameObject* hero = nullptr;
  std::vector<int> timerValues;
  std::vector<int> waves;
  int wins = 0;
  int healthOvers = 0;
  // Declared last and so destroyed first, while the context is still current and the vectors the
  // handlers write to still exist.
  core::Subscriptions subs;
};

struct CountdownCase {
  int secondDelay;
  // The first three countdown values published after wave 1 was cleared.
  std::vector<int> afterClear;
};
class SurvivalCountdown : public SurvivalLevel, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(SurvivalCountdown, NothingSpawnsBeforeTheGirlAndAClearFieldCutsALongCountdownToTenSeconds) {
  Build({{1, 1}, {2, GetParam().secondDelay}});
  // The first wave's countdown is only 1 s, so five quiet seconds show that it has not begun.
  world.RunFor(5.0);
  EXPECT_TRUE(waves.empty()) << "the waves wait for the girl's perks";
  EXPECT_TRUE(timerValues.empty());
  GirlDone();
  ASSERT_TRUE(Spawned(1));
  // Drops the first wave's countdown, so the list begins with the second's.
  timerValues.clear();
  KillAll();
  // Values come a second apart, the first at once, so 2.5 s bring three of them.
  world.RunFor(2.5);
  ASSERT_GE(timerValues.size(), 3u);
  EXPECT_EQ(std::vector<int>(timerValues.begin(), timerValues.begin() + 3), GetParam().afterClear);
}

// The full delay is published first and the cut follows: 30, then 10, 9. A delay of 8 is already
// below ten and is not raised to it: 8, 7, 6.
INSTANTIATE_TEST_SUITE_P(Delays, SurvivalCountdown,
                         ::testing::Values(CountdownCase{30, {30, 10, 9}}, CountdownCase{8, {8, 7, 6}}));

TEST_F(SurvivalLevel, TheWaveTimerReadsMinutesAndSecondsAndEmptiesWhenNoWaveFollows) {
  // GirlDone is not called, so no real countdown writes over the text under test.
  Build({{1}, {3}});
  struct Case {
    int seconds;
    std::string value;
  };
  // 75 s split into 1 minute and 15 seconds; below a minute the minutes part is left out
  // altogether. The expected text is built from the same translation, so it holds in any language.
  for (const Case& c : {Case{75, "<size=28>1</size>m<size=28>15</size>s"}, Case{59, "<size=28>59</size>s"}}) {
    core::GlobalEventManager::Get().GetEvent<modes::SurvivalModeWaveTimerUpdateEvent>().Publish(c.seconds);
    std::string expected = engine::Localization::Translate("tkNextWaveIn");
    engine::Localization::ReplaceAll(expected, "[N]", c.value);
    EXPECT_EQ(timer->timer()->text(), expected) << c.seconds;
  }
  // -1 is the value the spawner publishes when no further wave follows.
  core::GlobalEventManager::Get().GetEvent<modes::SurvivalModeWaveTimerUpdateEvent>().Publish(-1);
  EXPECT_EQ(timer->timer()->text(), "");
}

TEST_F(SurvivalLevel, TheJinnComesOnlyOnceTheFourthWaveIsClearedAndHoldsTheFifthUntilItsTalkEnds) {
  Build({{1, 1, 1, 1, 1, 1}, {2, 3, 3, 3, 3, 3}});
  GirlDone();
  for (int wave = 1; wave <= 4; ++wave) {
    ASSERT_TRUE(Spawned(wave));
    // Looked up while the wave still stands, the fourth included: the jinn comes with the
    // clearing, not with the wave.
    EXPECT_EQ(dungeon::Angel::GetJinn(SurvivalModeMobsSpawner::kJinnId), nullptr) << wave;
    KillAll();
  }
  ASSERT_TRUE(world.RunUntil([&] { return dungeon::Angel::GetJinn(SurvivalModeMobsSpawner::kJinnId) != nullptr; }, 10.0));
  EXPECT_TRUE(spawner->isJinnActive());
  // Many times the fifth wave's 3 s countdown, so only the jinn can be holding it back.
  world.RunFor(20.0);
  EXPECT_EQ(waves.back(), 4) << "the fifth wave waits for the jinn";
  // Ends the jinn's talk. Publishing the girl's -1 here would not name the jinn.
  core::GlobalEventManager::Get().GetEvent<ui::OnJihnInteractEndEvent>().Publish(SurvivalModeMobsSpawner::kJinnId);
  ASSERT_TRUE(Spawned(5));
  KillAll();
  ASSERT_TRUE(Spawned(6));
  // Still true after the talk is over, unlike isJinnActive, which tells whether the jinn is there
  // now.
  EXPECT_TRUE(spawner->isJinnSpawned());
}

TEST_F(SurvivalLevel, AFifthWaveThatComesBeforeTheFourthIsClearedBringsNoJinn) {
  Build({{1, 1, 1, 1, 1, 1}, {2, 3, 3, 3, 3, 3}});
  GirlDone();
  for (int wave = 1; wave <= 3; ++wave) {
    ASSERT_TRUE(Spawned(wave));
    KillAll();
  }
  // The fourth wave is left alive on purpose, so its successor comes by countdown alone.
  ASSERT_TRUE(Spawned(4));
  ASSERT_TRUE(Spawned(5)) << "the fourth wave still stands when the fifth's countdown ends";
  KillAll();
  // The field was cleared with the fifth wave already out, which is too late for the jinn, even
  // after ten more seconds.
  world.RunFor(10.0);
  EXPECT_FALSE(spawner->isJinnSpawned());
  EXPECT_EQ(dungeon::Angel::GetJinn(SurvivalModeMobsSpawner::kJinnId), nullptr);
}

struct LineCase {
  const char* mob;
  // A common mob costs 1 (20 to 19) and an elite 3 (20 to 17). A miniboss costs more than the 4
  // left in its case, and the health stops at 0 instead of going below.
  int healthBefore;
  int healthAfter;
  int overs;
};
class SurvivalLine : public SurvivalLevel, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SurvivalLine, MobsAtTheLineCostTheLevelHealthByKindAndAreNoKills) {
  const LineCase& c = GetParam();
  // Without GirlDone no wave comes, so the mobs made here are the only ones on the field.
  Build({{1}, {3}, {}, c.healthBefore});
  player::MobHealth& before = Make(c.mob, kLineZ - 0.5f);
  // A Ref turns false once its object is destroyed, so it can be asked after the mob is gone,
  // where a plain reference could not.
  const engine::Ref<player::MobHealth> onLine(&Make(c.mob, kLineZ));
  world.Step();
  EXPECT_FALSE(before.isDead()) << "short of the line";
  EXPECT_EQ(levelController->GetLevelHealth(), c.healthAfter) << "a mob exactly on the line has reached it";
  EXPECT_EQ(healthBar->hpText()->text(), std::to_string(c.healthAfter) + "/" + std::to_string(c.healthBefore));
  EXPECT_EQ(healthOvers, c.overs);
  EXPECT_FALSE(onLine) << "taken off this client";
  world.RunFor(0.5);
  // Mobs taken off at the line must not count as kills, or letting them through would raise the
  // score.
  EXPECT_EQ(spawner->GetMobsKilled(), 0);
  if (c.overs == 0) return;
  // Spent health stays at 0 and a further mob costs nothing more.
  Make(c.mob, kLineZ + 1);
  world.Step();
  EXPECT_EQ(levelController->health(), 0);
  EXPECT_EQ(healthOvers, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SurvivalLine,
                         ::testing::Values(LineCase{kMob, 20, 19, 0}, LineCase{kElite, 20, 17, 0},
                                           LineCase{kMiniboss, 4, 0, 1}));

TEST_F(SurvivalLevel, EliteKillsGiveHealthBackButCommonKillsAndKillsAtZeroDoNot) {
  Build({{1}, {3}, {}, 1});
  auto kill = [&](bool common) {
    // No mob dies here: the event is published by hand, with the spawner's object in the mob's
    // place, so only the common flag differs between the calls.
    core::GlobalEventManager::Get().GetEvent<player::OnMobKillEvent>().Publish({hero, &spawner->gameObject(), common});
  };
  kill(true);
  EXPECT_EQ(levelController->health(), 1);
  kill(false);
  // The elite's 1 point comes on top of the starting 1: the start is no upper limit.
  EXPECT_EQ(levelController->health(), 2);
  EXPECT_EQ(healthBar->hpText()->text(), "2/1") << "above the start it reads past it";
  Make(kMiniboss, kLineZ);
  world.Step();
  ASSERT_EQ(levelController->health(), 0);
  // Health that has run out must not come back through a kill, or the level would go on after its
  // end was announced.
  kill(false);
  EXPECT_EQ(levelController->health(), 0);
}

TEST_F(SurvivalLevel, AnExtraLifeSetsTenOfTwentyAndTheSecondRunOutLosesAtOnce) {
  Build({{1}, {3}, {}, 20});
  // Four minibosses at 5 each use up the 20 in a single step, and the run-out is still announced
  // once.
  for (int i = 0; i < 4; ++i) Make(kMiniboss, kLineZ);
  world.Step();
  ASSERT_EQ(healthOvers, 1);
  EXPECT_TRUE(hero->GetComponent<player::PlayerHealth>()->isDead()) << "the hero is held while the offer stands";
  // The offer comes only after kShowDelay; half a second is added for the frames around it.
  ASSERT_TRUE(world.RunUntil([&] { return extraLife->isShown(); }, modes::SurvivalModeExtraLifePanel::kShowDelay + 0.5));
  extraLife->OnCrystalsButtonClick();
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 0);
  EXPECT_FALSE(extraLife->isShown());
  // Half of the starting 20, which the bar shows as 10/20 and a fill of 0.5.
  EXPECT_EQ(levelController->health(), 10);
  EXPECT_EQ(healthBar->hpText()->text(), "10/20");
  EXPECT_FLOAT_EQ(healthBar->hpBar()->fillAmount(), 0.5f);
  EXPECT_FALSE(hero->GetComponent<player::PlayerHealth>()->isDead());
  // Time for a defeat still pending from the first run-out to show itself; the purchase must have
  // called it off.
  world.RunFor(5.0);
  EXPECT_FALSE(run::GameManager::Get().IsEndGame());

  // Two minibosses take the 10 that were bought. The game is over within the same step, without
  // the wait of the first run-out.
  for (int i = 0; i < 2; ++i) Make(kMiniboss, kLineZ);
  world.Step();
  EXPECT_EQ(healthOvers, 2);
  EXPECT_TRUE(run::GameManager::Get().IsEndGame()) << "no second offer, no wait";
  EXPECT_FALSE(run::GameManager::Get().IsWin());
  EXPECT_FALSE(extraLife->isShown());
}

TEST_F(SurvivalLevel, TheRunIsWonOnceAfterTheLastWaveAndUnequalListsPlayTheShorter) {
  // Three named waves against two entries: the third never comes.
  Build({{1, 2, 1}, {2, 3}, {1}});
  GirlDone();
  // From here the field must be cleared for the second wave's 3 s countdown to matter little; the
  // third name, "W2", has no entry and so never starts.
  ASSERT_TRUE(Spawned(1));
  KillAll();
  ASSERT_TRUE(Spawned(2));
  EXPECT_EQ(static_cast<int>(Living().size()), 3) << "the wave's two mobs and the elite its index brings";
  EXPECT_EQ(timerValues.back(), -1) << "no wave follows the last";
  world.RunFor(3.0);
  // The last wave being out is not enough for a win; its mobs must be gone too.
  EXPECT_EQ(wins, 0) << "mobs still stand";
  KillAll();
  ASSERT_TRUE(world.RunUntil([&] { return wins > 0; }, 2.0));
  // Five more seconds in which a second win event would be caught.
  world.RunFor(5.0);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(waves, (std::vector<int>{1, 2}));
  EXPECT_EQ(spawner->GetWavesPassed(), 2);
  // One mob of the first wave, two of the second and the elite.
  EXPECT_EQ(spawner->GetMobsKilled(), 4);
  EXPECT_TRUE(run::GameManager::Get().IsWin());
}

TEST_F(SurvivalLevel, ALevelWithoutWavesEndsAsADefeatInsteadOfStandingForEver) {
  // The event is there but has no entries, which differs from the unread file, where there is no
  // event at all.
  Build({{}, {}});
  GirlDone();
  world.RunFor(1.0);
  EXPECT_TRUE(run::GameManager::Get().IsEndGame());
  EXPECT_FALSE(run::GameManager::Get().IsWin());
  EXPECT_EQ(wins, 0);
}

TEST_F(SurvivalLevel, ANewWaveIsNumberedOnTheDifficultyPanelAndItsBannerSlidesByOnce) {
  Build({{1}, {3}});
  auto& difficulty = testing_support::InstantiatePanel<modes::SurvivalModeDifficultPanel>("SurvivalModeDifficultPanel");
  auto& banner = testing_support::InstantiatePanel<modes::SurvivalModeNewWavePanel>("SurvivalModeNewWavePanel");
  const auto waveText = [](int wave) {
    std::string text = engine::Localization::Translate("tkWaveNumber");
    engine::Localization::ReplaceAll(text, "[N]", std::to_string(wave));
    return text;
  };
  // The panel shows wave 1 before any wave has been announced.
  EXPECT_EQ(difficulty.waveText()->text(), waveText(1));
  EXPECT_EQ(difficulty.difficultText()->text(), survival->GetDifficultText());
  EXPECT_FALSE(banner.isShown());
  core::GlobalEventManager::Get().GetEvent<modes::SurvivalModeSpawnWaveEvent>().Publish(3);
  EXPECT_EQ(difficulty.waveText()->text(), waveText(3));
  // The text is set as soon as the event comes, though the banner is not yet visible.
  EXPECT_EQ(banner.waveText()->text(), waveText(3));
  // Stops 0.05 s before the banner is due; the next 0.1 s then steps just past that moment, so the
  // delay is pinned from both sides.
  world.RunFor(modes::SurvivalModeNewWavePanel::kShowDelay - 0.05);
  EXPECT_FALSE(banner.isShown());
  world.RunFor(0.1);
  EXPECT_TRUE(banner.isShown());
  world.RunFor(ui::BannerSlide::kDuration + 0.1);
  EXPECT_FALSE(banner.isShown());
}

TEST_F(SurvivalLevel, AnUnreadWaveFileEndsTheRunAsADefeatOnceTheHeroIsThere) {
  // The girl is not needed here: the run ends without any wave having been waited for.
  Build({{1}, {3}, {}, 20, false});
  world.RunFor(0.5);
  EXPECT_TRUE(run::GameManager::Get().IsEndGame());
  EXPECT_FALSE(run::GameManager::Get().IsWin());
  EXPECT_EQ(levelController->health(), 20) << "the level health still starts at the asset's";
}

// After a last stand the game mode stays survival: the menu's play button spends the mode's energy and
// brings the player into "SurvivalMode" with the wave file's arena, whose first wave follows the girl.
TEST(SurvivalRoad, ThePlayButtonInSurvivalModeStartsTheArenaOfTheWaveFile) {
  testing_support::NetFixture f;
  f.In(0, [] {
    engine::PhysicsLayers::Register();
    // Set by hand, as no stored preferences are loaded in this test; the SetInt calls below then
    // supply what the menu needs.
    engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
    backend::NetworkPrefs::SetInt("TutorialPassed", 1);
    backend::NetworkPrefs::SetInt("Energy", 40);
    backend::Energy::SetActive(true);
    engine::SceneManager& sm = engine::SceneManager::Get();
    sm.AddToBuild("MainMenu", [](engine::Scene&) {
      engine::GameObject& menu = engine::GameObject::Create("Menu");
      menu.AddComponent<backend::Energy>();
      menu.AddComponent<run::GameStartController>();
    });
    scenes::RegisterLayouts();
    scenes::RegisterRunScenes(sm);
    engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      // The hero has to survive the scene loads on the way into the arena, and so does the
      // survival controller's object below.
      engine::DontDestroyOnLoad(go);
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<player::PlayerHealth>();
      go.set_layer(engine::PhysicsLayers::Player);
      go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
    });
    engine::GameObject& holder = engine::GameObject::Create("Survival");
    engine::DontDestroyOnLoad(holder);
    holder.AddComponent<SurvivalModeController>();
    // Chosen before the menu loads, so the play button finds survival as the current mode.
    run::GameModeController::SetSurvivalMode();
    sm.LoadScene("MainMenu");
  });
  f.world.Step();
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<ui::OnPlayButtonClickEvent>().Publish(); });
  // Three things have to be true together: the mode's scene is active, the arena is loaded beside
  // it, and the hero has been created.
  const auto inArena = [&] {
    return f.In(0, [] {
      engine::SceneManager& sm = engine::SceneManager::Get();
      return sm.GetActiveScene().name == "SurvivalMode" && sm.GetSceneByName("SurvivalArena") != nullptr &&
             run::GameManager::Get().GetCurrentPlayer() != nullptr;
    });
  };
  ASSERT_TRUE(f.RunUntil(inArena, 20.0));
  std::vector<int> waves;
  f.In(0, [&] {
    // The cost is asked of the controller, so the check follows a change of the price.
    EXPECT_EQ(backend::NetworkPrefs::GetInt("Energy"), 40 - SurvivalModeController::Get()->GetEnergyCost());
    EXPECT_EQ(SurvivalModeController::Get()->GetSceneName(), "SurvivalArena");
    ASSERT_NE(SurvivalModeLevelController::Get(), nullptr);
    EXPECT_EQ(SurvivalModeLevelController::Get()->health(), SurvivalModeController::Get()->survivalModeData().levelHealth);
    core::GlobalEventManager::Get().GetEvent<modes::SurvivalModeSpawnWaveEvent>().Subscribe(
        core::EventHandler<int>::Bind(&waves, [&waves](const int& wave) { waves.push_back(wave); }));
    core::GlobalEventManager::Get().GetEvent<ui::OnJihnInteractEndEvent>().Publish(-1);
  });
  // The delay comes from the shipped file, so the time allowed below follows it, with 2 s to
  // spare.
  const int firstDelay = f.In(0, [] { return SurvivalModeController::Get()->GetWaveSpawnDelay(0); });
  ASSERT_TRUE(f.RunUntil([&] { return !waves.empty(); }, firstDelay + 2.0));
  EXPECT_EQ(waves.front(), 1);
  EXPECT_FALSE(f.In(0, [] { return run::GameManager::Get().IsEndGame(); }));
}

// The shipped wave file names waves and elites of the mode's asset, in the asset's order, of mob
// templates that exist, and an arena the run scenes build.
TEST(SurvivalModeWaveFile, NamesTheAssetsWavesInOrderExistingMobsAndABuiltArena) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const std::shared_ptr<events::SurvivalModeEventData> event = modes::SurvivalModeWaves::Load();
  ASSERT_NE(event, nullptr);
  const modes::SurvivalModeData& data = modes::SurvivalModeData::Get();
  const std::vector<dungeon::MobsDataExpedition> waves = data.GetMobsList(event->mobsWaves);
  // Equal sizes mean that no entry of the file was left without a wave in the asset.
  ASSERT_EQ(waves.size(), event->mobsWaves.size());
  ASSERT_GT(waves.size(), static_cast<std::size_t>(data.jinnAfterWave)) << "the jinn's wave is played";
  for (std::size_t i = 0; i < waves.size(); ++i) {
    // Entry i must name wave i of the asset: the delay and mob level belong to the entry, the mobs
    // to the asset's wave, and a swapped pair would mix the two.
    EXPECT_EQ(data.mobsWaves[i].waveName, event->mobsWaves[i].waveName) << "the list is in the asset's order";
    EXPECT_GT(event->mobsWaves[i].spawnDelay, 0) << i;
    EXPECT_GT(event->mobsWaves[i].mobsLevel, 0) << i;
  }
  const std::vector<std::string> templates = testing_support::MobTemplateNames();
  const auto known = [&](const std::string& name) { return std::find(templates.begin(), templates.end(), name) != templates.end(); };
  for (const dungeon::MobsDataExpedition& wave : waves) {
    ASSERT_FALSE(wave.waves.empty());
    for (const auto& group : wave.waves) {
      for (const auto& pack : group.group) {
        for (const auto& mob : pack.pack) EXPECT_TRUE(known(mob.prefab)) << mob.prefab;
      }
    }
  }
  // A name the asset lacks would make the resulting list shorter than the list of names.
  EXPECT_EQ(data.GetElitesList(event->elitesNames).size(), event->elitesNames.size());
  EXPECT_EQ(data.GetElitesList(event->minibossesNames).size(), event->minibossesNames.size());
  for (const modes::TimeModeElite& elite : data.elitesList) EXPECT_TRUE(known(elite.mob)) << elite.eliteName;
  // These are indexes from 0, so the number of waves itself is already out of range.
  for (const int wave : event->eliteWaves) EXPECT_LT(wave, static_cast<int>(waves.size()));
  for (const int wave : event->minibossesWaves) EXPECT_LT(wave, static_cast<int>(waves.size()));
  // A key that comes back unchanged is taken to have no translation.
  EXPECT_NE(engine::Localization::Translate(event->eventName), event->eventName);
  // Must come before the question below, which looks the arena up among the registered scenes.
  scenes::RegisterRunScenes(engine::SceneManager::Get());
  EXPECT_TRUE(engine::SceneManager::Get().IsInBuild(event->sceneName)) << event->sceneName;
}

TEST(SurvivalModeWaveFile, AFileMissingAKeyOrHoldingAWrongKindGivesNoLevel) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const engine::Json good = engine::DataAssets::LoadJson(modes::SurvivalModeWaves::kFile);
  // The unchanged file has to be read first; otherwise the nulls below would prove nothing about
  // the damage done to it.
  ASSERT_NE(modes::SurvivalModeWaves::Read(good, "good"), nullptr);
  struct Case {
    const char* name;
    engine::Json document;
  };
  // Every case gets its own copy and a single fault. In the third only the first wave lacks its
  // delay, and one such entry is enough to reject the whole file.
  std::vector<Case> cases = {{"no waves", good}, {"elite waves as text", good}, {"a wave without delay", good}, {"not an object", engine::Json::array()}};
  cases[0].document.erase("mobsWaves");
  cases[1].document["eliteWaves"] = "2";
  cases[2].document["mobsWaves"][0].erase("spawnDelay");
  for (const Case& c : cases) EXPECT_EQ(modes::SurvivalModeWaves::Read(c.document, c.name), nullptr) << c.name;
}

}  // namespace
