/*
 * Plays the last stand level on two clients over a lossy link: entering the room, readiness,
 * waves, countdown, kill points, pauses, failed start requests and the in-run save. SetUp has
 * client 0 create the room and begin loading the level, without waiting for it. BothIn waits for
 * that level and brings client 1 in, and BothReady then has both players finish with the girl,
 * which starts the clocks, so the two go in that order. The helpers enter one client's context to
 * look something up or publish an event, and tests poll for results because messages take time.
 * The wave number is kept in the room's properties, which is how a new master can carry on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/DeviceClock.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/dungeon/npcs/LevelJinns.h"
#include "src/eventmodes/LastStandEvents.h"
#include "src/eventmodes/LastStandLevelController.h"
#include "src/eventmodes/LastStandMenuNotice.h"
#include "src/eventmodes/LastStandMobSpawner.h"
#include "src/eventmodes/LevelTimer.h"
#include "src/events/GameEventsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/LevelProgressSave.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "src/social/GroupController.h"
#include "tests/support/NetFixture.h"

namespace {

using eventmodes::LastStandLevelController;
using eventmodes::LastStandMobSpawner;
using eventmodes::LevelTimer;

// Serves both as the event's scene name and as the name looked up in InLastStand, so it has to
// match a scene registered by RegisterRunScenes.
constexpr const char* kArena = "Level Survival Event";
constexpr const char* kMob = "LastStandTestMob";

// Waves of 1, 2 and 3 mobs, told apart by their size whatever order the seed draws.
std::vector<eventmodes::LastStandMobsWave> Waves() {
  return {{{{kMob, 1}}}, {{{kMob, 2}}}, {{{kMob, 1}, {kMob, 2}}}};
}

// Adds up the packs of each wave, keeping their order: Waves() gives 1, 2 and 1 + 2 = 3. Since the
// sizes differ, the result identifies the drawn order.
std::vector<int> Sizes(const std::vector<eventmodes::LastStandMobsWave>& waves) {
  std::vector<int> sizes;
  for (const auto& wave : waves) {
    int size = 0;
    for (const auto& pack : wave.packs) size += pack.count;
    sizes.push_back(size);
  }
  return sizes;
}

// Two clients with the run scenes, the hero and mob templates and a five-minute last stand in
// the first arena; client 0 makes the last-stand room, which is created closed, and loads
// "LastStand" in it.
class LastStand : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        engine::PhysicsLayers::Register();
        // Marks the preferences as ready by hand, as no sign-in fills them here, before the first
        // value is written.
        engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        scenes::RegisterLayouts();
        scenes::RegisterRunScenes(engine::SceneManager::Get());
        dungeon::LevelJinns::RegisterTemplate();
        engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
        templates.Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          engine::DontDestroyOnLoad(go);
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::PlayerHealth>();
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
        });
        templates.Register(kMob, [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 10;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
        });
        engine::GameObject& holder = engine::GameObject::Create("Survival");
        // The controller carries the event and the waves into the level, so it must survive the
        // scene load.
        engine::DontDestroyOnLoad(holder);
        auto& survival = holder.AddComponent<modes::SurvivalModeController>();
        auto event = std::make_shared<events::SurvivalModeEventData>();
        event->sceneName = kArena;
        // In seconds: the level's timer then starts at 5 minutes.
        event->levelTime = 300;
        survival.SetCurrentEvent(event);
        survival.SetMobsWaves(Waves());
        // Makes a client follow the scene that the room's master loads, so client 1 reaches the
        // level merely by joining.
        realtime::RealtimeClient::Get().automaticallySyncScene = true;
      });
    }
    f.ConnectAll();
    f.JoinRoom(0, "last_stand");
    ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
    // The room starts closed and is opened once the master's level is in, so nobody can join a
    // half-loaded one.
    EXPECT_FALSE(f.client(0).roomIsOpen());
    // Goes through the realtime client, not the scene manager, so that the room knows the scene
    // and newcomers can follow. The load is not awaited here; the tests do that with InLastStand.
    f.In(0, [] { realtime::RealtimeClient::Get().LoadLevel("LastStand"); });
  }

  bool InLastStand(int i) {
    return f.In(i, [] {
      engine::SceneManager& sm = engine::SceneManager::Get();
      // Both halves are needed: the level must be the active scene, and the event's arena must be
      // loaded beside it.
      return sm.GetActiveScene().name == "LastStand" && sm.GetSceneByName(kArena) != nullptr;
    });
  }
  void BothIn() {
    ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0) && f.client(0).roomIsOpen(); }));
    // The listing reaches client 1 later than the room's own state, so client 1 waits to see the
    // room open before it joins.
    f.WaitForOpenListing(1);
    f.JoinRoom(1, "last_stand");
    ASSERT_TRUE(f.RunUntil([&] { return InLastStand(1); }, 10.0));
  }
  // Both take the girl's perks; the master's call starts both clocks.
  void BothReady() {
    GirlFinished(0);
    GirlFinished(1);
    ASSERT_TRUE(f.RunUntil([&] { return Timer(0)->isRunning() && Timer(1)->isRunning(); }));
  }
  // Like Spawner and Timer below, gives null until the level is loaded on client i, so callers
  // wait for the level first.
  LastStandLevelController* Controller(int i) {
    return f.In(i, [] { return engine::FindObjectOfType<LastStandLevelController>(); });
  }
  LastStandMobSpawner* Spawner(int i) {
    return f.In(i, [] { return engine::FindObjectOfType<LastStandMobSpawner>(); });
  }
  LevelTimer* Timer(int i) {
    return f.In(i, [] { return engine::FindObjectOfType<LevelTimer>(); });
  }
  // The size of the wave as the spawner counts it, known before the mobs appear. Living counts the
  // mobs that client i actually has and that are not dead.
  int Waiting(int i) { return f.In(i, [&] { return Spawner(i)->mobsCountInWave(); }); }
  int Living(int i) {
    return f.In(i, [] { return static_cast<int>(mobs::RoomMobsManager::Get().GetNotDeadMobsHealths().size()); });
  }
  // Pass the current master: 0 at first, and 1 once the role has been handed over.
  void KillAll(int master) {
    f.In(master, [] {
      for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) mob->KillMob(engine::Vector3(0));
    });
  }
  void GirlFinished(int i) {
    f.In(i, [] { core::GlobalEventManager::Get().GetEvent<dungeon::OnGirlInteractFinishEvent>().Publish(); });
  }
  bool Ready(int viewer, int player) {
    // The actor number is read before entering the viewer's context, because the question is how
    // the viewer sees the other player's property.
    const int actor = f.client(player).localActorNumber();
    return f.In(viewer, [actor] {
      return net::PhotonPlayerExtensions::Get<bool>(realtime::RealtimeClient::Get().FindPlayer(actor), net::PlayerProperty::isReady);
    });
  }
  // Counts client i's publications of E from now on.
  template <class E>
  std::shared_ptr<int> Count(int i) {
    // The handler is bound to the counter's address and holds a plain pointer to it, so the caller
    // keeps the returned pointer for as long as the event may be published.
    auto count = std::make_shared<int>(0);
    f.In(i, [&] {
      core::GlobalEventManager::Get().GetEvent<E>().Subscribe(
          core::EventHandler<core::Untyped>::Bind(count.get(), [c = count.get()] { ++*c; }));
    });
    return count;
  }
  // Records each payment separately and in order, not a total, so a test can tell 1, 2, 1 from 2,
  // 1, 1. The same rule on keeping the returned pointer holds.
  std::shared_ptr<std::vector<int>> Points(int i) {
    auto points = std::make_shared<std::vector<int>>();
    f.In(i, [&] {
      core::GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Subscribe(
          core::EventHandler<int>::Bind(points.get(), [got = points.get()](const int& p) { got->push_back(p); }));
    });
    return points;
  }

  testing_support::NetFixture f{testing_support::LossyLink()};
};

TEST_F(LastStand, TheEventsArenaComesInBesideTheLevelAndTheMasterOpensTheRoom) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0); }));
  EXPECT_TRUE(f.RunUntil([&] { return f.client(0).roomIsOpen(); }));
  f.WaitForOpenListing(1);
  f.JoinRoom(1, "last_stand");
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(1); }, 10.0)) << "the newcomer follows the room's scene";
  // The last stand replaces the ordinary survival level and must not bring its scene in as well.
  f.In(0, [] { EXPECT_EQ(engine::SceneManager::Get().GetSceneByName("SurvivalMode"), nullptr); });
}

// Its waves may name any kind of the catalogue: the level's scene carries them all, not only what
// this fixture registers.
TEST_F(LastStand, TheLevelCarriesEveryCatalogueMobItsWavesMayName) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0); }));
  f.In(0, [] {
    for (const mobs::MobTemplate& kind : mobs::MobTemplates::Get().templates) {
      EXPECT_TRUE(engine::TemplateRegistry::Get().Find(kind.mob)) << kind.mob;
    }
  });
}

TEST_F(LastStand, EachPlayersGirlFinishMarksThemReadyAndTheMastersCallStartsEveryClock) {
  BothIn();
  GirlFinished(1);
  ASSERT_TRUE(f.RunUntil([&] { return Ready(0, 1); }));
  // The reverse view: client 1 still sees the master as not ready, so the mark belongs to one
  // player and not to the room.
  EXPECT_FALSE(Ready(1, 0));
  // Time for a clock started too early to show. The checks that follow expect the level to be
  // still waiting.
  f.world.RunFor(1.5);
  EXPECT_TRUE(f.In(1, [&] { return Controller(1)->isCheckingReady(); }));
  EXPECT_FALSE(f.In(1, [&] { return Controller(1)->allReady(); })) << "the master has not chosen yet";
  EXPECT_FALSE(f.In(1, [&] { return Timer(1)->isRunning(); }));

  GirlFinished(0);
  EXPECT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Controller(0)->allReady(); }) && f.In(1, [&] { return Controller(1)->allReady(); }); }));
  EXPECT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Timer(0)->isRunning(); }) && f.In(1, [&] { return Timer(1)->isRunning(); }); }));
  EXPECT_TRUE(f.In(0, [&] { return Spawner(0)->canSpawnMobs(); }));
  EXPECT_FALSE(f.In(1, [&] { return Spawner(1)->canSpawnMobs(); })) << "only the master starts the waves";
}

// Readiness counts the room as it is now: a player who left is not waited for.
TEST_F(LastStand, APlayerWhoLeftIsNotWaitedFor) {
  BothIn();
  GirlFinished(1);
  ASSERT_TRUE(f.RunUntil([&] { return Ready(0, 1); }));
  // The player who leaves is the master, and the one not ready. The remaining player is ready and
  // must now start the clock alone.
  f.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return realtime::RealtimeClient::Get().playerCount() == 1; }); }));
  EXPECT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return Timer(1)->isRunning(); }); }, 5.0));
}

TEST_F(LastStand, WavesComeFiveSecondsAfterReadyThenSevenAfterTheLastKill) {
  BothIn();
  BothReady();
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Spawner(0)->canSpawnMobs(); }); }));
  // Measured from the moment the master may spawn: nothing at 4.5 s, and the first wave by 5.5 s.
  f.world.RunFor(4.5);
  EXPECT_EQ(Waiting(0), 0);
  f.world.RunFor(1.0);
  // The order is drawn from the seed, so the test reads it from the spawner and compares sizes
  // against it.
  const std::vector<int> order = f.In(0, [&] { return Sizes(Spawner(0)->waves()); });
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(Waiting(0), order[0]) << "the wave counts its mobs at once";
  ASSERT_TRUE(f.RunUntil([&] { return Living(0) == order[0] && Living(1) == order[0]; }, 4.0));

  // Subscribed once the wave is complete, so it counts the kills below and nothing earlier.
  auto killed = Count<modes::OnGameEventMobKilledEvent>(0);
  KillAll(0);
  ASSERT_TRUE(f.RunUntil([&] { return Waiting(0) == 0; }));
  EXPECT_EQ(*killed, order[0]);
  // Just short of the seven seconds between waves. The wait after it ends at 8.5 s, so the second
  // wave must start between the two.
  f.world.RunFor(6.5);
  EXPECT_EQ(Waiting(0), 0) << "two seconds, then five more";
  EXPECT_TRUE(f.RunUntil([&] { return Waiting(0) == order[1]; }, 2.0));
  EXPECT_TRUE(f.RunUntil([&] {
    return f.In(1, [] {
      // The number is the zero-based index of the next wave: with the second wave, index 1, under
      // way, the room says 2. The entry may be missing or of another type, so both are tested
      // before it is read.
      const engine::Value* wave = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), engine::Value("waveNumber"));
      return wave && wave->as<std::int32_t>() && *wave->as<std::int32_t>() == 2;
    });
  })) << "the room says which wave comes next";
}

// A wave number past the list (or written by hand) starts the list again at its first wave; a
// last stand without waves spawns nothing and the level goes on.
TEST_F(LastStand, ABadWaveNumberStartsAgainAtTheFirstWaveAndNoWavesSpawnNothing) {
  BothIn();
  // With three waves the valid indexes are 0 to 2, so 99 is far past the end. It is set before
  // anyone is ready, so the spawner meets it at its first wave.
  f.In(0, [] { realtime::RealtimeClient::Get().SetRoomProperties({{engine::Value("waveNumber"), engine::Value(std::int32_t{99})}}); });
  BothReady();
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Spawner(0)->canSpawnMobs(); }); }));
  f.world.RunFor(4.5);
  EXPECT_EQ(Waiting(0), 0) << "the first wave's wait";
  f.world.RunFor(1.0);
  EXPECT_EQ(Waiting(0), f.In(0, [&] { return Sizes(Spawner(0)->waves()).front(); }));

  // Ending the time clears the field, so the part without waves starts from zero mobs.
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<modes::OnTimeOverEvent>().Publish(); });
  ASSERT_TRUE(f.RunUntil([&] { return Living(0) == 0; }));
  f.In(0, [&] {
    modes::SurvivalModeController::Get()->SetMobsWaves({});
    // Published directly to start the spawner again, now with an empty list.
    core::GlobalEventManager::Get().GetEvent<eventmodes::OnAllPlayersReadyEvent>().Publish();
  });
  // Longer than the five-second first wait and the seven-second gap together, so a wave by either
  // delay would have shown.
  f.world.RunFor(15.0);
  EXPECT_EQ(Living(0), 0);
  EXPECT_TRUE(f.In(0, [&] { return Spawner(0)->waves().empty(); }));
}

// The new master draws the same order from the room's seed, takes over the living mobs as its
// wave and goes on from the room's wave number.
TEST_F(LastStand, ANewMasterGoesOnMidWaveFromTheRoomsWaveNumber) {
  BothIn();
  BothReady();
  ASSERT_TRUE(f.RunUntil([&] { return Waiting(0) > 0; }, 8.0));
  const std::vector<int> order = f.In(0, [&] { return Sizes(Spawner(0)->waves()); });
  // The heir takes over the mobs it knows about, so they must have reached client 1 before the
  // role changes.
  ASSERT_TRUE(f.RunUntil([&] { return Living(1) == order[0]; }, 4.0));

  const std::int32_t heir = f.client(1).localActorNumber();
  f.In(0, [heir] { realtime::RealtimeClient::Get().SetMasterClient(heir); });
  // Waiting(1) reaching the first wave's size shows that the new master adopted the living mobs
  // instead of spawning the wave again.
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient() && Waiting(1) == order[0]; }))
      << f.client(1).isMasterClient() << " " << Waiting(1) << " " << Living(1);
  EXPECT_EQ(f.In(1, [&] { return Sizes(Spawner(1)->waves()); }), order);
  // The old master must let go of its mobs, or two clients would be keeping count of the same
  // wave.
  EXPECT_EQ(f.In(0, [&] { return Spawner(0)->trackedMobs(); }), 0u);

  KillAll(1);
  ASSERT_TRUE(f.RunUntil([&] { return Waiting(1) == 0; }));
  // The gap is seven seconds from the kill; the limit of nine leaves room for the link and the
  // steps.
  EXPECT_TRUE(f.RunUntil([&] { return Waiting(1) == order[1]; }, 9.0)) << "the second wave of the same order";
  EXPECT_TRUE(f.RunUntil([&] { return Living(0) == order[1]; }, 4.0));
}

TEST_F(LastStand, AtZeroTheFieldIsClearedWithoutPointsAndTheJinnComes) {
  BothIn();
  BothReady();
  ASSERT_TRUE(f.RunUntil([&] { return Living(0) > 0; }, 8.0));
  // The counters start while mobs are alive and before the time ends, so they would catch any
  // payment or kill count caused by the clearing.
  auto points0 = Points(0);
  auto points1 = Points(1);
  auto killed = Count<modes::OnGameEventMobKilledEvent>(0);
  auto over = Count<eventmodes::OnLastStandMobsSpawnEndEvent>(1);

  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<devtools::CheatStopLastStandTimer>().Publish(); });
  // The cheat is published on the master but checked on client 1, so the shortened time has to
  // cross the link. At most five seconds remain.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return Timer(1)->minutes() == 0 && Timer(1)->seconds() <= 5; }); }, 1.0));
  EXPECT_TRUE(f.RunUntil([&] { return Living(0) == 0 && Living(1) == 0; }, 7.0));
  EXPECT_FALSE(f.In(0, [&] { return Spawner(0)->canSpawnMobs(); }));
  EXPECT_TRUE(points0->empty());
  EXPECT_TRUE(points1->empty());
  EXPECT_EQ(*killed, 0);

  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(f.RunUntil([&] {
      return f.In(i, [] {
        const dungeon::Angel* jinn = engine::FindObjectOfType<dungeon::Angel>();
        // More than one jinn may exist in principle, so the id is checked too, along with the flag
        // that makes this one hide after the talk.
        return jinn && jinn->GetID() == 1 && jinn->isHideAfterInterract();
      });
    }, 3.0)) << "client " << i;
    EXPECT_FALSE(f.In(i, [&] { return Controller(i)->isCountingKills(); }));
  }
  // Counted on client 1: the end of the waves is announced there as well, and exactly once.
  EXPECT_EQ(*over, 1);
  // Longer than the seven-second gap between waves, so a wave still scheduled would have appeared.
  f.world.RunFor(8.0);
  EXPECT_EQ(Living(0), 0) << "no wave after the time";
}

// Only the master sets or starts the clocks; another client's calls are refused.
TEST_F(LastStand, AStrangersClockCallsAreRefused) {
  BothIn();
  const std::int32_t sender = f.client(1).localActorNumber();
  // A baseline, as refusals may already have been counted; the check below looks at the
  // difference.
  const std::int64_t refused = f.client(0).refusedCalls().from(sender);
  f.In(1, [&] {
    auto* view = Controller(1)->GetComponent<realtime::NetworkView>();
    // Others leaves out the sender, so both calls go to client 0 and add two refusals there.
    view->RPC<&LastStandLevelController::SetTime>(realtime::RpcTarget::Others);
    view->RPC<&LastStandLevelController::StartLastStandTimer>(realtime::RpcTarget::Others);
  });
  f.world.RunFor(1.0);
  EXPECT_EQ(f.client(0).refusedCalls().from(sender), refused + 2);
  // Still the five minutes from the event's 300 seconds, and not running: neither call had an
  // effect.
  EXPECT_EQ(f.In(0, [&] { return Timer(0)->minutes(); }), 5);
  EXPECT_FALSE(f.In(0, [&] { return Timer(0)->isRunning(); }));
}

// Every kill of the room pays, a golden run 2 for every second one; the game's own removals
// pay nothing and do not count; after the waves nothing pays.
TEST_F(LastStand, KillsPayOneOrWithTheGoldenTicketOneAndTwoInTurn) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0); }));
  struct Case {
    bool golden;
    std::vector<int> points;
  };
  auto points = Points(0);
  for (const Case& c : {Case{true, {1, 2, 1, 2, 1}}, Case{false, {1, 1, 1, 1, 1}}}) {
    // Loading the level again gives each case a controller with no kills, so the golden sequence
    // starts at 1 again. The subscription to the points carries over, so the list is cleared
    // instead of being made anew.
    f.In(0, [] { engine::SceneManager::Get().LoadScene("LastStand"); });
    ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0) && Controller(0) && Controller(0)->mobsKilled() == 0; }));
    points->clear();
    f.In(0, [&] {
      auto event = std::make_shared<events::GameEventChallengeData>();
      event->isGolenTicketChoose = c.golden;
      events::GameEventsManager::Get().SetCurrentEvent(event);
      player::MobHealth& mob = *engine::TemplateRegistry::Get().Find(kMob)->Instantiate().GetComponent<player::MobHealth>();
      mobs::RoomMobsManager& room = mobs::RoomMobsManager::Get();
      // Two of the seven deaths carry -1, the game's own removals, which leaves five that pay. For
      // a golden run that gives 1, 2, 1, 2, 1. The -1 entries do not shift the turn, and neither
      // does the change of killer to 1002, as the count is the room's and not one player's.
      for (const std::int32_t killer : {1001, -1, 1001, 1002, -1, 1001, 1001}) room.SendMobDieEvent(mob, killer);
      core::GlobalEventManager::Get().GetEvent<eventmodes::OnLastStandMobsSpawnEndEvent>().Publish();
      // Reported after the waves have ended, so it must add no sixth entry to the points.
      room.SendMobDieEvent(mob, 1001);
    });
    EXPECT_EQ(*points, c.points) << (c.golden ? "golden" : "common");
  }
}

// A party's clocks run on while one of them sleeps; alone the game stands still with it. A pause
// longer than the time left ends the countdown at its next tick.
TEST_F(LastStand, APausedPartyMemberLosesTheSecondsAndAPlayerAloneNot) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0) && Controller(0)->levelTimer(); }));
  struct Case {
    bool inParty;
    int away;
    int left;
  };
  // Alone, 75 seconds away leave all 300. In a party they leave 300 - 75 = 225, and 400 seconds
  // away would give -100, which is held at 0.
  for (const Case& c : {Case{false, 75, 300}, Case{true, 75, 225}, Case{true, 400, 0}}) {
    f.In(0, [&] {
      social::GroupController::SetGroup(c.inParty, c.inParty ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{});
      // Starts the countdown afresh for each case, so the seconds lost in one do not carry into
      // the next.
      Timer(0)->SetStartTime(300);
      Controller(0)->StartLastStandTimer();
    });
    f.ctx(0).SetPaused(true);
    // The device clock jumps while the client is paused, so on resuming the level sees that many
    // seconds gone by without the test having to run them.
    f.In(0, [&] { engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::FromSeconds(c.away)); });
    f.ctx(0).SetPaused(false);
    f.In(0, [&] {
      // Put back right after the resume, before the remaining time is read and before the next
      // case starts. The world does not step in between, so the exact comparison holds.
      engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::Zero);
      EXPECT_EQ(Timer(0)->minutes() * 60 + Timer(0)->seconds(), c.left) << c.inParty << " " << c.away;
    });
    if (c.left == 0) {
      auto over = Count<modes::OnTimeOverEvent>(0);
      // A little over one second, enough for the tick that notices the zero. The clock must then
      // stop and announce the end once, not on every later tick.
      f.world.RunFor(1.1);
      EXPECT_EQ(*over, 1);
      EXPECT_FALSE(f.In(0, [&] { return Timer(0)->isRunning(); }));
      EXPECT_EQ(f.In(0, [&] { return Timer(0)->seconds(); }), 0) << "never below zero";
    }
  }
}

// Before sign-in every request fails at once: one and five repeats a second apart, then home
// with the reason left for the menu.
TEST_F(LastStand, APartyMemberWhoseStartFailsSixTimesIsSentHomeToldWhy) {
  // The group and the event are set before the test waits for the level, so the level's controller
  // finds a party and a win streak to start.
  f.In(0, [] {
    social::GroupController::SetGroup(true, {"leader", "member"});
    auto event = std::make_shared<events::GameEventChallengeData>();
    event->eventName = "tkLastStand";
    event->eventNumber = 14;
    event->isWinStreak = true;
    events::GameEventsManager::Get().SetCurrentEvent(event);
  });
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0) && Controller(0)->sendTries() >= 1; }));
  // The local state already says launched after the first try, although no request has succeeded
  // yet.
  EXPECT_EQ(f.In(0, [] { return events::GameEventsManager::Get().currentEventData()->winStreakGameState; }),
            events::WinStreakGameState::launched);
  // With tries at about 0, 1, 2 and 3 seconds, some four have been made by now. The sixth is due
  // near 5 s, and the menu's notice must stay empty until then.
  f.world.RunFor(3.5);
  EXPECT_LT(f.In(0, [&] { return Controller(0)->sendTries(); }), 6);
  EXPECT_TRUE(f.In(0, [] { return eventmodes::LastStandMenuNotice::pendingTerm().empty(); }));
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Controller(0)->sendTries(); }) == 6; }, 3.0));
  EXPECT_EQ(f.In(0, [] { return eventmodes::LastStandMenuNotice::pendingTerm(); }),
            LastStandLevelController::kStartFailedTerm);
  // Time enough for about three more repeats if the controller did not stop at six.
  f.world.RunFor(3.0);
  EXPECT_EQ(f.In(0, [&] { return Controller(0)->sendTries(); }), 6) << "no seventh request";
}

TEST_F(LastStand, TheInRunSaveGoesWhenTheAppPausesAndWhenTheLevelIsLeft) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0); }));
  // Asks again on each call, so the same lambda serves before and after each step.
  auto saved = [&] { return f.In(0, [] { return run::LevelProgressSave::IsSaveExists(); }); };
  // The flag is set by hand to stand for a save left by a run; pausing the app is then expected to
  // remove it.
  f.In(0, [] { run::LevelProgressSave::SetSaveExists(1); });
  ASSERT_TRUE(saved());
  f.ctx(0).SetPaused(true);
  f.ctx(0).SetPaused(false);
  EXPECT_FALSE(saved());

  // Set again because the pause removed it, so the second half tests leaving the level by itself.
  f.In(0, [] { run::LevelProgressSave::SetSaveExists(1); });
  ASSERT_TRUE(saved());
  f.In(0, [] { engine::SceneManager::Get().LoadScene("SurvivalMode"); });
  // One step lets the change of scene take the old level down, and the save has to go with it.
  f.world.Step();
  EXPECT_FALSE(saved());
}

}  // namespace
