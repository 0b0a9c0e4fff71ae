/*
 * Runs a summoned defender in a simulated room of two clients and checks when it shoots, parks,
 * changes parent and disappears. The fixture prepares the templates, hero and mob on both clients,
 * and a test calls Summon before it looks at a defender. After that a test publishes an event or
 * calls the defender in one client's context, steps the room, and reads the results through Of,
 * which finds that client's own copy. Time is simulated, so the waits are chosen to fall just
 * before or just after a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/effects/defender/MagicDefender.h"
#include "src/hud/MapEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManagerEvents.h"
#include "src/scenes/RunTemplates.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/gameeffects/BuffsFixture.h"
#include "tests/support/LogLines.h"

namespace effects_tests {
namespace {

using effects::MagicDefender;

// A hero of client 0 with skill power 300, a mob 6 units ahead of it (with a level mob's hit box), and the hero's defender,
// summoned by the shipped effect on the hero's client.
struct Defender : BuffsFixture {
  Defender() {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      scenes::RegisterProjectileTemplates();
      MagicDefender::RegisterTemplate();
    }
    hero = SpawnHero(0);
    // Written to each client's copy of the hero, so both hold the 300 on which the expected damage
    // of 80 rests.
    for (int i = 0; i < 2; ++i) In(i, [&] { player::PlayerParams::GetPlayerParams(&Object(i, hero))->skillPower.baseValue = 300; });
    mob = SpawnSceneObject("Mob");
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        engine::GameObject& body = Object(i, mob);
        body.transform().set_position(Object(i, hero).transform().position() + engine::Vector3(0, 0, 6));
        // As tall as a level's mob, where the shots fly.
        auto* box = body.GetComponent<engine::BoxCollider>();
        // Two units high and centred at height 1, the box spans 0 to 2 above the mob's origin.
        box->set_size(engine::Vector3(1, 2, 1));
        box->set_center(engine::Vector3(0, 1, 0));
      });
    }
  }

  // The effect runs on the owner's client alone; the room is then stepped for up to 5 s, because
  // the other client's copy arrives later and may lack its owner or be inactive at first.
  void Summon() {
    In(0, [&] { effects::GameEffects::Get().Find("SummonMagicDefender")->Apply(Object(0, hero), nullptr, nullptr, {}); });
    ASSERT_TRUE(room.RunUntil([&] { return Of(0) && Of(1) && Of(0)->owner() && Of(1)->owner() && Of(1)->isActive(); }, 5));
  }
  // The client's defender; nullptr until it arrives or once it is gone.
  MagicDefender* Of(int client) {
    return In(client, [] { return engine::FindObjectOfType<MagicDefender>(); });
  }
  int MobHealth(int client) { return On<player::MobHealth>(client, mob)->health(); }
  // Steps for that long; each drop of the mob's health on client 0, where the hits are decided,
  // with its time.
  struct Hit {
    double time;
    int damage;
  };
  // Compares the health after a step with the health before it, so two hits within one step would
  // come out as a single Hit with their sum. A fall from 500 to 420 is recorded as 80; a rise
  // would give a negative damage.
  std::vector<Hit> HitsFor(double seconds) {
    std::vector<Hit> hits;
    int last = MobHealth(0);
    const double end = Now(0) + seconds;
    while (Now(0) < end) {
      room.world.Step();
      const int now = MobHealth(0);
      if (now != last) hits.push_back(Hit{Now(0), last - now});
      last = now;
    }
    return hits;
  }
  // How far the client's defender is from its place, which is the hero's position on that same
  // client plus the offset; 0 means it stands exactly there.
  double Distance(int client, engine::Vector3 offset) {
    return In(client, [&] {
      return glm::length(Of(client)->transform().position() - (Object(client, hero).transform().position() + offset));
    });
  }

  // Ids rather than pointers, since each client has its own object under the same id; Object and
  // On turn them into that client's copy.
  std::int32_t hero = 0;
  std::int32_t mob = 0;
};

TEST_F(Defender, AtOwnerPower300ItHitsTheNearestMobFor80EveryTwoSeconds) {
  Summon();
  EXPECT_EQ(In(0, [&] { return Of(0)->ShotDamage(); }), 80);
  const double start = Now(0);
  // With the first hit before 1.2 s and 2 s between hits, the fifth lands by about 9.2 s and a
  // sixth not before 10 s, so 9.5 s holds exactly five.
  const std::vector<Hit> hits = HitsFor(9.5);
  ASSERT_EQ(hits.size(), 5u);
  // The first shot leaves within 0.5 s of the first frame with a target; the bolt flies 6 units.
  EXPECT_LT(hits[0].time - start, 1.2);
  for (std::size_t k = 0; k < hits.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(hits[k].damage, 80);
    // The next frame past the cool-down.
    if (k > 0) EXPECT_NEAR(hits[k].time - hits[k - 1].time, 2.0 + kFrame / 2, kFrame);
  }
  // Gives client 1 time to learn of the last hit and still ends before a sixth. Five hits of 80
  // take 400, so the mob started the count at 500.
  Wait(0.5);
  EXPECT_EQ(MobHealth(0), 100);
  EXPECT_EQ(MobHealth(1), 100);
}

TEST_F(Defender, AMapTeleportParksItAndTwoAndAHalfSecondsLaterItStandsBesideItsOwner) {
  Summon();
  // The first hit has landed by 1.2 s and the next is due 2 s after it, so no bolt is in the air
  // when the defender is parked.
  Wait(1.5);
  const engine::Vector3 offset = In(0, [&] { return Of(0)->authored().positionOffset; });
  In(0, [] { core::GlobalEventManager::Get().GetEvent<core::PlayerMapTelportEvent>().Publish(); });
  for (int i = 0; i < 2; ++i) In(i, [&] { Object(i, hero).transform().set_position(engine::Vector3(40, 0, 40)); });
  // Longer than the 2 s between shots, so the silence can't be mere cool-down, yet short of the
  // 2.5 s at which the defender returns.
  const std::vector<Hit> parked = HitsFor(2.3);
  EXPECT_TRUE(parked.empty());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Of(i)->isTeleport());
    EXPECT_GT(Distance(i, offset), 10);
    EXPECT_FALSE(In(i, [&] { return Of(i)->transform().Find("FirePoint")->gameObject().activeSelf(); }));
  }
  // Brings the time since the teleport to 2.6 s, just past the 2.5 s.
  Wait(0.3);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Of(i)->isTeleport());
    EXPECT_LT(Distance(i, offset), 0.01);
  }
}

TEST_F(Defender, OnlyItsOwnerTellsItWhatToDoAndBadShotsAreDropped) {
  Summon();
  const std::int32_t other = In(1, [&] { return room.client(1).localPlayer()->actorNumber; });
  const std::int64_t refusedBefore = room.client(0).refusedCalls().from(other);
  In(1, [&] { Of(1)->GetComponent<realtime::NetworkView>()->RPC<&MagicDefender::Hide>(realtime::RpcTarget::All); });
  Wait(0.2);
  // Compared with the count taken before the call, so refusals during the set-up don't matter.
  EXPECT_EQ(room.client(0).refusedCalls().from(other), refusedBefore + 1);
  EXPECT_FALSE(Of(0)->isTeleport());

  testing_support::LogLines log;
  const auto [shotView, unknownView] = In(0, [&] {
    // A real projectile, so that the second call below gets past the view lookup and reaches the
    // damage check.
    engine::GameObject* shot = room.client(0).Instantiate(Of(0)->authored().projectile, engine::Vector3(0, 2, 0), engine::Quaternion(1, 0, 0, 0));
    const std::int32_t id = shot->GetComponent<realtime::NetworkView>()->viewID();
    return std::pair{id, id + 1000};
  });
  In(0, [&] {
    // Called directly on the owner's client, not sent as an RPC, to test the shot's own arguments
    // rather than its sender.
    Of(0)->CastDefenderProjectileRPC(unknownView, 0.0, 80);
    Of(0)->CastDefenderProjectileRPC(shotView, 0.0, -80);
  });
  EXPECT_TRUE(log.Has("[MAGIC DEFENDER] no projectile of view"));
  EXPECT_TRUE(log.Has("[MAGIC DEFENDER] a shot of negative damage is dropped"));
  EXPECT_FALSE(In(0, [&] { return On<skills::Projectile>(0, shotView)->isRunning(); }));
}

// It rides through a scene load as its owner's child and stands free again in the next level, on
// every client whichever client's scene changes first.
TEST_F(Defender, ASceneChangeHangsItOnItsOwnerAndEnteringTheLevelSetsItFree) {
  Summon();
  // Client 1 doesn't own the defender, yet its event alone must hang the copies on both clients.
  In(1, [] { core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish(); });
  Wait(0.2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(In(i, [&] { return Of(i)->transform().parent(); }), &Object(i, hero).transform()) << i;
  // The owner's own change comes second and finds the defender already hung; the parent must stay
  // the same.
  In(0, [] { core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish(); });
  Wait(0.2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(In(i, [&] { return Of(i)->transform().parent(); }), &Object(i, hero).transform()) << i;
  In(0, [] { core::GlobalEventManager::Get().GetEvent<core::HeroEnterLevelEvent>().Publish(); });
  Wait(0.2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(In(i, [&] { return Of(i)->transform().parent(); }), nullptr) << i;
}

TEST_F(Defender, TheEndOfTheGameStopsItAtOnceAndRemovesItASecondLater) {
  Summon();
  In(0, [] {
    core::EndGameEventArgs ended;
    core::GlobalEventManager::Get().GetEvent<core::EndGameEvent>().Publish(&ended);
  });
  // Checked with no step in between: the defender must already have stopped when Publish returns.
  EXPECT_FALSE(Of(0)->isActive());
  // At 0.8 s it is still there; the next wait makes it 1.3 s, past the one-second removal.
  Wait(0.8);
  EXPECT_NE(Of(1), nullptr);
  Wait(0.5);
  EXPECT_EQ(Of(0), nullptr);
  EXPECT_EQ(Of(1), nullptr);
}

}  // namespace
}  // namespace effects_tests
