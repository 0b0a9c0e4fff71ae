/*
 * Runs the objects that take control of a hero away (black hole, spider web, stun) and the floor
 * destroyer in a room of two clients. Client 0 is the master and spawns the objects. Pull and
 * chill are worked out by each client for its own hero, so the tests move and read a hero on its
 * owner's client. Place and Spawn step the world, so what follows them sees the state after the
 * objects had time to act.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobskills/SpiderWebController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/ControlTemplates.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/shop/GoldController.h"
#include "src/skills/attackobjects/BlackHoleController.h"
#include "src/skills/attackobjects/FloorDestroyer.h"
#include "src/skills/attackobjects/PlayerStunController.h"
#include "src/skills/attackobjects/SpiderWebPlayerCollider.h"
#include "tests/player/CombatFixture.h"
#include "tests/support/Allocations.h"
#include "tests/support/LogLines.h"

namespace player_tests {
namespace {

const engine::Vector3 kHoleAt(10, 0, 0);
const engine::Vector3 kWebAt(0, 0, 6);
// A starting place 12 from the web and more than 11 from the hole.
const engine::Vector3 kAside(0, 0, -6);

// A hero for each client that carries buffs, with the shipped control objects and web on both.
class ControlObjects : public CombatFixture {
 protected:
  ControlObjects() {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      scenes::RegisterControlTemplates();
      scenes::RegisterMobFeatureTemplates();
      // Unlike the plain "Hero" template, this one puts the hero on the player layer and adds
      // CurrentBuffs, which Chilled reads. It has to be registered on both clients before the
      // first SpawnHero.
      engine::TemplateRegistry::Get().Register("BuffHero", [](engine::GameObject& go) {
        go.set_tag("Player");
        go.set_layer(engine::PhysicsLayers::Player);
        go.AddComponent<player::PlayerStatistic>();
        go.AddComponent<shop::GoldController>();
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::Shield>();
        go.AddComponent<player::PlayerHealth>();
        go.AddComponent<effects::CurrentBuffs>();
      });
    }
    heroes[0] = SpawnHero(0, 100, "BuffHero");
    heroes[1] = SpawnHero(1, 100, "BuffHero");
    Place(0, kAside + engine::Vector3(-20, 0, 0));
    Place(1, kAside);
  }

  // The first argument says whose copy, the second whose hero. The view is dereferenced without a
  // null test, so it must exist on that client.
  engine::GameObject& Hero(int client, int owner) { return room.client(client).FindView(heroes[owner])->gameObject(); }
  // The hero's own client puts it there; the others follow its state.
  void Place(int owner, engine::Vector3 at) {
    In(owner, [&] { Hero(owner, owner).transform().set_position(at); });
    Wait(0.2);
  }
  // Read on the owner's client, where the position is set and not followed, and returned by value
  // so that it can be compared after more steps.
  engine::Vector3 OwnAt(int owner) { return In(owner, [&] { return Hero(owner, owner).transform().position(); }); }
  // Client 0 owns what it creates here, which the stun test relies on. Returns once client 1 has
  // the object too, so both clients can be queried right away.
  std::int32_t Spawn(const std::string& name, engine::Vector3 at) {
    const std::int32_t id = In(0, [&] {
      return room.client(0).Instantiate(name, at, engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  bool Chilled(int owner) {
    return In(owner, [&] { return Hero(owner, owner).GetComponent<effects::CurrentBuffs>()->HaveBuff("Chill"); });
  }

  std::int32_t heroes[2] = {0, 0};
};

TEST_F(ControlObjects, ABlackHolePullsEachClientsOwnHeroButNotAStunnedOrDeadOne) {
  Place(0, engine::Vector3(0, 0, 0));
  Place(1, engine::Vector3(0, 0, 4));
  // Taken before the hole exists. Pull during Spawn's own steps counts as well, and the margin
  // below has to cover it.
  const engine::Vector3 start[2] = {OwnAt(0), OwnAt(1)};
  const std::int32_t hole = Spawn("BlackHole", kHoleAt);
  const float pull = In(1, [&] { return On<skills::BlackHoleController>(1, hole)->attractForceCoef(); });
  // With a pull of zero the comparisons below would hold without any movement.
  ASSERT_GT(pull, 0.0f);
  Wait(1.0);
  for (int owner = 0; owner < 2; ++owner) {
    // The pull is a speed towards the hole, so one second should shorten the distance by about
    // that much. The heroes start 10 and about 10.8 away.
    const float moved = glm::distance(start[owner], kHoleAt) - glm::distance(OwnAt(owner), kHoleAt);
    EXPECT_NEAR(moved, pull * 1.0f, pull * 0.15f) << "hero of client " << owner;
  }
  // Stunned, client 1's hero stays; client 0's dies and stays.
  In(1, [&] { Hero(1, 1).GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::stuned, 0, true); });
  In(0, [&] { room.client(0).FindView(heroes[0])->RPC<&player::PlayerHealth::Die>(realtime::RpcTarget::All, 0); });
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return Hero(0, 0).GetComponent<player::PlayerHealth>()->isDead(); }); }));
  // Taken once the stun and the death are in force, so movement before them does not count.
  const engine::Vector3 held[2] = {OwnAt(0), OwnAt(1)};
  Wait(0.5);
  EXPECT_LT(glm::distance(OwnAt(0), held[0]), 0.01f);
  EXPECT_LT(glm::distance(OwnAt(1), held[1]), 0.01f);
  // The stun over, the pull goes on.
  In(1, [&] { Hero(1, 1).GetComponent<player::PlayerPerks>()->RemovePerk(player::PerkType::stuned); });
  Wait(0.5);
  // Half a second at full pull would be 0.5 of it. Asking for 0.3 leaves room for a late start
  // after the stun.
  EXPECT_GT(glm::distance(OwnAt(1), held[1]), pull * 0.3f);
  // Its time over, the hole is gone on both and pulls no more.
  ASSERT_TRUE(room.RunUntil([&] { return room.client(0).FindView(hole) == nullptr && room.client(1).FindView(hole) == nullptr; }, 5.0));
  const engine::Vector3 after = OwnAt(1);
  Wait(0.5);
  EXPECT_LT(glm::distance(OwnAt(1), after), 0.01f);
}

// Frames of the hole's pull and of the web's range test, with nothing else of the frame.
TEST_F(ControlObjects, ThePullAndTheWebsRangeTestAllocateNothingPerFrame) {
  // Inside the web all along: its slow was given at its placing.
  Place(1, kWebAt);
  const std::int32_t hole = Spawn("BlackHole", kHoleAt);
  const std::int32_t web = Spawn("SpiderWebZone", kWebAt);
  In(1, [&] {
    engine::Context& context = engine::Current();
    skills::SpiderWebPlayerCollider& range = *On<skills::SpiderWebPlayerCollider>(1, web);
    // A hole at rest would allocate nothing either, so the pull must be running before the count
    // starts.
    ASSERT_TRUE(On<skills::BlackHoleController>(1, hole)->isPulling());
    const engine::Vector3 before = Hero(1, 1).transform().position();
    std::size_t allocations = 0;
    {
      // Counts for this block only. The total is copied out before the block ends, so what the
      // checks below allocate stays out of it.
      CountedAllocations counted;
      for (int frame = 0; frame < 20; ++frame) {
        // Each round does by hand what the hole and the web need of a frame: move the frame number
        // on, resume the routines waiting for a frame, and run the web's range test.
        ++context.time().frameCount;
        context.routines().RunFrameWaits();
        range.Update();
      }
      allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0u);
    // Shows that the loop did real work, so the zero above means something.
    EXPECT_NE(Hero(1, 1).transform().position(), before) << "the frames pulled";
  });
}

TEST_F(ControlObjects, AFloorDestroyerBreaksTheFloorPieceUnderItButNothingOverAWideGap) {
  // The probe stands at 0.1 and the floor's top lies 0.1 above its centre, so the gap equals the
  // drop. The cases put the reach between 19.5 and 25.
  const struct {
    float drop;
    bool breaks;
  } cases[] = {{5.0f, true}, {19.5f, true}, {25.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("a floor " + std::to_string(c.drop) + " below");
    // These references turn null when their object is destroyed, which is how the test sees the
    // floor break.
    engine::Ref<engine::GameObject> floor;
    engine::Ref<skills::FloorDestroyer> destroyer;
    In(0, [&] {
      engine::GameObject& piece = engine::GameObject::Create("FloorPiece");
      piece.transform().set_position(engine::Vector3(30, -c.drop, 30));
      piece.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(4, 0.2f, 4));
      floor = &piece;
      engine::GameObject& probe = engine::GameObject::Create("Probe");
      probe.transform().set_position(engine::Vector3(30, 0.1f, 30));
      destroyer = &probe.AddComponent<skills::FloorDestroyer>();
    });
    Wait(1.0);
    EXPECT_EQ(In(0, [&] { return floor.get() == nullptr; }), c.breaks);
    // A destroyer that finds no floor stays undone, and its object outlives the break in either
    // case, so it can still be asked here.
    EXPECT_EQ(In(0, [&] { return destroyer->done(); }), c.breaks);
    In(0, [&] {
      // The floor is still there only in the case that must not break it.
      if (engine::GameObject* piece = floor.get()) engine::Destroy(*piece);
      engine::Destroy(destroyer->gameObject());
    });
    // The next case uses the same spot, so the old floor and probe must be gone before it starts.
    Wait(0.1);
  }
}

// The range ends between 2.5 and 3.5 from the web's centre, and the hero is placed on either side
// of that edge. Chill must follow the hero's position both ways and must also end when the web
// goes while the hero is still inside.
TEST_F(ControlObjects, ASpiderWebChillsTheOwnHeroInItsRangeAndLetsGoOnLeavingOrWhenRemoved) {
  const std::int32_t web = Spawn("SpiderWebZone", kWebAt);
  ASSERT_TRUE(In(1, [&] { return On<skills::SpiderWebPlayerCollider>(1, web)->isActive(); }));
  EXPECT_FALSE(Chilled(1));
  Place(1, kWebAt + engine::Vector3(0, 0, 2.5f));
  EXPECT_TRUE(Chilled(1));
  // Only each client's own hero: client 0's hero far off stays free.
  EXPECT_FALSE(Chilled(0));
  Place(1, kWebAt + engine::Vector3(0, 0, 3.5f));
  EXPECT_FALSE(Chilled(1)) << "well within the chill's own time, leaving ends it";
  Place(1, kWebAt);
  ASSERT_TRUE(Chilled(1));
  // The fight over, the master removes the web for all, letting go of the hero in it.
  In(0, [] {
    dungeon::FightStatusEventArgs args;
    // Published in client 0's context alone, so client 1 can learn of the removal only over the
    // network.
    core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
  });
  Wait(0.2);
  EXPECT_FALSE(Chilled(1));
  // The web lets go before it disappears: at 0.2 s its view must still be found here, with the
  // range already off. The view itself may take up to 2 s more.
  EXPECT_FALSE(In(1, [&] { return On<skills::SpiderWebPlayerCollider>(1, web)->isActive(); }));
  EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(web) == nullptr; }, 2.0));
}

// Client 1 sends the removal call itself, and client 0 must refuse it and count it against the
// sender. The web stays active and client 0's hero stays chilled.
TEST_F(ControlObjects, AWebRemovalFromAClientNotTheMasterIsRefused) {
  const std::int32_t web = Spawn("SpiderWebZone", kWebAt);
  Place(0, kWebAt);
  ASSERT_TRUE(Chilled(0));
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  // The count is kept per sender, so the test compares against its value from before the call.
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
  // Sent to the others only, so client 1 does not run the removal on its own copy.
  In(1, [&] { room.client(1).FindView(web)->RPC<&mobskills::SpiderWebController::RemoveWebRPC>(realtime::RpcTarget::Others); });
  Wait(0.3);
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 1);
  EXPECT_TRUE(Chilled(0));
  EXPECT_TRUE(In(0, [&] { return On<skills::SpiderWebPlayerCollider>(0, web)->isActive(); }));
}

// Two overlapping webs: the hero carries one chill at a time, the second web's only once out of the first.
TEST_F(ControlObjects, AHeroInTwoWebsCarriesOneChillAndTheSecondWebsOnlyOnceOutOfTheFirst) {
  Spawn("SpiderWebZone", kWebAt);
  Place(1, kWebAt + engine::Vector3(0, 0, 1));
  ASSERT_TRUE(Chilled(1));
  Spawn("SpiderWebZone", kWebAt + engine::Vector3(0, 0, 4));
  // Counts the running chills on the owner's client. Entries that are null or have ended are
  // passed over.
  const auto chills = [&] {
    return In(1, [&] {
      int n = 0;
      for (const auto& buff : Hero(1, 1).GetComponent<effects::CurrentBuffs>()->Running()) {
        if (buff && buff->isRun() && buff->name == "Chill") ++n;
      }
      return n;
    });
  };
  // The webs' centres are 4 apart, so at 2 from the first the hero is 2 from the second as well,
  // inside both ranges.
  Place(1, kWebAt + engine::Vector3(0, 0, 2));
  EXPECT_EQ(chills(), 1);
  // Out of the first, still in the second: the second's own chill follows.
  Place(1, kWebAt + engine::Vector3(0, 0, 5));
  EXPECT_TRUE(Chilled(1));
  EXPECT_EQ(chills(), 1);
  // Now 9 from the first web and 5 from the second, out of both.
  Place(1, kWebAt + engine::Vector3(0, 0, 9));
  EXPECT_FALSE(Chilled(1));
}

TEST_F(ControlObjects, AWebWhoseTimeIsUpLetsGoOfTheHeroInIt) {
  Spawn("SpiderWebZone", kWebAt);
  // Late in the web's life, so its end comes well within the chill's own time.
  Wait(4.8);
  Place(1, kWebAt);
  // About 5 s after the spawn the web must still be active. Its end then has to come within the
  // next 1.5 s.
  ASSERT_TRUE(Chilled(1));
  EXPECT_TRUE(room.RunUntil([&] { return !Chilled(1); }, 1.5));
}

// The stun's owner attaches it; it goes from every client with the held one's death, its end
// trigger, or a call naming no combatant.
TEST_F(ControlObjects, AStunHoldsWhomItsOwnerNamesUntilItsDeathOrItsEndTrigger) {
  // Tells whether, on that client, the stun hangs under that client's copy of the hero. The stun
  // must still exist there, since its view is not tested for null.
  const auto held = [&](int client, std::int32_t stun, int owner) {
    return In(client, [&] {
      const engine::Transform* parent = room.client(client).FindView(stun)->transform().parent();
      return parent == &Hero(client, owner).transform();
    });
  };
  const auto gone = [&](std::int32_t stun) {
    return room.RunUntil([&] { return !room.client(0).FindView(stun) && !room.client(1).FindView(stun); }, 1.0);
  };
  // Called on client 0, which spawned the stun and so owns it. The wait lets the attachment reach
  // client 1.
  const auto attach = [&](std::int32_t stun, std::int32_t viewId) {
    In(0, [&] { On<skills::PlayerStunController>(0, stun)->SetParent(viewId); });
    Wait(0.2);
  };

  const std::int32_t first = Spawn("PlayerStun", engine::Vector3(5, 0, 5));
  // Client 1 skips SetParent and sends the call behind it directly, naming its own hero. Client 0
  // must not act on it.
  In(1, [&] { room.client(1).FindView(first)->RPC<&skills::PlayerStunController::SetParentRPC>(realtime::RpcTarget::All, heroes[1]); });
  Wait(0.2);
  EXPECT_FALSE(held(0, first, 1)) << "only the stun's owner attaches it";
  attach(first, heroes[1]);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(held(i, first, 1)) << "client " << i;
    // Being the parent is not enough: the stun spawned at (5, 0, 5) must also have moved onto the
    // hero on each client.
    EXPECT_LT(In(i, [&] { return glm::distance(room.client(i).FindView(first)->transform().position(), Hero(i, 1).transform().position()); }),
              0.01f);
  }
  In(1, [&] { room.client(1).FindView(heroes[1])->RPC<&player::PlayerHealth::Die>(realtime::RpcTarget::All, 0); });
  EXPECT_TRUE(gone(first)) << "the held hero died";

  // Hero 1 is dead from here on, so the second stun is put on client 0's hero.
  const std::int32_t second = Spawn("PlayerStun", engine::Vector3(5, 0, 5));
  attach(second, heroes[0]);
  ASSERT_TRUE(held(1, second, 0));
  In(0, [&] { On<dungeon::Trigger>(0, second)->Run(0); });
  EXPECT_TRUE(gone(second)) << "its end trigger ran on the master";

  // Set up before the third stun is spawned, so that the line logged on attaching is caught.
  testing_support::LogLines log;
  const std::int32_t third = Spawn("PlayerStun", engine::Vector3(5, 0, 5));
  // No view has this id, so the stun finds nobody to hold. It must log that and go from both
  // clients instead of staying unattached.
  attach(third, 424242);
  EXPECT_TRUE(gone(third)) << "an unheld stun goes";
  EXPECT_TRUE(log.Has("which is no combatant here"));
}

}  // namespace
}  // namespace player_tests
