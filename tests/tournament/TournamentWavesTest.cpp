/*
 * Plays whole tournament runs on two connected clients and checks what each of them sees: starter,
 * trader, mobs, wave number, gold and the win. A test configures both controllers with a wave set,
 * waits for the starter, steps on it, waits for the mobs and kills them on the master, then waits
 * for the result to reach the clients. Most waiting is done by polling a condition, because the
 * clients learn of a change at different times. Wave numbers are indexes from 0, while the texts
 * about boss waves count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/grid/Cell.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/TournamentWavesLists.h"
#include "src/dungeon/PlaceTrigger.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobs/WaveStarter.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/modes/tournament/TournamentEndWindowController.h"
#include "engine/ui/Text.h"
#include "tests/support/PanelLayouts.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/scenes/TournamentScenes.h"
#include "src/shop/GoldController.h"
#include "tests/support/NetFixture.h"

namespace {

using modes::TournamentController;

// Wave, Pack and Group build a wave set by hand from the inside out; fields not set here keep
// their defaults.
mobs::MobWave Wave(std::vector<mobs::MobPack> packs, bool active = true) {
  mobs::MobWave wave;
  wave.isActive = active;
  wave.packs = std::move(packs);
  return wave;
}

mobs::MobPack Pack(float spawnTime, std::vector<mobs::MobGroup> groups) {
  mobs::MobPack pack;
  pack.spawnTime = spawnTime;
  pack.groups = std::move(groups);
  return pack;
}

mobs::MobGroup Group(const std::string& prefab, int count, int level = 1) {
  mobs::MobGroup group;
  group.prefab = prefab;
  group.count = count;
  group.level = level;
  return group;
}

// Two clients (client 0 the master) in one room of 9 x 9 grid units on a walkable floor, each with
// its own hero, the tournament's controller, the real wave starter and stand-in mobs and trader.
class TournamentRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    room_.id = 1;
    room_.bounds.location = {0, 0, 0};
    room_.bounds.size = {9, 1, 9};
    room_.cellType = engine::grid::CellType::Room;
    for (int i = 0; i < 2; ++i) {
      // Templates, scene objects and the game manager are reached through the current client's
      // context, so the whole setup is done once inside each client.
      f.In(i, [&, i] {
        auto& templates = engine::TemplateRegistry::Get();
        const auto mob = [](bool boss) {
          // The flag is captured by value because the builder runs when a mob is made, long after
          // the call that passed the flag has returned.
          return [boss](engine::GameObject& go) {
            go.AddComponent<player::PlayerParams>().maxHp.baseValue = 10;
            go.AddComponent<player::PlayerPerks>();
            go.AddComponent<mobs::MobController>();
            go.AddComponent<player::MobHealth>().SetBoss(boss);
          };
        };
        for (const core::TournamentWaves& set : core::TournamentWavesLists::Get().all()) {
          for (const mobs::MobWave& wave : set.waves) {
            for (const mobs::MobPack& pack : wave.packs) {
              for (const mobs::MobGroup& group : pack.groups) {
                templates.Register(group.prefab, mob(group.prefab.ends_with("Boss")));
              }
            }
          }
        }
        // The mob for the hand-made sets, never a boss by its flag, so a boss wave there comes
        // from the chosen set and not from the mob.
        templates.Register("StandInMob", mob(false));
        templates.Register("Trader", [](engine::GameObject&) {});
        scenes::RegisterTournamentTemplates();
        engine::NavMeshGeometry geometry;
        geometry.AddFloor({18, 0, 18}, {36, 36});
        auto& surface = engine::GameObject::Create("Floor").AddComponent<engine::NavMeshSurface>();
        surface.SetGeometry(geometry);
        ASSERT_TRUE(surface.BuildNavMesh());
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
        engine::GameObject& hero = engine::GameObject::Create("Hero");
        hero.set_tag("Player");
        hero.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
        hero.AddComponent<player::PlayerPerks>();
        hero.AddComponent<player::PlayerHealth>();
        // Kept per client, since each hero is paid into its own gold controller and the tests
        // compare both.
        gold_[i] = &hero.AddComponent<shop::GoldController>();
        run::GameManager::Get().SetPlayer(hero);
        controller_[i] = &engine::GameObject::Create("Tournament").AddComponent<TournamentController>();
      });
    }
  }

  // Both clients get the same setup. It holds pointers to the wave sets, so a set built in a test
  // must outlive the play that uses it.
  void Start(const TournamentController::Setup& setup) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        controller_[i]->Configure(setup);
        controller_[i]->StartTournament(room_);
      });
    }
  }
  TournamentController& Tournament(int i) { return *controller_[i]; }
  int Starters(int i) {
    return f.In(i, [] { return static_cast<int>(engine::FindObjectsOfType<mobs::WaveStarter>().size()); });
  }
  int Traders(int i) {
    return f.In(i, [] {
      int count = 0;
      for (realtime::NetworkView* view : engine::FindObjectsOfType<realtime::NetworkView>()) {
        if (view->gameObject().name() == "Trader(Clone)") ++count;
      }
      return count;
    });
  }
  // The living mobs client i holds.
  std::vector<player::MobHealth*> Mobs(int i) {
    return f.In(i, [] {
      std::vector<player::MobHealth*> alive;
      for (player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) {
        // A killed mob may still exist as an object for a while, so the dead ones are left out of
        // the count.
        if (!mob->isDead()) alive.push_back(mob);
      }
      return alive;
    });
  }
  // A hero steps on the master's starter.
  void UseStarter() {
    f.In(0, [] {
      // Runs whatever place triggers client 0 holds at that moment; with none left the call does
      // nothing.
      for (dungeon::PlaceTrigger* trigger : engine::FindObjectsOfType<dungeon::PlaceTrigger>()) trigger->Run(0);
    });
  }
  // Waits for the wave's mobs (count of them alive on the master), then the master kills them all.
  void ClearWave(int count) {
    // Three counts have to agree before the kill: living mobs in the scene, the controller's mob
    // count and its live list. Killing earlier would leave mobs still to spawn or to be listed,
    // and these would keep the wave open.
    ASSERT_TRUE(f.RunUntil([&] { return static_cast<int>(Mobs(0).size()) == count && Tournament(0).mobCount() == count &&
                                        f.In(0, [&] { return Tournament(0).liveMobs(); }) == static_cast<std::size_t>(count); },
                           60.0));
    f.In(0, [&] {
      // Mobs(0) returns a vector of its own, so the kills do not change the list being walked.
      for (player::MobHealth* mob : Mobs(0)) mob->KillMob(engine::Vector3(0));
    });
  }
  // Adds the counts over all packs and groups: packs of 3 and 1 mobs give 4, the number ClearWave
  // has to wait for.
  static int MobsOf(const mobs::MobWave& wave) {
    int total = 0;
    for (const mobs::MobPack& pack : wave.packs) {
      for (const mobs::MobGroup& group : pack.groups) total += group.count;
    }
    return total;
  }
  int Gold(int i) { return f.In(i, [&] { return gold_[i]->goldval(); }); }
  bool Won(int i) { return f.In(i, [] { return run::GameManager::Get().IsWin(); }); }

  testing_support::NetFixture f;
  engine::grid::Cell room_;
  TournamentController* controller_[2] = {nullptr, nullptr};
  shop::GoldController* gold_[2] = {nullptr, nullptr};
};

// The shipped set, wave by wave on two clients: the starter and the trader stand between waves only,
// the fifth, tenth and fifteenth waves are boss waves whose clearing pays each hero 300 gold, and the
// last wave cleared wins with the wave number left at its index.
TEST_F(TournamentRoom, TheShippedWavesStandStarterAndTraderBetweenWavesAndPayEachHeroForItsBosses) {
  const TournamentController::Setup setup = f.In(0, [] { return TournamentController::ShippedSetup(); });
  ASSERT_NE(setup.waves, nullptr);
  const std::vector<mobs::MobWave>& waves = setup.waves->waves;
  ASSERT_EQ(waves.size(), 15u);
  Start(setup);
  std::vector<int> bossWaves;
  for (int wave = 0; wave < static_cast<int>(waves.size()); ++wave) {
    SCOPED_TRACE("wave " + std::to_string(wave));
    for (int i = 0; i < 2; ++i) {
      // Both clients must have reached this wave before the master starts it, or the gold read
      // below could miss pay still due for the wave before.
      ASSERT_TRUE(f.RunUntil([&] { return Starters(i) == 1 && Traders(i) == 1 && Tournament(i).waveNum() == wave; }))
          << "client " << i << ": " << Starters(i) << " starters, " << Traders(i) << " traders, wave " << Tournament(i).waveNum();
    }
    const int goldBefore[2] = {Gold(0), Gold(1)};
    UseStarter();
    UseStarter();  // a second step on the pad before it is gone starts nothing more
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(f.RunUntil([&] { return Starters(i) == 0 && Traders(i) == 0; })) << "client " << i;
    }
    // Read before the wave is cleared, because clearing moves the wave number on and the answer
    // would then be about the next wave.
    const bool boss = f.In(0, [&] { return Tournament(0).IsBossWave(); });
    if (boss) bossWaves.push_back(wave + 1);
    ClearWave(MobsOf(waves[static_cast<std::size_t>(wave)]));
    // The last wave needs its own branch: the number stays at 14 after it, so waiting for wave + 1
    // = 15 would run out of time.
    if (wave + 1 < static_cast<int>(waves.size())) {
      for (int i = 0; i < 2; ++i) {
        // The gold follows the room's record of the cleared wave, on the master as on the others.
        const int paid = boss ? 300 : 0;
        // Number and gold are tested in one condition, since a client may see the new number a
        // little before its pay.
        EXPECT_TRUE(f.RunUntil([&] { return Tournament(i).waveNum() == wave + 1 && Gold(i) - goldBefore[i] == paid; }))
            << "client " << i << ": wave " << Tournament(i).waveNum() << ", paid " << Gold(i) - goldBefore[i];
      }
    } else {
      ASSERT_TRUE(f.RunUntil([&] { return Won(0); }));
      // The win is awaited on the master alone; this second lets client 1 receive its gold and
      // would let a wrong extra starter appear.
      f.world.RunFor(1.0);
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Gold(i) - goldBefore[i], 300) << "client " << i;
        EXPECT_EQ(Tournament(i).waveNum(), 14) << "client " << i;
        EXPECT_EQ(Starters(i), 0) << "no starter after the last wave, client " << i;
      }
    }
  }
  EXPECT_EQ(bossWaves, (std::vector<int>{5, 10, 15}));
}

// A boss fight chosen plays its own set, every wave of it a boss wave; without one only every fifth is.
TEST_F(TournamentRoom, ABossFightPlaysItsOwnSetAndEveryWaveOfItIsABossWave) {
  // The plain set has one wave and the fight two, so a starter at wave index 1 can only come from
  // the fight's set.
  core::TournamentWaves plain{"Plain", {Wave({Pack(0, {Group("StandInMob", 1)})})}};
  core::TournamentWaves fight{"Fight", {Wave({Pack(0, {Group("StandInMob", 1)})}), Wave({Pack(0, {Group("StandInMob", 1)})})}};
  TournamentController::Setup setup;
  setup.waves = &plain;
  setup.hasturBossWave = &fight;
  // The searcher holds the choice of fight and must exist before Start. It is made on client 0
  // alone, so the checks below look at that client.
  f.In(0, [] {
    auto& searcher = engine::GameObject::Create("GameSearcher").AddComponent<net::GameSearcher>();
    searcher.SetTournament(true);
    searcher.SetHasturBossFight();
  });
  Start(setup);
  ASSERT_TRUE(f.RunUntil([&] { return Starters(0) == 1; }));
  EXPECT_EQ(Tournament(0).curWaves(), &fight);
  // In a plain set index 0 would be no boss wave, since 1 is not a multiple of five.
  EXPECT_TRUE(f.In(0, [&] { return Tournament(0).IsBossWave(); }));
  const int gold = Gold(0);
  UseStarter();
  ClearWave(1);
  ASSERT_TRUE(f.RunUntil([&] { return Tournament(0).waveNum() == 1 && Starters(0) == 1 && Gold(0) - gold == 300; }))
      << "paid " << Gold(0) - gold;
  EXPECT_TRUE(f.In(0, [&] { return Tournament(0).IsBossWave(); }));
}

// Two packs with spawn times 2 and 5 of three mobs and one mob: one second, then each pack's wait,
// and 0.85 s after each mob.
TEST_F(TournamentRoom, AWavesMobsComeByThePacksWaitsAndAStepAfterEachMob) {
  core::TournamentWaves set{"Timed", {Wave({Pack(2, {Group("StandInMob", 3)}), Pack(5, {Group("StandInMob", 1)})})}};
  TournamentController::Setup setup;
  setup.waves = &set;
  Start(setup);
  ASSERT_TRUE(f.RunUntil([&] { return Starters(0) == 1; }));
  // Taken just before the step on the starter, so the spawn times below are measured from it.
  const double used = f.In(0, [] { return engine::Time::time(); });
  UseStarter();
  std::vector<double> spawned;
  ASSERT_TRUE(f.RunUntil(
      [&] {
        // Notes the time whenever the number of living mobs has grown. Two mobs seen in the same
        // poll get the same time, so a missing pause between them would fail the comparison.
        const std::size_t now = Mobs(0).size();
        while (spawned.size() < now) spawned.push_back(f.In(0, [] { return engine::Time::time(); }) - used);
        return spawned.size() == 4;
      },
      20.0));
  // 1 + 2 = 3.0 for the first mob, then 3.85 and 4.7. The pause also follows the third mob, so the
  // second pack's wait starts at 5.55 and ends at 10.55.
  const std::vector<double> expected{3.0, 3.85, 4.7, 10.55};
  for (std::size_t n = 0; n < expected.size(); ++n) EXPECT_NEAR(spawned[n], expected[n], 0.05) << "mob " << n;
}

// Inactive waves are skipped; a set with no active wave left ends the run won, without a starter
// to wait at; a mob an egg-laying mob added must fall before the wave ends.
TEST_F(TournamentRoom, InactiveWavesAreSkippedAndTheRunEndsWhenNoActiveWaveIsLeft) {
  // Just index 1 is active. The inactive waves hold five mobs each, so playing one by mistake
  // would break the wait for exactly one mob.
  core::TournamentWaves set{"Skips",
                            {Wave({Pack(0, {Group("StandInMob", 5)})}, false), Wave({Pack(0, {Group("StandInMob", 1)})}),
                             Wave({Pack(0, {Group("StandInMob", 5)})}, false)}};
  TournamentController::Setup setup;
  setup.waves = &set;
  modes::TournamentEndWindowController* window = f.In(0, [] {
    return &testing_support::InstantiatePanel<modes::TournamentEndWindowController>("TournamentEndWindow");
  });
  setup.endWindow = window;
  Start(setup);
  // Index 1 on client 1 shows that the skip made at the start reaches the other client too.
  ASSERT_TRUE(f.RunUntil([&] { return Starters(0) == 1 && Tournament(1).waveNum() == 1; })) << Tournament(1).waveNum();
  UseStarter();
  ASSERT_TRUE(f.RunUntil([&] { return Mobs(0).size() == 1 && Tournament(0).liveMobs() == 1; }, 10.0));
  f.In(0, [&] {
    engine::GameObject* egg = realtime::RealtimeClient::Get().InstantiateSceneObject("StandInMob", engine::Vector3(18, 0, 18),
                                                                                      engine::Quaternion(1, 0, 0, 0), {});
    ASSERT_NE(egg, nullptr);
    // The new mob is counted and listed before the first one dies; otherwise the count would drop
    // to zero and end the wave with the new mob still standing.
    Tournament(0).AddMobCount(1);
    Tournament(0).AddMobs(*egg);
    // Either of the two mobs may be first in the list; killing one leaves one in both cases.
    Mobs(0).front()->KillMob(engine::Vector3(0));
  });
  f.world.RunFor(2.0);
  EXPECT_FALSE(Won(0)) << "the egg's mob still stands";
  EXPECT_EQ(Tournament(0).mobCount(), 1);
  f.In(0, [&] {
    for (player::MobHealth* mob : Mobs(0)) mob->KillMob(engine::Vector3(0));
  });
  ASSERT_TRUE(f.RunUntil([&] { return Won(0); }));
  // Clearing index 1 moves the number to 2. That wave is inactive and the last, so the run ends
  // there and the number stays.
  EXPECT_EQ(Tournament(0).waveNum(), 2);
  EXPECT_EQ(Starters(0), 0);
  // The run's end opens the end window with the wave reached.
  f.In(0, [&] {
    EXPECT_TRUE(window->isShown());
    // The window is given the same index the controller stopped at, and its text repeats it.
    EXPECT_EQ(window->wave(), 2);
    EXPECT_EQ(window->waveText()->text(), "You lasted 2 waves");
  });
}

TEST_F(TournamentRoom, ASetWithoutAnActiveWaveWinsAtOnce) {
  core::TournamentWaves set{"Idle", {Wave({Pack(0, {Group("StandInMob", 1)})}, false)}};
  TournamentController::Setup setup;
  setup.waves = &set;
  Start(setup);
  f.world.RunFor(1.0);
  EXPECT_TRUE(Won(0));
  EXPECT_EQ(Starters(0), 0);
  // Nothing was played, so the number is still the index it began with.
  EXPECT_EQ(Tournament(0).waveNum(), 0);
}

}  // namespace
