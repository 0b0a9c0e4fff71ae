/*
 * Plays the room-by-room level with two networked clients in one process and checks which room
 * scene is shown, who may change it and how the room count moves. The fixture takes both clients
 * through their setup, a shared run room and the level scene, and hands over to the test once both
 * doors are open. Tests then move heroes or publish events on a client's own bus, let world time
 * run and read the clients back. Engine statics belong to a client, so calls to them go through
 * f.In(i, ...), which makes client i current. Client 0 is the master in the authority checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Door.h"
#include "src/dungeon/DoorEvents.h"
#include "src/hud/WaveEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/Level.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "tests/support/LogLines.h"
#include "tests/support/NetFixture.h"

namespace {

using run::GameManager;
using run::Level;

// Two players in one run room who play the level scene room by room, world 2 chosen.
class RoomLevel : public ::testing::Test {
 protected:
  // Settings, layouts, scenes and templates are registered in each client separately, and all of
  // them must be in place before the scene load that builds the room and heroes. A fatal failure
  // here keeps the test body from running, so tests can use the levels and heroes without null
  // checks.
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        engine::PhysicsLayers::Register();
        engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        backend::NetworkPrefs::SetInt("WorldNumber", 7);
        backend::NetworkPrefs::SetInt("CurrentLevelNumber", 2);
        backend::NetworkPrefs::SetString("PlayerName", "room player");
        // The stored count starts at 1 and the tests expect it to be overwritten: 3 after one
        // finished wave, 4 after two doors.
        engine::DeviceSettings::SetInt(Level::kRoomNumberFinishedKey, 1);
        scenes::RegisterLayouts();
        scenes::RegisterRunScenes(engine::SceneManager::Get());
        engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          engine::DontDestroyOnLoad(go);
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::PlayerHealth>();
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
        });
      });
    }
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene(scenes::kRoomsLevelScene); });
    // The open door on both clients marks the end of loading and spawning. The 30 s are an upper
    // bound, not a fixed wait.
    ASSERT_TRUE(f.RunUntil([&] { return DoorOpen(0) && DoorOpen(1); }, 30.0)) << "both heroes stand in the first room";
  }

  Level* LevelOf(int i) { return f.In(i, [] { return Level::Get(); }); }
  bool Loaded(int i, const std::string& scene) {
    return f.In(i, [&] { return engine::SceneManager::Get().GetSceneByName(scene) != nullptr; });
  }
  // Gives false as well when the client has no door yet, so it can be polled while a room is still
  // loading.
  bool DoorOpen(int i) {
    return f.In(i, [] {
      const auto* door = engine::FindObjectOfType<dungeon::Door>();
      return door && door->isOpen();
    });
  }
  engine::GameObject* Hero(int i) { return f.In(i, [] { return GameManager::Get().GetCurrentPlayer(); }); }
  // Needs a spawned hero that carries a NetworkView, since neither lookup is checked for null. The
  // id is what UpdateDoorRPC takes to name a hero.
  std::int32_t HeroView(int i) {
    return f.In(i, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<realtime::NetworkView>()->viewID(); });
  }
  // Both heroes step into the open door; the party passes it and lands in the next room.
  void PassTheDoor(const std::string& nextRoom) {
    // Each client moves its own hero, from the spawn point at z = -7 to the door at z = 8. Both
    // have to get there before the party passes.
    for (int i = 0; i < 2; ++i) f.In(i, [] { GameManager::Get().GetCurrentPlayer()->transform().set_position(engine::Vector3(0, 0, 8)); });
    // The scene is awaited before the doors, because the old room's door is still open at this
    // point and would satisfy the second wait at once.
    ASSERT_TRUE(f.RunUntil([&] { return Loaded(0, nextRoom) && Loaded(1, nextRoom); }, 10.0));
    ASSERT_TRUE(f.RunUntil([&] { return DoorOpen(0) && DoorOpen(1); }, 10.0)) << nextRoom;
  }

  testing_support::NetFixture f;
};

TEST_F(RoomLevel, WorldTwoStartsInLevelThreeAndTwoDoorsLaterTheRoomShownIsFive) {
  for (int i = 0; i < 2; ++i) {
    // The map number counts from zero: map 2 is the scene "Level 3" and room 3 in the UI.
    EXPECT_EQ(LevelOf(i)->curSceneName(), "Level 3") << i;
    EXPECT_TRUE(Loaded(i, "Level 3"));
    EXPECT_EQ(f.In(i, [] { return Level::GetRoomNumberForUI(); }), 3);
    // The hero stands on the room's spawn point, the black screen lifted.
    EXPECT_EQ(Hero(i)->transform().position(), engine::Vector3(0, 0, -7));
  }
  PassTheDoor("Level 4");
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Loaded(i, "Level 3")) << "the room left is unloaded";
    EXPECT_EQ(Hero(i)->transform().position(), engine::Vector3(0, 0, -7)) << "on the new room's spawn point";
  }
  PassTheDoor("Level 5");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [] { return Level::GetRoomNumberForUI(); }), 5);
    // Each door adds one to the map number, so 2 becomes 3 and then 4. That is room 5 in the UI
    // and 4 in the stored count.
    EXPECT_EQ(LevelOf(i)->mapNumber(), 4);
    EXPECT_EQ(f.In(i, [] { return engine::DeviceSettings::GetInt(Level::kRoomNumberFinishedKey); }), 4);
    EXPECT_FALSE(Loaded(i, "Level 4"));
  }
}

TEST_F(RoomLevel, OnlyTheMasterNamesTheRoomAndEachPlayerReportsOnlyItsOwnHero) {
  testing_support::LogLines log;
  // A member's room load reaches nobody.
  f.In(1, [&] {
    // Client 1 is only a member, so the master must keep its own room and count a refusal under
    // the sender's actor number.
    Level::Get()->GetComponent<realtime::NetworkView>()->RPC<&Level::LoadSceneSlavesRPC>(realtime::RpcTarget::Others,
                                                                                          std::string("Level 9"));
  });
  f.world.RunFor(1.0);
  EXPECT_EQ(LevelOf(0)->curSceneName(), "Level 3");
  EXPECT_FALSE(Loaded(0, "Level 9"));
  const std::int32_t member = f.client(1).localActorNumber();
  // Kept as a base, so that the later check can ask for exactly two more refusals, one for each
  // call of the next block.
  const auto refused = f.client(0).refusedCalls().from(member);
  EXPECT_GE(refused, 1);
  // Nor do its boss record and door opening, which only the master sends.
  f.In(1, [] {
    auto* view = Level::Get()->GetComponent<realtime::NetworkView>();
    view->RPC<&Level::AddBossToOThers>(realtime::RpcTarget::Others, std::string("RingBoss"));
    view->RPC<&Level::UpdateDoorOnOthersRPC>(realtime::RpcTarget::Others, true, std::int32_t{0});
  });
  f.world.RunFor(1.0);
  // The boss can still be spawned on the master, which shows that the refused call left no record
  // there.
  EXPECT_TRUE(LevelOf(0)->CanSpawnBoss("RingBoss"));
  EXPECT_EQ(f.client(0).refusedCalls().from(member), refused + 2);
  // A member reporting the master's hero is logged and ignored.
  const std::int32_t masterHero = HeroView(0);
  // This call does reach the master's method. What is checked there is the argument: the view must
  // be the hero of the player who sent the call.
  f.In(1, [&] {
    Level::Get()->GetComponent<realtime::NetworkView>()->RPC<&Level::UpdateDoorRPC>(realtime::RpcTarget::MasterClient,
                                                                                     masterHero);
  });
  f.world.RunFor(1.0);
  EXPECT_TRUE(log.Has("UpdateDoorRPC: view " + std::to_string(masterHero) + " is no hero of player " +
                      std::to_string(f.client(1).localActorNumber())));
  // Its own hero is taken.
  log.Take();
  const std::int32_t ownHero = HeroView(1);
  f.In(1, [&] {
    Level::Get()->GetComponent<realtime::NetworkView>()->RPC<&Level::UpdateDoorRPC>(realtime::RpcTarget::MasterClient, ownHero);
  });
  f.world.RunFor(1.0);
  // The earlier warning was taken out of the log above, so a line naming UpdateDoorRPC could now
  // come only from this second call.
  EXPECT_FALSE(log.Has("UpdateDoorRPC"));
}

TEST_F(RoomLevel, AWaveFightRunsFromTheTimersEndToTheWavesFinishWhichCountsARoom) {
  f.In(0, [] {
    Level* level = Level::Get();
    auto& bus = core::GlobalEventManager::Get();
    EXPECT_FALSE(level->IsInBattle());
    // The checks follow each publish with no world step between, so the level has to handle both
    // events inside the Publish call.
    bus.GetEvent<hud::OnWaveTimerEnd>().Publish();
    EXPECT_TRUE(level->IsInBattle());
    bus.GetEvent<hud::FinishWaveEvent>().Publish(5.0f);
    EXPECT_FALSE(level->IsInBattle());
    EXPECT_EQ(level->mapNumber(), 3);
    EXPECT_EQ(engine::DeviceSettings::GetInt(Level::kRoomNumberFinishedKey), 3);
  });
}

// Past the last room a door leads nowhere: the party stays in the room it is in, with no fade begun.
TEST_F(RoomLevel, ADoorPastTheLastRoomLeadsNowhereAndLeavesThePartyInItsRoom) {
  testing_support::LogLines log;
  // Nine waves later the next room would be "Level 13", which the level does not have.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      // Finished waves raise the map number without a door being passed, 2 + 9 = 11, while the
      // scene shown stays "Level 3".
      for (int wave = 0; wave < 9; ++wave) core::GlobalEventManager::Get().GetEvent<hud::FinishWaveEvent>().Publish(5.0f);
    });
  }
  // Publishing the door event directly spares walking the heroes. One more room would make the map
  // number 12, so the step is dropped and it stays at 11.
  for (int i = 0; i < 2; ++i) f.In(i, [] { core::GlobalEventManager::Get().GetEvent<dungeon::OnDoorEnterEvent>().Publish(); });
  f.world.RunFor(2.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(LevelOf(i)->mapNumber(), 11) << i;
    EXPECT_EQ(LevelOf(i)->curSceneName(), "Level 3") << i;
  }
  EXPECT_TRUE(log.Has("Level: no room after 'Level 3'; the door leads nowhere"));
}

// One client is enough, with Level on a bare object and no run room or heroes, since the scene
// name is worked out from settings.
TEST(RoomLevelScene, TheRoomSceneFollowsTheTutorialFlagAndTheMapNumber) {
  testing_support::NetFixture f;
  f.In(0, [] {
    Level& level = engine::GameObject::Create("Level").AddComponent<Level>();
    EXPECT_EQ(level.GetSceneName(), "Level 1");
    // The flag takes effect on the same Level object at the next call, so the name is worked out
    // afresh and not kept from the first one.
    engine::DeviceSettings::SetInt(Level::kIsTutorialKey, 1);
    EXPECT_EQ(level.GetSceneName(), "Level Tutorial");
    EXPECT_EQ(Level::GetRoomNumberForUI(), 1);
  });
}

}  // namespace
