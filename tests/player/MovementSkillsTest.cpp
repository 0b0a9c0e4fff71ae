/*
 * Casts the movement spells of one hero in a two-client room, the teleport beacon, the charge and
 * the jump, and also checks an animation event that holds the hero in place. A test finds the
 * spell's slot by name, casts it on client 0, lets simulated time pass and then reads positions,
 * spell state and control flags, for the beacon mostly on both clients. Several waits are chosen
 * to fall inside a phase of a spell, so a change to its timing shifts what they observe.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerRenderController.h"
#include "src/skills/attackobjects/TeleportBeam.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/skills/movement/BlinkToObjectSkill.h"
#include "src/skills/movement/ChargeSkill.h"
#include "src/skills/movement/JumpSkill.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::BlinkToObjectSkill;
using skills::SkillController;

// The movement spells of client 0's hero, which faces +z from the origin; client 0 is the master.
class MovementSkills : public SkillFixture {
 protected:
  SkillController& Skills(int client) { return On<SkillController>(client); }
  template <class S>
  S& Held(int client, std::int32_t index) {
    // The slot must hold a spell of class S: the cast yields null for another class, and the
    // result is dereferenced at once.
    return *In(client, [&] { return dynamic_cast<S*>(Skills(client).slot(index)); });
  }
  void Cast(std::int32_t index) { In(0, [&] { Skills(0).UseSkill(index); }); }
  // Puts the hero there in one jump rather than walking it; the half second lets the rooms take in
  // the new position before the test reads anything.
  void MoveHero(engine::Vector3 to) {
    In(0, [&] { Hero(0).transform().set_position(to); });
    Wait(0.5);
  }
  int Beacons(int client) {
    // Counts beam objects in the client's world, whereas Placed asks the spell whether it still
    // refers to one. Checking both shows that neither an object nor a reference is left behind.
    return In(client, [&] { return static_cast<int>(engine::FindObjectsOfType<skills::TeleportBeam>().size()); });
  }
  bool Placed(int client, std::int32_t index) { return Held<BlinkToObjectSkill>(client, index).curTeleportObj() != nullptr; }
  float ModelHeight(int client) {
    // The local position measures how far the model has sunk below the hero's own root, whatever
    // height the hero stands at.
    return In(client, [&] { return On<player::PlayerRenderController>(client).playerModel()->transform().localPosition().y; });
  }
  // Mortal, free to walk, turn and cast, the model up: as before a teleport.
  void ExpectFree(int client) {
    SCOPED_TRACE(client);
    In(client, [&] {
      EXPECT_FALSE(On<player::PlayerHealth>(client).isImmortal());
      EXPECT_TRUE(On<player::PlayerController>(client).canMove());
      EXPECT_TRUE(On<player::PlayerController>(client).canRotate());
      EXPECT_TRUE(Skills(client).canUseSkills());
      EXPECT_TRUE(Hero(client).GetComponent<engine::CapsuleCollider>()->enabled());
    });
    EXPECT_FLOAT_EQ(ModelHeight(client), 0.0f);
  }
};

TEST_F(MovementSkills, TheBeaconCostsNoCooldownToPlaceAndTheTeleportCarriesAHiddenImmortalHeroToIt) {
  const std::int32_t index = Slot("TeleportBeacon");
  Cast(index);
  Wait(0.5);
  EXPECT_FALSE(In(0, [&] { return Skills(0).IsSkillOnCd(index); }));
  EXPECT_TRUE(Placed(0, index));
  EXPECT_TRUE(Placed(1, index));
  // Remembered now, because the beacon no longer exists once the hero has landed.
  const engine::Vector3 beacon = In(0, [&] { return Held<BlinkToObjectSkill>(0, index).curTeleportObj()->transform().position(); });
  // Twelve units away, so that landing on the beacon cannot be mistaken for staying put.
  MoveHero(engine::Vector3(12, 0, 0));

  // With a beacon standing, the same slot teleports instead of placing, and it is this cast that
  // starts the cooldown.
  Cast(index);
  EXPECT_TRUE(In(0, [&] { return Skills(0).IsSkillOnCd(index); }));
  // Sinking under the floor by now, and on its way on both clients.
  Wait(1.3);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_TRUE(Held<BlinkToObjectSkill>(client, index).isTeleporting());
    EXPECT_TRUE(In(client, [&] { return On<player::PlayerHealth>(client).isImmortal(); }));
    EXPECT_FALSE(In(client, [&] { return On<player::PlayerController>(client).canMove(); }));
    EXPECT_FALSE(In(client, [&] { return Skills(client).canUseSkills(); }));
    EXPECT_LT(ModelHeight(client), -1.5f);
  }
  Wait(1.5);
  // Read 2.8 seconds after the second cast, with the landing done.
  const engine::Vector3 landed = In(0, [&] { return Hero(0).transform().position(); });
  EXPECT_NEAR(landed.x, beacon.x, 1e-3);
  EXPECT_NEAR(landed.z, beacon.z, 1e-3);
  // Landing on it used it up.
  for (int client = 0; client < 2; ++client) {
    EXPECT_FALSE(Placed(client, index));
    EXPECT_EQ(Beacons(client), 0);
    ExpectFree(client);
  }
}

TEST_F(MovementSkills, BeaconCallsFromAClientThatMayNotSendThemAreRefused) {
  const std::int32_t index = Slot("TeleportBeacon");
  Cast(index);
  Wait(0.5);
  ASSERT_TRUE(Placed(0, index));
  const engine::Vector3 at = In(0, [&] { return Hero(0).transform().position(); });
  // Client 1 neither owns the hero nor is the master.
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  // Refusals are counted per sender, and the check below compares with this starting value.
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
  In(1, [&] {
    realtime::NetworkView& hero = *room.client(1).FindView(heroId);
    constexpr auto kAll = realtime::RpcTarget::All;
    hero.RPC<&BlinkToObjectSkill::StartBlinkRPC>(kAll);
    // A target far from the hero, so that a call that got through would show in the position
    // check.
    hero.RPC<&BlinkToObjectSkill::EndBlinkRPC>(kAll, engine::Vector3(30, 0, 30));
    hero.RPC<&BlinkToObjectSkill::OnPickUpBeamRPC>(kAll);
    hero.RPC<&BlinkToObjectSkill::ReturnBeamRPC>(kAll);
  });
  Wait(1.0);
  // Four calls, four refusals, each counted once; the checks after this show that none of them had
  // an effect either.
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 4);
  EXPECT_FALSE(Held<BlinkToObjectSkill>(0, index).isTeleporting());
  EXPECT_TRUE(Placed(0, index));
  EXPECT_EQ(Beacons(0), 1);
  EXPECT_NEAR(glm::length(In(0, [&] { return Hero(0).transform().position(); }) - at), 0, 1e-3);
  ExpectFree(0);
}

TEST_F(MovementSkills, ABeaconPlacedUnderTheHeroIsPickedUpOnlyOnceTheHeroWalksOutAndBackIn) {
  const std::int32_t index = Slot("TeleportBeacon");
  Cast(index);
  // A full second of standing on the beacon must not pick it up.
  Wait(1.0);
  EXPECT_EQ(Beacons(0), 1);
  EXPECT_EQ(Beacons(1), 1);
  MoveHero(engine::Vector3(5, 0, 0));
  EXPECT_EQ(Beacons(0), 1);
  // The beacon stands at the origin, so this is the walk back in.
  MoveHero(engine::Vector3(0, 0, 0));
  for (int client = 0; client < 2; ++client) {
    EXPECT_EQ(Beacons(client), 0);
    EXPECT_FALSE(Placed(client, index));
  }
  // Walking in took it away without a teleport: the next cast places a new one without cooldown.
  Cast(index);
  Wait(0.5);
  EXPECT_FALSE(In(0, [&] { return Skills(0).IsSkillOnCd(index); }));
  EXPECT_TRUE(Placed(0, index));
}

TEST_F(MovementSkills, ABeaconTakenAwayMidTeleportGivesTheHeroBackItsModelMortalityAndControls) {
  const std::int32_t index = Slot("TeleportBeacon");
  Cast(index);
  Wait(0.5);
  MoveHero(engine::Vector3(12, 0, 0));
  Cast(index);
  Wait(0.7);  // the hero is sinking
  // The same call that is refused from a stranger is obeyed here, since client 0 owns the hero and
  // is the master.
  In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&BlinkToObjectSkill::ReturnBeamRPC>(realtime::RpcTarget::All); });
  // Longer than the 2.8 seconds within which an undisturbed teleport lands, so a landing still
  // pending would have shown by now.
  Wait(3.0);
  const engine::Vector3 stayed = In(0, [&] { return Hero(0).transform().position(); });
  // The hero stays where it cast, at 12, rather than at 0 where the beacon stood.
  EXPECT_NEAR(stayed.x, 12, 1e-3);
  for (int client = 0; client < 2; ++client) {
    EXPECT_EQ(Beacons(client), 0);
    EXPECT_FALSE(Held<BlinkToObjectSkill>(client, index).isTeleporting());
    ExpectFree(client);
  }
}

TEST_F(MovementSkills, WhoeverIsMasterAtAFightStartSendsABeaconOutsideTheRoomBack) {
  const std::int32_t index = Slot("TeleportBeacon");
  for (int client = 0; client < 2; ++client) {
    // A registry that knows no room holds no beacon in the current one.
    In(client, [] { engine::GameObject::Create("Rooms").AddComponent<dungeon::RoomsController>(); });
  }
  Cast(index);
  Wait(0.5);
  // Publishes within one client's context, so the fight starts for that client's listeners alone.
  const auto fightStarts = [&](int client) {
    In(client, [] {
      dungeon::FightStatusEventArgs args;
      // The arguments live on the stack and are valid just for the length of this call.
      core::GlobalEventManager::Get().GetEvent<dungeon::FightStartEvent>().Publish(&args);
    });
    Wait(0.5);
  };
  // Not the master: nothing is sent.
  fightStarts(1);
  EXPECT_EQ(Beacons(0), 1);
  const std::int32_t second = In(1, [&] { return room.client(1).localActorNumber(); });
  In(0, [&] { room.client(0).SetMasterClient(second); });
  // The hand-over has to reach client 1 before the next fight, or that client would still act as a
  // non-master.
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).isMasterClient(); }); }));
  // Same client and same event as before; only the master has changed, so that is what decides.
  fightStarts(1);
  EXPECT_EQ(Beacons(0), 0);
  EXPECT_EQ(Beacons(1), 0);
  EXPECT_FALSE(Placed(0, index));
}

TEST_F(MovementSkills, AChargeStopsBeforeAMobAndInTheOpenAtTheFirstFrameAtOrPastItsDistance) {
  const std::int32_t index = Slot("Charge");
  Cast(index);
  ASSERT_TRUE(room.RunUntil([&] { return !Held<skills::ChargeSkill>(0, index).isRushing(); }));
  // Distance covered in one frame at 30 units a second. At 0.02 seconds a frame this is 0.6, and a
  // charge of 10 would end from 10 up to 10.6.
  const float step = In(0, [] { return engine::Time::deltaTime(); }) * 30.0f;
  const engine::Vector3 open = In(0, [&] { return Hero(0).transform().position(); });
  EXPECT_NEAR(open.x, 0, 1e-3);
  EXPECT_GE(open.z, 10.0f - 1e-3f);
  EXPECT_LT(open.z, 10.0f + step);
  EXPECT_TRUE(In(0, [&] { return On<player::PlayerController>(0).canMove(); }));

  MoveHero(engine::Vector3(0));
  SpawnMob(engine::Vector3(0, 0, 6));
  // Without this wait the second cast would fall into the cooldown and no charge would begin.
  Wait(7.0);  // the cooldown
  Cast(index);
  ASSERT_TRUE(room.RunUntil([&] { return !Held<skills::ChargeSkill>(0, index).isRushing(); }));
  const float stopped = In(0, [&] { return Hero(0).transform().position().z; });
  // The mob's body starts at 5.5.
  EXPECT_LT(stopped, 5.5f);
  // The lower bound shows that the hero did run up to the mob instead of staying near its start.
  EXPECT_GT(stopped, 4.0f);
}

TEST_F(MovementSkills, AJumpLandsAtItsTakeOffHeightAfterDistanceOverSpeedSeconds) {
  const std::int32_t index = Slot("Jump");
  // Starts one unit up, so that returning to the take-off height differs from dropping to zero.
  MoveHero(engine::Vector3(0, 1, 0));
  // A low wall ahead is leapt over: only what reaches 4 units up shortens a jump.
  In(0, [&] {
    // The wall spans heights 0 to 2 and depths 3.75 to 4.25, right across the path of a hero who
    // starts at height 1 and lands at depth 8.
    engine::GameObject& wall = engine::GameObject::Create("LowWall");
    wall.set_layer(engine::PhysicsLayers::Walls);
    wall.transform().set_position(engine::Vector3(0, 1, 4));
    wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(6, 2, 0.5f));
  });
  const double start = In(0, [] { return static_cast<double>(engine::Time::time()); });
  Cast(index);
  bool rose = false;
  // The height is sampled whenever the condition is evaluated and remembered, because by the time
  // the jump ends the hero is back at 1.
  ASSERT_TRUE(room.RunUntil([&] {
    rose = rose || In(0, [&] { return Hero(0).transform().position().y > 1.5f; });
    return !Held<skills::JumpSkill>(0, index).isFlying();
  }));
  const double flew = In(0, [] { return static_cast<double>(engine::Time::time()); }) - start;
  const float frame = In(0, [] { return engine::Time::deltaTime(); });
  EXPECT_TRUE(rose);
  EXPECT_NEAR(Held<skills::JumpSkill>(0, index).flightTime(), 8.0f / 12.0f, 1e-4);
  // 8 units at 12 a second take about 0.667 seconds. The measured time moves in whole frames, so
  // it gets two frames of slack.
  EXPECT_NEAR(flew, 8.0 / 12.0, 2 * frame);
  const engine::Vector3 landed = In(0, [&] { return Hero(0).transform().position(); });
  EXPECT_FLOAT_EQ(landed.y, 1.0f);
  EXPECT_NEAR(landed.z, 8.0f, 1e-3);
  EXPECT_TRUE(In(0, [&] { return Hero(0).GetComponent<engine::CapsuleCollider>()->enabled(); }));
  EXPECT_TRUE(In(0, [&] { return On<player::PlayerController>(0).canMove(); }));
}

TEST_F(MovementSkills, TheRandomHeroAnimationHoldsTheHeroAndItsSkillsUntilItFinishes) {
  // Reads move, turn and cast permission together, so one comparison covers the whole hold.
  const auto held = [&] {
    return In(0, [&] {
      const auto& controller = On<player::PlayerController>(0);
      return std::tuple{controller.canMove(), controller.canRotate(), Skills(0).canUseSkills()};
    });
  };
  In(0, [] { core::GlobalEventManager::Get().GetEvent<eventmodes::OnRandomHeroAnimationStartEvent>().Publish(); });
  // The room is not stepped after publishing, so the flags must change within the event call
  // itself.
  EXPECT_EQ(held(), std::tuple(false, false, false));
  In(0, [] { core::GlobalEventManager::Get().GetEvent<eventmodes::OnRandomHeroAnimationFinishEvent>().Publish(); });
  EXPECT_EQ(held(), std::tuple(true, true, true));
}

}  // namespace
}  // namespace player_tests
