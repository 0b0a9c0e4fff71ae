/*
 * Plays the Robot's lightning and turret perks in a room of two clients, with client 0 as the
 * hero's owner and client 1 as the onlooker. A test acts inside one client through In, lets the
 * room run with Wait or RunUntil, and then compares what the clients hold. The configs belong to
 * the fixture and are edited even after SetUp has handed them over, so the tests count on the
 * perks reading those later edits. Mob positions are offsets from the Robot, and damage is read as
 * hit points lost.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/perks/HeroPerkConfigRobotLightning.h"
#include "src/perks/HeroPerkConfigRobotTurret.h"
#include "src/perks/HeroPerkRobotLightning.h"
#include "src/perks/HeroPerkRobotTurret.h"
#include "src/perks/HeroPerkSkillSphere.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/RobotTurret.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/PlayersCombatState.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "tests/perks/PerkHeroFixture.h"
#include "tests/perks/RecordingMobHealth.h"
#include "tests/support/Allocations.h"

namespace perks_tests {
namespace {

using perks::HeroPerkRobotLightning;
using perks::HeroPerkRobotTurret;
using perks::RobotTurret;

// The Robot in training (both perks), with numbers easy to count.
class RobotPerks : public PerkHeroFixture {
 protected:
  void SetUp() override {
    CreateHero("tkRobot", true);
    for (int client : {0, 1}) {
      In(client, [&] {
        const auto& map = perks::HeroStartPerksMap::Get();
        // The map's entry is copied, so the edits below leave the loaded perk data as it was.
        lightnings[client] = *dynamic_cast<const perks::HeroPerkConfigRobotLightning*>(map.Find("RobotLightning"));
        lightnings[client].baseDamage = 7;
        // With no added damages the base is all that counts: a strike takes exactly 7, and a
        // turret shot exactly 11.
        lightnings[client].addDamages = {};
        lightnings[client].sphereFlyRadius = 0;
        turrets[client] = *dynamic_cast<const perks::HeroPerkConfigRobotTurret*>(map.Find("RobotTurret"));
        turrets[client].baseDamage = 11;
        turrets[client].addDamages = {};
        // Both perks are checked before use: a failed ASSERT returns from the lambda, so SetConfig
        // is not reached through a null pointer.
        ASSERT_NE(Lightning(client), nullptr);
        ASSERT_NE(Turret(client), nullptr);
        Lightning(client)->SetConfig(lightnings[client]);
        Turret(client)->SetConfig(turrets[client]);
      });
    }
  }
  HeroPerkRobotLightning* Lightning(int client) { return On<HeroPerkRobotLightning>(client); }
  HeroPerkRobotTurret* Turret(int client) { return On<HeroPerkRobotTurret>(client); }
  engine::Vector3 HeroAt() {
    return In(0, [&] { return Hero(0).transform().position(); });
  }
  std::int32_t MobAt(engine::Vector3 offset) { return SpawnMob(HeroAt() + offset, "PerkTestMobBody"); }
  // Counts on a test mob starting with 1000 hit points: a copy that stands at 993 has lost 7.
  int Lost(int client, std::int32_t mob) { return 1000 - MobHealthOn(client, mob); }
  // Client 0 destroys the mobs over the network; the wait gives that time to reach client 1, so
  // the next case does not find old targets.
  void Remove(const std::vector<std::int32_t>& mobs) {
    In(0, [&] {
      for (std::int32_t id : mobs) realtime::RealtimeClient::Get().Destroy(*room.client(0).FindView(id));
    });
    Wait(0.2);
  }
  // As the run director does once its own hero stands: the combat watch starts.
  void WatchCombat() {
    In(0, [&] {
      core::PlayerCreateEventArgs created(&Hero(0), true);
      core::GlobalEventManager::Get().GetEvent<core::PlayerCreateEvent>().Publish(&created);
    });
  }
  bool InCombat() {
    return In(0, [] { return run::PlayersCombatState::IsLocalPlayerInCombat(); });
  }
  // Looks only among the objects of the given client, and gives null while there is no turret;
  // tests use that both to wait for one and to see it gone.
  RobotTurret* TurretOn(int client) {
    return In(client, [] {
      const auto all = engine::FindObjectsOfType<RobotTurret>();
      return all.empty() ? nullptr : all.front();
    });
  }

  // Indexed by client. A number that matters on both sides has to be changed in both slots; one
  // that only the casting owner uses, such as the chance, may be changed in slot 0 alone.
  perks::HeroPerkConfigRobotLightning lightnings[2];
  perks::HeroPerkConfigRobotTurret turrets[2];
};

// The first link searches 20 around the Robot, each further one 10 around the mob struck last.
// Only client 0 casts, yet the losses must agree on both clients.
TEST_F(RobotPerks, TheChainLeapsToTheNearestMobAndOnlyOnWithinTheNextLinksReach) {
  struct Case {
    const char* what;
    float count;
    std::vector<engine::Vector3> mobs;
    // Runs parallel to mobs: entry i is how often mob i is struck, so its expected loss is that
    // number times 7.
    std::vector<int> strikes;  // per mob
  };
  // In the third and fourth rows the mobs stand 5, 9.4 and 16.8 from the Robot but 8 from each
  // other, so each leap is within 10 and the count alone decides where the chain ends.
  const Case cases[] = {
      {"one mob within 20: the further links find nothing", 3, {{12, 0, 0}}, {1}},
      // The second mob is 19.2 from the Robot, in the first link's reach, but 15 from the first mob.
      {"a mob 15 from the first is out of the next link's 10", 3, {{12, 0, 0}, {12, 0, 15}}, {1, 0}},
      {"a count of 2.5 tries three links", 2.5f, {{5, 0, 0}, {5, 0, 8}, {5, 0, 16}}, {1, 1, 1}},
      {"a count of 2 tries two", 2, {{5, 0, 0}, {5, 0, 8}, {5, 0, 16}}, {1, 1, 0}},
      {"nothing within 20: an empty chain", 3, {{21, 0, 0}}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::int32_t> ids;
    for (const engine::Vector3& at : c.mobs) ids.push_back(MobAt(at));
    for (int client : {0, 1}) lightnings[client].lightningCount = c.count;
    In(0, [&] { Lightning(0)->CastLightning(); });
    Wait(0.3);
    const std::int32_t owner = In(0, [&] { return room.client(0).localActorNumber(); });
    for (std::size_t i = 0; i < ids.size(); ++i) {
      for (int client : {0, 1}) {
        EXPECT_EQ(Lost(client, ids[i]), c.strikes[i] * 7) << "mob " << i << " on " << client;
        // A mob that was not struck has no credit to check.
        if (c.strikes[i] == 0) continue;
        In(client, [&] {
          const auto* health = room.client(client).FindView(ids[i])->GetComponent<RecordingMobHealth>();
          EXPECT_EQ(health->lastPlayerId(), owner) << "credited to the Robot's owner";
        });
      }
    }
    Remove(ids);
  }
}

// The steps build on each other: a failed draw, a drop, a cast inside the cooldown, and last the
// opening of the sphere.
TEST_F(RobotPerks, ALuckyCastInCombatDropsASphereThatChainsOnceTakenAndAFailedDrawKeepsTheCooldown) {
  const std::int32_t mob = MobAt({12, 0, 0});
  WatchCombat();
  ASSERT_TRUE(room.RunUntil([&] { return InCombat(); }));
  // lastTimeCast starts at 0, as the check after the failed draw shows, so the clock is first run
  // past 11 to leave a cooldown counted from 0 behind.
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [] { return engine::Time::time() > 11.0f; }); }, 20.0));
  const auto cast = [&] { In(0, [&] { Lightning(0)->OnMainSkillCastEnd(); }); };
  // A chance of 0 must fail and one of 1 must succeed, which takes the luck out of both draws.
  lightnings[0].chance = 0.0f;
  cast();
  EXPECT_EQ(In(0, [&] { return Lightning(0)->sphere(); }), nullptr);
  EXPECT_EQ(In(0, [&] { return Lightning(0)->lastTimeCast(); }), 0.0f) << "a failed draw leaves the cooldown";
  lightnings[0].chance = 1.0f;
  cast();
  ASSERT_NE(In(0, [&] { return Lightning(0)->sphere(); }), nullptr) << "the next cast may drop at once";
  EXPECT_EQ(In(1, [&] { return engine::FindObjectsOfType<perks::HeroPerkSkillSphere>().size(); }), 0u) << "only the owner sees it";
  // Kept to compare with later: if the next cast dropped another sphere, this time would move on.
  const float dropped = In(0, [&] { return Lightning(0)->lastTimeCast(); });
  EXPECT_GT(dropped, 10.0f);
  Wait(0.1);
  cast();
  EXPECT_EQ(In(0, [&] { return Lightning(0)->lastTimeCast(); }), dropped) << "nothing within the cooldown";
  // The sphere stands beside the Robot, but opens only after a second.
  Wait(0.5);
  // About 0.6 seconds after the drop the sphere is still closed. The further second brings it to
  // about 1.6, past the opening, and by then the chain has struck once on both clients and the
  // sphere is gone.
  EXPECT_EQ(Lost(0, mob), 0);
  Wait(1.0);
  for (int client : {0, 1}) EXPECT_EQ(Lost(client, mob), 7) << client;
  EXPECT_EQ(In(0, [&] { return Lightning(0)->sphere(); }), nullptr);
}

TEST_F(RobotPerks, FightingFillsTheTurretBarWhichFreezesOutOfCombatAndAFullOneDeploysTheTurret) {
  const std::int32_t mob = MobAt({12, 0, 0});
  WatchCombat();
  ASSERT_TRUE(room.RunUntil([&] { return InCombat(); }));
  const auto fill = [&] {
    return In(0, [&] { return On<player::PlayerHealth>(0)->GetHPBar()->resourceBar().fill(); });
  };
  // Fifty seconds of combat fill half the bar, so a full one takes about a hundred; the tolerance
  // of 0.021 allows about two seconds of fighting more or less.
  Wait(50.0);
  EXPECT_NEAR(fill(), 0.5f, 0.021f);
  // Moves the one mob instead of destroying it, so the same mob can end the combat and start it
  // again.
  const auto moveMob = [&](engine::Vector3 offset) {
    In(0, [&] { room.client(0).FindView(mob)->gameObject().transform().set_position(HeroAt() + offset); });
  };
  moveMob({200, 0, 0});
  ASSERT_TRUE(room.RunUntil([&] { return !InCombat(); }, 10.0));
  // Read only once combat is over, since the bar still moves until then; after that it must stay
  // exactly equal.
  const float frozen = fill();
  Wait(30.0);
  EXPECT_EQ(fill(), frozen) << "out of combat the bar stands still";
  EXPECT_EQ(TurretOn(0), nullptr);
  moveMob({12, 0, 0});
  ASSERT_TRUE(room.RunUntil([&] { return InCombat(); }, 10.0));
  // A step of 0.25 seconds adds about 0.0025, so the loop stops just past 0.985. The missing 0.015
  // takes about 1.5 seconds, inside the 3 allowed below. A turret that came early would empty the
  // bar, and the ASSERT ends the test then instead of letting the loop go round again.
  while (fill() < 0.985f) {
    ASSERT_EQ(TurretOn(0), nullptr) << "the bar fills before the turret comes";
    Wait(0.25);
  }
  ASSERT_TRUE(room.RunUntil([&] { return TurretOn(1) != nullptr; }, 3.0));
  EXPECT_NE(TurretOn(0), nullptr);
  // Not compared with 0, because the combat goes on and the new bar is already filling.
  EXPECT_LT(fill(), 0.05f) << "and starts again";
}

TEST_F(RobotPerks, TheTurretShootsTheNearestMobItSeesAndEachShotTakesTwoIds) {
  // The turret stands 2 to the Robot's right; a wall hides the nearer mob. The mobs stand as high
  // as the muzzle, which shoots level.
  const std::int32_t hidden = MobAt({2, 1, 6});
  // From the turret this mob is 9 away and the hidden one 6, so a search that ignored walls would
  // choose the other.
  const std::int32_t seen = MobAt({2, 1, -9});
  In(0, [&] {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.set_layer(engine::PhysicsLayers::Walls);
    // Centred at z 3 on the turret's x of 2, the wall crosses the line from the turret to the mob
    // at z 6 and leaves the side towards z -9 open.
    wall.transform().set_position(HeroAt() + engine::Vector3(2, 1, 3));
    wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(4, 4, 0.5f));
  });
  // Set before the turret is spawned, since the turret is placed to the Robot's right and the
  // offsets above take that to be +x.
  In(0, [&] { Hero(0).transform().set_rotation(engine::Quaternion(1, 0, 0, 0)); });
  Wait(0.1);
  // One shot: the first comes once the delay is over.
  for (int client : {0, 1}) turrets[client].turretLifeTime = 0.7f;
  const std::int32_t before = In(0, [] { return skills::ProjectileIdCounter::Get().value(); });
  In(0, [&] { Turret(0)->SpawnTurret(); });
  ASSERT_TRUE(room.RunUntil([&] { return TurretOn(1) != nullptr; }, 1.0));
  // Long enough for the one shot to land and for the turret, with its life of 0.7 seconds, to fold
  // on both clients.
  Wait(3.0);
  EXPECT_EQ(In(0, [] { return skills::ProjectileIdCounter::Get().value(); }), before + 2);
  for (int client : {0, 1}) {
    EXPECT_EQ(Lost(client, hidden), 0) << client;
    EXPECT_EQ(Lost(client, seen), 11) << client;
  }
  EXPECT_EQ(TurretOn(0), nullptr) << "folded and gone";
  EXPECT_EQ(TurretOn(1), nullptr);
}

TEST_F(RobotPerks, TheTurretsSearchEachFrameAllocatesNothing) {
  for (float x : {-9.0f, 5.0f, 14.0f}) MobAt({x, 0, 4});
  In(0, [&] { Turret(0)->SpawnTurret(); });
  const std::size_t counted = In(0, [&] {
    RobotTurret* turret = engine::FindObjectsOfType<RobotTurret>().front();
    // A first search outside the count, so whatever is set up only once is not charged to the
    // twenty that follow.
    turret->FindTarget(30.0f);
    // Counting begins here and is read before the lambda returns. The EXPECT in the loop falls
    // inside it too, so a passing check must not allocate either.
    const CountedAllocations allocations;
    for (int i = 0; i < 20; ++i) EXPECT_NE(turret->FindTarget(30.0f), nullptr);
    return allocations.count();
  });
  EXPECT_EQ(counted, 0u);
}

TEST_F(RobotPerks, CallsFromAClientThatMayNotSendThemAreRefusedAndChangeNothing) {
  const std::int32_t mob = MobAt({4, 0, 0});
  // The turret itself shoots nothing while the test sends.
  for (int client : {0, 1}) turrets[client].turretCastDelay = 1000.0f;
  In(0, [&] { Turret(0)->SpawnTurret(); });
  ASSERT_TRUE(room.RunUntil([&] { return TurretOn(1) != nullptr; }, 1.0));
  // The view id names the same turret on both clients, which lets client 1 address it below.
  const std::int32_t turret = In(0, [&] { return TurretOn(0)->GetComponent<realtime::NetworkView>()->viewID(); });
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  // Refusals are kept per sender, so the count is compared with its earlier value: two calls must
  // add exactly two.
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
  In(1, [&] {
    constexpr auto kAll = realtime::RpcTarget::All;
    // Client 1 owns neither the hero nor the turret. The mob is real and only 4 from the Robot, so
    // a call that was let through would show as lost hit points on client 0.
    room.client(1).FindView(heroId)->RPC<&HeroPerkRobotLightning::RobotLightningPerkCast>(kAll, std::vector<std::int32_t>{mob});
    room.client(1).FindView(turret)->RPC<&RobotTurret::RobotTurretShoot>(kAll, std::int32_t{99999}, mob);
  });
  Wait(2.0);
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 2);
  EXPECT_EQ(Lost(0, mob), 0);
}

}  // namespace
}  // namespace perks_tests
