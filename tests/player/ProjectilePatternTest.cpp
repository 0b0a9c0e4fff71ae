/*
 * Casts the main skill on client 0 under different amplifiers and compares what flies and what
 * gets hurt on both clients. Amplifiers go on before the cast, Cast returns the first id the shot
 * should use, and Shots takes a snapshot sorted by id so that clients can be compared with plain
 * equality. A shot takes a block of ids from a counter, which is how the same projectile is
 * recognised on each side. The later tests follow the hits: damage per target, effects handed
 * over, and paths that home, turn back or bounce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/items/SkillLevel.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/hero/ProjectileEffects.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/CastProjectileSkill.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::CastProjectileSkill;
using skills::Projectile;
using skills::SkillAmplifiers;
using skills::SkillController;

class ProjectilePattern : public SkillFixture {
 protected:
  // The yaw in half degrees, -360 to 360, and the sideways start in tenths of each flying
  // projectile, by id.
  struct Flying {
    std::int32_t id;
    int yaw2;
    int x10;
    // Comparing whole numbers keeps float noise out: a yaw of -22.5 degrees is exactly -45 here,
    // and a shift of 0.4 units is exactly 4.
    bool operator==(const Flying&) const = default;
  };
  std::vector<Flying> Shots(int client) {
    std::vector<Flying> shots;
    In(client, [&] {
      for (Projectile* p : engine::FindObjectsOfType<Projectile>()) {
        if (!p->isRunning()) continue;
        float yaw = engine::Quat::EulerAngles(p->transform().rotation()).y;
        // Folds the angle round zero, so 337.5 becomes -22.5. A shot flying straight back sits on
        // the seam and may read as 360 or -360 half degrees, which is why tests for a reversal
        // take the absolute value.
        if (yaw > 180) yaw -= 360;
        shots.push_back({p->ID(), static_cast<int>(std::lround(yaw * 2)), static_cast<int>(std::lround(p->startPosition().x * 10))});
      }
    });
    // The order in which the world lists its objects isn't relied on; ids are the one key both
    // clients share.
    std::sort(shots.begin(), shots.end(), [](const Flying& a, const Flying& b) { return a.id < b.id; });
    return shots;
  }
  void Amplify(std::initializer_list<SkillAmplifiers> types) {
    In(0, [&] {
      // An amplifier belongs to a skill description, here that of the main slot. It is added on
      // the caster's client alone, so the pattern seen on client 1 has to arrive with the cast.
      const skills::SkillDescription* main = On<SkillController>(0).slot(SkillController::mainSlotId)->description();
      for (SkillAmplifiers type : types) On<skills::SkillAmplifier>(0).AddSkillAmplifier(main, type, "", "", {0, 0, 0});
    });
  }
  std::int32_t Cast() {
    std::int32_t first = 0;
    In(0, [&] {
      // Must be read before UseSkill, which moves the counter on. With the counter at 41 the first
      // projectile gets id 42.
      first = skills::ProjectileIdCounter::Get().value() + 1;
      On<SkillController>(0).UseSkill(SkillController::mainSlotId);
    });
    return first;
  }
  // The sideways start of a centred shot, in the same tenths as Flying::x10, so that patterns can
  // be expected relative to it.
  int CastX() {
    return In(0, [&] { return static_cast<int>(std::lround(On<player::PlayerController>(0).castPoint().x * 10)); });
  }
};

TEST(ProjectileShotIds, AShotReservesEveryIdItsPatternSpawns) {
  skills::CastProjectileSkillDescription fan;
  fan.multicastProjectileCount = 3;
  fan.multicastAngle = 30;
  skills::CastProjectileSkillDescription even;
  even.multicastProjectileCount = 2;
  even.multicastAngle = 30;
  struct Case {
    const skills::CastProjectileSkillDescription* description;
    // A bit mask of amplifier flags, 0 for a plain shot; ids is the size of the block the shot
    // must reserve.
    std::uint8_t projectiles;
    std::int32_t ids;
  };
  const std::vector<Case> cases{
      {&fan, 0, 3},
      {&even, CastProjectileSkill::kAddProjectile, 2},  // no centre to double
      {&fan, CastProjectileSkill::kThreeParallel | CastProjectileSkill::kAddProjectile, 5},
      {&even, CastProjectileSkill::kTriple | CastProjectileSkill::kAddProjectile | CastProjectileSkill::kSideArrows, 6},
      {&fan, CastProjectileSkill::kMulticast | CastProjectileSkill::kAddProjectile, 6},
      {&even, CastProjectileSkill::kImprovedMulticast | CastProjectileSkill::kMulticast | CastProjectileSkill::kThreeParallel, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.projectiles));
    EXPECT_EQ(CastProjectileSkill::ShotIdCount(*c.description, c.projectiles), c.ids);
  }
}

TEST_F(ProjectilePattern, SideArrowsTheTripleShotAndTheAddedPairFlyWithTheSameIdsOnBothClients) {
  Amplify({SkillAmplifiers::SideArrows, SkillAmplifiers::trippleProjectile, SkillAmplifiers::AddProjectile});
  const std::int32_t id = Cast();
  ASSERT_TRUE(room.RunUntil([&] { return Shots(1).size() == 6; }));
  // In half degrees, 180 is a side arrow at 90 degrees and 45 an outer shot at 22.5. The added
  // pair takes the place of the centre shot, both at yaw 0 and 4 tenths to the right and left,
  // which gives 2 + 2 + 2 = 6.
  const int x = CastX();
  // Facing +z, right is +x.
  const std::vector<Flying> expected{{id, 180, x},        {id + 1, -180, x},  {id + 2, -45, x},
                                     {id + 3, 0, x + 4},  {id + 4, 0, x - 4}, {id + 5, 45, x}};
  EXPECT_EQ(Shots(0), expected);
  EXPECT_EQ(Shots(1), expected);
  // The counter ends one past the last id, which is id + 5.
  In(0, [&] { EXPECT_EQ(skills::ProjectileIdCounter::Get().value(), id + 6); });
}

TEST_F(ProjectilePattern, ImprovedMulticastRepeatsTheCentreTwiceWithTheReservedIds) {
  Amplify({SkillAmplifiers::improveMulticast, SkillAmplifiers::threeParallelProjectiles});
  const std::int32_t id = Cast();
  // Three parallel shots, fired once and repeated twice, make 3 x 3 = 9. All nine must be flying
  // on client 1 at the same time for this to pass.
  ASSERT_TRUE(room.RunUntil([&] { return Shots(1).size() == 9; }));
  std::vector<std::int32_t> ids;
  for (const Flying& f : Shots(0)) ids.push_back(f.id);
  std::vector<std::int32_t> expected(9);
  for (int i = 0; i < 9; ++i) expected[i] = id + i;
  EXPECT_EQ(ids, expected);
  std::vector<std::int32_t> remote;
  for (const Flying& f : Shots(1)) remote.push_back(f.id);
  EXPECT_EQ(remote, expected);
  In(0, [&] { EXPECT_EQ(skills::ProjectileIdCounter::Get().value(), id + 9); });
}

TEST_F(ProjectilePattern, TheExtraVolleyTakesTheIdsAfterTheCounterOnEveryClient) {
  In(0, [&] {
    // The counter is set on client 0 alone, so client 1 can show ids 42 to 44 only if they come
    // with the volley. The angles -20, 0 and 20 appear as -40, 0 and 40 half degrees.
    skills::ProjectileIdCounter::Get().set_value(41);
    On<SkillController>(0).CastProjectiles(engine::Vector3(0, 1, 4), 50, {-20, 0, 20}, 0);
    EXPECT_EQ(skills::ProjectileIdCounter::Get().value(), 45);
  });
  ASSERT_TRUE(room.RunUntil([&] { return Shots(1).size() == 3; }));
  const std::vector<Flying> expected{{42, -40, 0}, {43, 0, 0}, {44, 40, 0}};
  EXPECT_EQ(Shots(0), expected);
  EXPECT_EQ(Shots(1), expected);
}

TEST_F(ProjectilePattern, AThroughShotPiercesFourTargetsForLessEachTimeAndStopsAtTheFourth) {
  std::vector<std::int32_t> mobs;
  // The mobs stand in line at z 4, 7, 10, 13 and 16. The fifth is there to show that the shot ends
  // at the fourth.
  for (int i = 0; i < 5; ++i) mobs.push_back(SpawnMob(engine::Vector3(0, 0, 4 + 3 * i), true));
  In(0, [&] { On<player::PlayerParams>(0).SetSkillPower(70); });
  Amplify({SkillAmplifiers::throughProjectile});
  Cast();
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(1, mobs[3]) < 500; }));
  // Leaves time for a shot that failed to stop to reach the fifth mob.
  Wait(1.5);
  for (int client = 0; client < 2; ++client) {
    std::vector<int> lost;
    for (std::int32_t mob : mobs) lost.push_back(500 - MobHp(client, mob));
    // The loss halves twice, from 100 to 50 to 25, but the fourth hit takes 16, not the 12 that
    // another halving would give.
    EXPECT_EQ(lost, (std::vector<int>{100, 50, 25, 16, 0})) << client;
  }
}

TEST_F(ProjectilePattern, BookLevelsAndTheOwnersCritDamageRaiseTheHitOnEveryClient) {
  In(0, [&] { On<player::PlayerParams>(0).SetSkillPower(70); });
  struct Case {
    const char* name;
    int books;  // raised this time
    bool crit;
    float addCritDamage;
    int lost;
  };
  // 30 of the skill and 70 skill power; each level above the first adds a tenth of both; a crit
  // adds twice the damage and the owner's crit damage.
  const Case cases[] = {
      {"level 1", 0, false, 0, 100},
      {"level 3", 2, false, 0, 120},
      {"level 3, crit", 0, true, 0, 360},
      {"level 3, crit and crit damage", 0, true, 25, 385},
  };
  // The rows share one hero, so levels carry over: the two books of the second row keep it at
  // level 3 from then on. The base of 30 + 70 = 100 grows to 100 + 2 x 10 = 120, a crit makes that
  // 120 + 240 = 360, and 25 crit damage brings it to 385.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    In(0, [&] {
      const skills::SkillDescription* main = On<SkillController>(0).slot(SkillController::mainSlotId)->description();
      for (int i = 0; i < c.books; ++i) On<items::SkillLevel>(0).IncreaseLevel(main);
      auto& params = On<player::PlayerParams>(0);
      // A chance of 1 or 0 takes the luck out of the row. Only the base is written, so the full
      // value has to be worked out again after it.
      params.critChance.baseValue = c.crit ? 1.0f : 0.0f;
      params.critChance.UpdateFullVal();
      net::PhotonPlayerExtensions::Set<float>(*realtime::RealtimeClient::Get().localPlayer(),
                                              net::PlayerProperty::addCritDamage, c.addCritDamage);
    });
    // The crit damage is a network property of the player, and client 1 needs it before the shot
    // lands if both are to arrive at the same loss.
    Wait(0.5);
    const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 6), true);
    Cast();
    ASSERT_TRUE(room.RunUntil([&] { return MobHp(0, mob) < 500 && MobHp(1, mob) < 500; }));
    for (int client = 0; client < 2; ++client) EXPECT_EQ(500 - MobHp(client, mob), c.lost) << client;
    // The next row puts a fresh mob with full health on the same spot, so this one has to go
    // first.
    In(0, [&] { room.client(0).Destroy(*room.client(0).FindView(mob)); });
    Wait(1.5);
  }
}

TEST_F(ProjectilePattern, AnAreaShotHurtsItsNeighboursOnEveryClientAndOnlyItsOwnerRaisesTheAreaHits) {
  const std::int32_t hit = SpawnMob(engine::Vector3(0, 0, 8), true);
  const std::int32_t near = SpawnMob(engine::Vector3(3, 0, 9), true);
  const std::int32_t far = SpawnMob(engine::Vector3(12, 0, 8), true);
  In(0, [&] { On<player::PlayerParams>(0).SetSkillPower(70); });
  Amplify({SkillAmplifiers::aoeDamageProjectile});
  Cast();
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(1, near) < 500 && MobHp(1, hit) < 500; }));
  for (int client = 0; client < 2; ++client) {
    EXPECT_EQ(500 - MobHp(client, hit), 100) << client;
    // This mob stands about 3.2 units from the one that is hit and loses a quarter of the 100; the
    // one 12 units away loses nothing.
    EXPECT_EQ(500 - MobHp(client, near), 25) << client;
    EXPECT_EQ(MobHp(client, far), 500) << client;
  }
  const std::int32_t owner = room.client(0).localPlayer()->actorNumber;
  // Both clients fly a copy of the shot, yet client 1 receives one such event from the caster and
  // client 0 receives none back. If both raised it, the neighbours would be hurt twice.
  EXPECT_EQ(room.rec(1).Count("Event 18 from " + std::to_string(owner)), 1);
  EXPECT_EQ(room.rec(0).Count("Event 18 from " + std::to_string(room.client(1).localPlayer()->actorNumber)), 0);
}

TEST_F(ProjectilePattern, AHomingShotFollowsItsTargetWhereAPlainOneMisses) {
  for (bool homing : {false, true}) {
    SCOPED_TRACE(homing);
    // The amplifier stays on once added, so the plain shot has to be the first pass.
    if (homing) Amplify({SkillAmplifiers::homingProjectile});
    const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 14), true);
    Cast();
    // The target steps aside on both clients right after the cast (the other way the second time).
    const engine::Vector3 aside(homing ? 3.0f : -3.0f, 0, 14);
    for (int client = 0; client < 2; ++client) {
      // Moved by hand on each client, so that both copies of the shot meet the target in the same
      // place.
      In(client, [&] { OnView<player::MobHealth>(client, mob)->transform().set_position(aside); });
    }
    Wait(1.5);
    for (int client = 0; client < 2; ++client) EXPECT_EQ(MobHp(client, mob) < 500, homing) << client;
  }
}

// Records what each client's projectiles hand their hit effect.
struct RecordedEffect final : effects::GameEffect {
  void Apply(engine::GameObject& affected, engine::GameObject* affecting, engine::GameObject* owner,
             const std::any& data) const override {
    // Given a pointer, any_cast returns null for another type instead of throwing. Such data is
    // recorded as -1 in both fields, so a hit without its arguments stands out in the comparison.
    const auto* args = std::any_cast<skills::ProjectileHitArgs>(&data);
    applied.push_back({affected.name(), affecting != nullptr, owner != nullptr, args ? args->roll : -1.0f,
                       args ? args->nonCritDamage : -1});
  }
  struct Applied {
    std::string target;
    bool fromProjectile;
    bool withOwner;
    float roll;
    int nonCritDamage;
    // Holds a name and flags, not pointers, because the same object has a different address in
    // each client's world.
    bool operator==(const Applied&) const = default;
  };
  // Apply is const in the interface, so the record it writes to must be mutable.
  mutable std::vector<Applied> applied;
};

TEST_F(ProjectilePattern, EveryClientHandsTheHitEffectTheSameRollForTheSameHit) {
  const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 8));
  std::array<RecordedEffect, 2> effect;
  Cast();
  ASSERT_TRUE(room.RunUntil([&] { return Shots(1).size() == 1; }));
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      // The effect is swapped in while the shot is in flight, which works because the mob is 8
      // units away. Each client gets its own recorder, so the two lists can be compared
      // afterwards.
      for (Projectile* p : engine::FindObjectsOfType<Projectile>()) p->SetHitEffect(&effect[client]);
    });
  }
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(1, mob) < 500; }));
  ASSERT_EQ(effect[0].applied.size(), 1u);
  // Equality covers the roll too, so a client that rolled for itself would show up here.
  EXPECT_EQ(effect[1].applied, effect[0].applied);
  EXPECT_TRUE(effect[0].applied[0].fromProjectile);
  EXPECT_TRUE(effect[0].applied[0].withOwner);
  // 30 of the skill and the hero's 10 skill power.
  EXPECT_EQ(effect[0].applied[0].nonCritDamage, 40);
}

TEST_F(ProjectilePattern, TheHerosProjectileEffectsLandOnEveryHitAndAnApplyOnceEffectOnTheFirstHitOnly) {
  std::vector<std::int32_t> mobs;
  for (int i = 0; i < 3; ++i) mobs.push_back(SpawnMob(engine::Vector3(0, 0, 4 + 3 * i), true));
  Amplify({SkillAmplifiers::throughProjectile});
  std::array<RecordedEffect, 2> every;
  std::array<RecordedEffect, 2> once;
  for (int client = 0; client < 2; ++client) {
    // useOnes is what limits an effect to the first target of a shot; the recorder in every leaves
    // it as it is and is applied at each hit.
    once[client].useOnes = true;
    In(client, [&] {
      On<player::ProjectileEffects>(client).AddEffect(every[client]);
      On<player::ProjectileEffects>(client).AddEffect(once[client]);
    });
  }
  Cast();
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(1, mobs[2]) < 500; }));
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    // Three mobs stay below the four targets a through shot can pierce, so each of them should add
    // one record.
    EXPECT_EQ(every[client].applied.size(), 3u);
    ASSERT_EQ(once[client].applied.size(), 1u);
    EXPECT_EQ(once[client].applied[0], every[client].applied[0]) << "the first target, with the same hit record";
  }
}

TEST_F(ProjectilePattern, ABoomerangTurnsBackAtHalfItsLifetimeOnEveryClient) {
  Amplify({SkillAmplifiers::boomerang});
  // Both readings come from client 0's network clock, so their difference isn't affected by the
  // other client.
  const auto now = [&] { return In(0, [&] { return realtime::RealtimeClient::Get().time(); }); };
  const double cast = now();
  Cast();
  const auto turned = [&](int client) {
    const std::vector<Flying> shots = Shots(client);
    // A yaw of 180 degrees, in half degrees, means that the shot now flies back towards the hero.
    return shots.size() == 1 && std::abs(shots[0].yaw2) == 360;
  };
  ASSERT_TRUE(room.RunUntil([&] { return turned(0); }));
  // Lifetime 1.2 s: out for 0.6 s, then back; the other client's copy turns on its own clock.
  EXPECT_NEAR(now() - cast, 0.6, 0.05);
  // Client 1's copy started later and so turns later. Client 0's copy must still be flying back
  // when it does.
  EXPECT_FALSE(turned(1));
  ASSERT_TRUE(room.RunUntil([&] { return turned(1); }));
  EXPECT_TRUE(turned(0));
}

TEST_F(ProjectilePattern, ARicochetShotBouncesOffAWallOnEveryClient) {
  for (int client = 0; client < 2; ++client) {
    In(client, [&] {
      // The wall isn't a networked object, so each client builds its own. Its near face is at z 8
      // - 0.5 = 7.5, and it is 10 units wide, so a straight shot can't pass beside it.
      engine::GameObject& wall = engine::GameObject::Create("Wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      wall.transform().set_position(engine::Vector3(0, 1.5f, 8));
      wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(10, 4, 1));
    });
  }
  Amplify({SkillAmplifiers::projectileRicochet});
  Cast();
  // Long enough to reach the wall and short enough that the shot, with its lifetime of 1.2 s, is
  // still flying when it is looked at.
  Wait(0.7);
  for (int client = 0; client < 2; ++client) {
    const std::vector<Flying> shots = Shots(client);
    ASSERT_EQ(shots.size(), 1u) << client;
    EXPECT_EQ(std::abs(shots[0].yaw2), 360) << client;
  }
}

}  // namespace
}  // namespace player_tests
