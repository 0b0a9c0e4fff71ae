/*
 * Plays a run room with two clients and checks the state they have to share: whether a fight is on
 * and which mobs count as active. The fixture gathers both clients in a run and puts a GameManager
 * and a RoomMobsManager into each one's context. Helpers act on one client through f.In; what they
 * cause reaches the other client only as the world is advanced. So a test changes one side, runs
 * the world until a condition holds or for a fixed time, and only then compares the two sides.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "tests/support/NetFixture.h"

namespace {

using run::GameManager;

// Two clients in one run room (client 0 the master), each scene with the director and the mob
// registry.
class RunRoomState : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [this, i] {
        engine::TemplateRegistry::Get().Register("TestMob", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
        });
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
        // Each client counts into its own slot. The pointer is captured by value because i is gone
        // by the time the event fires.
        int* count = &battleEvents[i];
        core::GlobalEventManager::Get().GetEvent<core::ChangeBattleStateOtherPlayersEvent>().Subscribe(
            core::EventHandler<bool>::Bind(count, [count](const bool&) { ++*count; }));
      });
    }
    f.world.Step();
  }

  bool InBattle(int i) {
    return f.In(i, [] { return GameManager::Get().IsInBattle(); });
  }
  // Publishes on client i's own bus only, so a change seen on the other client must have come
  // through the relay. The arguments live on this stack frame, and handlers get their address just
  // for the length of the call.
  void Fight(int i, bool start) {
    f.In(i, [start] {
      dungeon::FightStatusEventArgs args{};
      auto& bus = core::GlobalEventManager::Get();
      if (start) {
        bus.GetEvent<dungeon::FightStartEvent>().Publish(&args);
      } else {
        bus.GetEvent<dungeon::FightEndEvent>().Publish(&args);
      }
    });
  }
  // A mob of the master, on both clients and in both registries.
  std::int32_t SpawnMob() {
    const std::int32_t id = f.In(0, [this] {
      return f.client(0)
          .InstantiateSceneObject("TestMob", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    // The view id names the same mob on both clients, but client 1's copy arrives later; the loop
    // below dereferences it, so the wait comes first.
    EXPECT_TRUE(f.RunUntil([&] { return f.client(1).FindView(id) != nullptr; }));
    for (int i = 0; i < 2; ++i) f.In(i, [&] { mobs::RoomMobsManager::Get().AddMob(*Mob(i, id), false); });
    return id;
  }
  // Null once the client has no view with this id, which is how the tests see that a mob's object
  // is gone.
  player::MobHealth* Mob(int i, std::int32_t id) {
    realtime::NetworkView* view = f.client(i).FindView(id);
    return view ? view->GetComponent<player::MobHealth>() : nullptr;
  }
  // Asks the registry, not the scene: a mob taken out with RemoveMob can still have its object
  // standing.
  bool Registered(int i, std::int32_t id) {
    return f.In(i, [&] {
      for (const player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobHealths()) {
        if (mob->GetComponent<realtime::NetworkView>()->viewID() == id) return true;
      }
      return false;
    });
  }

  testing_support::NetFixture f;
  // Counts starts and ends alike, as the handler ignores the event's bool.
  int battleEvents[2] = {0, 0};
};

TEST_F(RunRoomState, WhoeverIsMasterRelaysFightsToEveryone) {
  Fight(0, true);
  ASSERT_TRUE(f.RunUntil([&] { return InBattle(0) && InBattle(1); }));
  EXPECT_EQ(battleEvents[0], 1);
  EXPECT_EQ(battleEvents[1], 1);
  Fight(0, false);
  ASSERT_TRUE(f.RunUntil([&] { return !InBattle(0) && !InBattle(1); }));

  // another client's fights are not relayed until it has become master
  Fight(1, true);
  // Nothing should happen here, so there is no condition to wait for; a full second gives a
  // wrongly sent relay time to arrive.
  f.world.RunFor(1.0);
  EXPECT_FALSE(InBattle(0));
  f.In(0, [this] { f.client(0).SetMasterClient(f.client(1).localActorNumber()); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).isMasterClient(); }));
  Fight(0, true);
  f.world.RunFor(1.0);
  EXPECT_FALSE(InBattle(1)) << "the former master relays no more";
  Fight(1, true);
  ASSERT_TRUE(f.RunUntil([&] { return InBattle(0) && InBattle(1); }));
  // Client 0 heard the first start, its end and the new master's start, which makes 3; the two
  // fights published by a client that was not master added nothing.
  EXPECT_EQ(battleEvents[0], 3);
}

// Three mobs cover the cases: one in both registries, one only in the master's, one only in the
// asker's. The first lives on, the second dies on both clients, and the third disappears from the
// asker.
TEST_F(RunRoomState, ARejoiningClientsMobsAreReconciledWithTheMasters) {
  const std::int32_t kept = SpawnMob();
  const std::int32_t missedByAsker = SpawnMob();
  const std::int32_t goneOnMaster = SpawnMob();
  f.In(1, [&] { mobs::RoomMobsManager::Get().RemoveMob(*Mob(1, missedByAsker)); });
  f.In(0, [&] { mobs::RoomMobsManager::Get().RemoveMob(*Mob(0, goneOnMaster)); });

  // an ask in another player's name kills nothing
  f.In(1, [this] {
    // Client 1 sends the RPC directly with client 0's actor number. Its empty list claims that the
    // asker holds no mobs at all.
    auto* view = f.client(1).FindView(mobs::RoomMobsManager::kSceneViewId);
    view->RPC<&mobs::RoomMobsManager::AskForActiveMobsRPC>(realtime::RpcTarget::MasterClient, f.client(0).localActorNumber(),
                                                           std::vector<std::int32_t>{});
  });
  f.world.RunFor(1.0);
  EXPECT_FALSE(f.In(0, [&] { return Mob(0, kept)->isDead(); }));

  // the director asks a second after the room is rejoined
  f.In(1, [] {
    GameManager::SetRejoin(true);
    GameManager::Get().OnJoinedRoom();
  });
  // Stops just short of the one-second delay, so the asker's extra mob must still be there.
  f.world.RunFor(0.9);
  EXPECT_NE(Mob(1, goneOnMaster), nullptr);
  // removed on the asker only
  ASSERT_TRUE(f.RunUntil([&] { return Mob(1, goneOnMaster) == nullptr; }, 2.0));
  ASSERT_TRUE(f.RunUntil([&] {
    return f.In(0, [&] { return Mob(0, missedByAsker)->isDead(); }) &&
           f.In(1, [&] { return Mob(1, missedByAsker)->isDead(); });
  }));
  EXPECT_FALSE(f.In(0, [&] { return Mob(0, kept)->isDead(); }));
  EXPECT_FALSE(f.In(1, [&] { return Mob(1, kept)->isDead(); }));
  EXPECT_TRUE(Registered(1, kept));
  // the master's copy of the mob it had dropped stays as it was
  EXPECT_NE(Mob(0, goneOnMaster), nullptr);
  EXPECT_FALSE(f.In(0, [&] { return Mob(0, goneOnMaster)->isDead(); }));
}

TEST_F(RunRoomState, AMobTheMasterJustMadeIsSparedByARejoinersAsk) {
  const std::int32_t onItsWay = SpawnMob();
  // Dropping the mob from client 1's registry stands in for a spawn that has not reached it yet.
  f.In(1, [&] { mobs::RoomMobsManager::Get().RemoveMob(*Mob(1, onItsWay)); });
  // Calls the ask directly, without the rejoin delay, and leaves half a second for the answer.
  const auto ask = [&] {
    f.In(1, [] { mobs::RoomMobsManager::Get().AskForActiveMobs(); });
    f.world.RunFor(0.5);
  };
  ask();
  EXPECT_FALSE(f.In(0, [&] { return Mob(0, onItsWay)->isDead(); }));
  // Runs the whole grace time after the first ask, so the mob is older than that by the second.
  // The lists are unchanged; age alone turns sparing into killing.
  f.world.RunFor(mobs::RoomMobsManager::kNewMobGrace);
  ask();
  EXPECT_TRUE(f.In(0, [&] { return Mob(0, onItsWay)->isDead(); }));
}

}  // namespace
