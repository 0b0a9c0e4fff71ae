/*
 * Two simulated clients share a room in which client 0's hero owns a teleport beacon, and the
 * tests check who can pick the beacon up or destroy it. The fixture's constructor does the setup
 * in order: templates on both clients, heroes, beacon, owner, then the pick-up callback. After
 * that a test moves heroes with Place, lets the room run, and reads the shared pickUps count and
 * BeaconOn.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/shop/GoldController.h"
#include "src/skills/attackobjects/TeleportBeam.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

const engine::Vector3 kBeaconAt(10, 0, 0);
const engine::Vector3 kAway(-10, 0, 0);

// A beacon of client 0's hero, with client 1's hero about; both heroes have bodies on the heroes' layer.
class TeleportBeams : public CombatFixture {
 protected:
  TeleportBeams() {
    // Each client's context gets both templates before anything is spawned from them by name.
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      auto& templates = engine::TemplateRegistry::Get();
      templates.Register("BeamHero", [](engine::GameObject& go) {
        go.set_tag("Player");
        go.set_layer(engine::PhysicsLayers::Player);
        go.AddComponent<engine::CapsuleCollider>();
        go.AddComponent<player::PlayerStatistic>();
        go.AddComponent<shop::GoldController>();
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::Shield>();
        go.AddComponent<player::PlayerHealth>();
      });
      templates.Register("Beacon", [](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Triggers);
        auto& volume = go.AddComponent<engine::SphereCollider>();
        volume.set_radius(1.0f);
        volume.set_isTrigger(true);
        go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
        go.AddComponent<skills::TeleportBeam>();
      });
    }
    owner = SpawnHero(0, 100, "BeamHero");
    other = SpawnHero(1, 100, "BeamHero");
    // Both heroes stand 20 units from the beacon's spot before it exists, far outside its trigger
    // of radius 1, so no test starts with a contact.
    Place(owner, kAway);
    Place(other, kAway);
    beacon = In(0, [&] {
      return room.client(0).Instantiate("Beacon", kBeaconAt, engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
    });
    // The owner is set on both clients next, so client 1's copy of the beacon has to have arrived
    // by then.
    EXPECT_TRUE(room.RunUntil([&] { return On<skills::TeleportBeam>(1, beacon) != nullptr; }));
    // What the blink skill's call does on each client.
    for (int i = 0; i < 2; ++i) {
      In(i, [&] { On<skills::TeleportBeam>(i, beacon)->SetOwner(&room.client(i).FindView(owner)->gameObject()); });
    }
    // Armed on client 0 only, so pickUps counts what the owner's client reports.
    In(0, [&] { On<skills::TeleportBeam>(0, beacon)->ArmForOwner([this] { ++pickUps; }); });
  }

  // Every client's copy of that hero stands there.
  void Place(std::int32_t hero, engine::Vector3 at) {
    // The position is written on both clients by hand, so no test depends on movement being
    // synchronised first.
    for (int i = 0; i < 2; ++i) In(i, [&] { room.client(i).FindView(hero)->gameObject().transform().set_position(at); });
  }
  bool BeaconOn(int client) { return In(client, [&] { return On<skills::TeleportBeam>(client, beacon) != nullptr; }); }

  std::int32_t owner = 0;
  std::int32_t other = 0;
  std::int32_t beacon = 0;
  int pickUps = 0;
};

TEST_F(TeleportBeams, OnlyItsOwnerPicksTheBeaconUpAndOnlyOnceItIsActive) {
  // Touched by its owner before it turns active: it stays.
  Place(owner, kBeaconAt);
  // This wait and the 0.6 s one below bracket the activation delay: still inactive after 0.2 s,
  // active after 0.8 s in all.
  Wait(0.2);
  EXPECT_EQ(pickUps, 0);
  EXPECT_FALSE(In(0, [&] { return On<skills::TeleportBeam>(0, beacon)->isActive(); }));
  // The owner steps off before the beacon turns active; otherwise it could be picked up at that
  // moment and the checks below would find it gone.
  Place(owner, kAway);
  Wait(0.6);
  EXPECT_TRUE(In(0, [&] { return On<skills::TeleportBeam>(0, beacon)->isActive(); }));
  // Only the owner's client turns it active.
  EXPECT_FALSE(In(1, [&] { return On<skills::TeleportBeam>(1, beacon)->isActive(); }));
  // Another hero walking in leaves it.
  Place(other, kBeaconAt);
  Wait(0.3);
  EXPECT_EQ(pickUps, 0);
  EXPECT_TRUE(BeaconOn(0) && BeaconOn(1));
  // The other hero leaves first, so the pick-up that follows can only come from the owner.
  Place(other, kAway);
  Place(owner, kBeaconAt);
  ASSERT_TRUE(room.RunUntil([&] { return !BeaconOn(0) && !BeaconOn(1); }, 1.0));
  EXPECT_EQ(pickUps, 1);
}

TEST_F(TeleportBeams, OnlyTheClientOwningTheBeaconTakesItDown) {
  // Client 1 did not create the beacon, so its call must leave both copies standing; the same call
  // on client 0 then removes both.
  In(1, [&] { On<skills::TeleportBeam>(1, beacon)->DestroyBeam(); });
  Wait(0.3);
  EXPECT_TRUE(BeaconOn(0) && BeaconOn(1));
  In(0, [&] { On<skills::TeleportBeam>(0, beacon)->DestroyBeam(); });
  EXPECT_TRUE(room.RunUntil([&] { return !BeaconOn(0) && !BeaconOn(1); }, 1.0));
  // Taking the beacon down directly does not count as a pick-up.
  EXPECT_EQ(pickUps, 0);
}

}  // namespace
}  // namespace player_tests
