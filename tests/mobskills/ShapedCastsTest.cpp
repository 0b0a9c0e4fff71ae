/*
 * Tests the casts that lay projectiles out in shapes or queues, in a room of two clients. A test
 * spawns a caster by builder name, hands its skill the same values on both clients with Give,
 * casts on client 0 through CastOnMaster and lets the room run. It then compares the ids and
 * flights with numbers worked out from those values. Random turns and speeds are checked by their
 * range and for agreement between the clients. A caster's skills share its id counter, so later
 * casts in a test number on from the earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DifficultData.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobSkillCastQueueProjectiles.h"
#include "src/mobskills/MobSkillMultiProjectilesCircleRandom.h"
#include "src/mobskills/MobSkillProjectilesCircle.h"
#include "src/mobskills/MobSkillProjectilesCircleRandom.h"
#include "src/mobskills/MobSkillProjectilesRays.h"
#include "src/mobskills/MobSkillProjectilesWave.h"
#include "src/mobskills/ScarecrowSpinAttack.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameModeController.h"
#include "tests/mobskills/CastFixture.h"

namespace mobskills_tests {
namespace {

// Degrees a − b folded into (−180, 180].
float Turn(float a, float b) {
  // The added 540 is a half turn plus a full one, so the remainder is taken of a positive number
  // for the yaws used here; fmod keeps the sign of its operand, and a difference below -540 would
  // fold wrongly. For 350 and 10: 340 + 540 = 880, remainder 160, less 180 gives -20.
  float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
  // The remainder can be 0 but not 360, so a half turn comes out as -180 and is flipped.
  return d == -180.0f ? 180.0f : d;
}

class ShapedCasts : public CastFixture {
 protected:
  ShapedCasts() {
    // The three skills of this builder sit on one object and draw ids from the same controller.
    Caster("Ringer", [](engine::GameObject& go) {
      go.AddComponent<mobskills::MobSkillProjectilesCircle>();
      go.AddComponent<mobskills::MobSkillProjectilesCircleRandom>();
      go.AddComponent<mobskills::MobSkillMultiProjectilesCircleRandom>();
    });
    Caster("Shaper", [](engine::GameObject& go) {
      go.AddComponent<mobskills::MobSkillProjectilesRays>();
      go.AddComponent<mobskills::MobSkillProjectilesWave>();
      go.AddComponent<mobskills::ScarecrowSpinAttack>();
    });
    Caster("Queuer", [](engine::GameObject& go) { go.AddComponent<mobskills::MobSkillCastQueueProjectiles>(); });
  }
  // The caster's skill of that kind takes these values on both clients.
  template <class Skill>
  void Give(std::int32_t caster, const mobs::MobSkillValues& values) {
    for (int i = 0; i < 2; ++i) {
      // Runs after the spawn and may be repeated: a later Give replaces the values for the next
      // cast of the same caster.
      In(i, [&] { room.client(i).FindView(caster)->GetComponent<Skill>()->SetValues(values); });
    }
  }
  template <class Skill, class F>
  void CastOnMaster(std::int32_t caster, float yaw, F&& cast) {
    In(0, [&] {
      mobs::MobController& master = Caster(0, caster);
      // Turns client 0's copy only; whatever client 1 needs of this yaw has to reach it over the
      // network.
      master.transform().set_rotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
      cast(*master.GetComponent<Skill>());
    });
  }
  // Both clients hold the same shots: ids, yaws, speeds, damage and start.
  void ExpectAlike(std::int32_t caster) {
    const auto master = Flights(0, caster);
    const auto other = Flights(1, caster);
    // A failed ASSERT leaves this helper but not the test that called it. Lifetimes are not
    // compared here; tests that need them check them on their own.
    ASSERT_EQ(master.size(), other.size());
    for (const auto& [id, shot] : master) {
      // Checked before at(), which would throw on a missing id.
      ASSERT_TRUE(other.count(id)) << id;
      // Compared through Turn, so that 359.99 and 0 count as neighbours.
      EXPECT_NEAR(Turn(other.at(id).yaw, shot.yaw), 0.0f, 0.01f) << id;
      EXPECT_FLOAT_EQ(other.at(id).velocityOffset, shot.velocityOffset) << id;
      EXPECT_EQ(other.at(id).damage, shot.damage) << id;
      EXPECT_NEAR(glm::length(other.at(id).start - shot.start), 0.0f, 0.001f) << id;
    }
  }
  // Ids(11, 4) is 11, 12, 13, 14; a count of 0 gives an empty list.
  static std::vector<std::int32_t> Ids(std::int32_t first, int count) {
    std::vector<std::int32_t> ids;
    for (int k = 0; k < count; ++k) ids.push_back(first + k);
    return ids;
  }
};

TEST_F(ShapedCasts, AnEvenRingTurnsEachShotAnEqualShareFromThePackedYawAndAnEmptyOneOnlyMovesTheCounter) {
  const std::int32_t caster = SpawnCaster({}, "Ringer");
  mobs::MobSkillValues ring;
  ring.count = 4;
  ring.damage = 30;
  ring.lifetimeOffset = 0.5f;
  ring.velosityOffset = 2;
  Give<mobskills::MobSkillProjectilesCircle>(caster, ring);
  // Starting at 10 shows that the ring numbers on from the counter: 11 to 14, leaving 15.
  In(0, [&] { Caster(0, caster).SetProjectileID(10); });
  CastOnMaster<mobskills::MobSkillProjectilesCircle>(caster, 90, [](auto& s) { s.CastProjectiles(); });
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 15);
  ASSERT_TRUE(room.RunUntil([&] { return Flying(1, caster).size() == 4u; }));
  for (int i = 0; i < 2; ++i) {
    const auto shots = Flights(i, caster);
    ASSERT_EQ(Flying(i, caster), Ids(11, 4)) << i;
    for (std::int32_t id = 11; id <= 14; ++id) {
      // The first shot takes the caster's own yaw and the rest step by 360 / 4: id 11 flies at 90,
      // 12 at 180, 13 at 270 and 14 at 360, which Turn treats as 0.
      EXPECT_NEAR(Turn(shots.at(id).yaw, 90.0f * static_cast<float>(id - 10)), 0.0f, 0.05f) << i << " " << id;
      EXPECT_FLOAT_EQ(shots.at(id).lifetimeOffset, 0.5f);
      EXPECT_FLOAT_EQ(shots.at(id).velocityOffset, 2.0f);
      EXPECT_EQ(shots.at(id).damage, 30);
    }
  }
  ring.count = 0;
  Give<mobskills::MobSkillProjectilesCircle>(caster, ring);
  CastOnMaster<mobskills::MobSkillProjectilesCircle>(caster, 0, [](auto& s) { s.CastProjectiles(); });
  // An empty ring still reserves: its first id would be 16, and 16 + 0 is where the counter stays.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 16);
  Wait(0.2);
  // Still the four shots of the first ring, with none added.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), Ids(11, 4)) << i;
}

TEST_F(ShapedCasts, ARandomBurstWindsUpThenDrawsTheSameTurnsAndSpeedsOnBoth) {
  const float coef = In(0, [] { return core::DifficultData::Get().bossDamageCoef; });
  // A boss fought by three heroes: the master sends the damage with their share added.
  const std::int32_t caster = SpawnCaster({engine::Value(std::int32_t{1}), engine::Value(std::uint8_t{1}),
                                           engine::Value(std::int32_t{1}), engine::Value(std::uint8_t{3})},
                                          "Ringer");
  // Without the boss flag the hero count would not raise the damage.
  for (int i = 0; i < 2; ++i) In(i, [&] { room.client(i).FindView(caster)->GetComponent<player::MobHealth>()->SetBoss(true); });
  mobs::MobSkillValues burst;
  burst.count = 6;
  burst.damage = 100;
  burst.minRotationOffset = -30;
  burst.maxRotationOffset = 30;
  burst.minVelosityOffset = 1;
  burst.maxVelosityOffset = 3;
  Give<mobskills::MobSkillProjectilesCircleRandom>(caster, burst);
  CastOnMaster<mobskills::MobSkillProjectilesCircleRandom>(caster, 45, [](auto& s) { s.CastProjectiles(); });
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 7);
  Wait(0.3);
  // The ids are taken at the cast, but the shots wait for the wind-up, which ends between 0.3 and
  // 0.7 s.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Flying(i, caster).empty()) << i;
  Wait(0.4);
  ASSERT_EQ(Flying(0, caster), Ids(1, 6));
  ASSERT_EQ(Flying(1, caster), Ids(1, 6));
  ExpectAlike(caster);
  const auto shots = Flights(0, caster);
  float spread = 0;
  for (const auto& [id, shot] : shots) {
    const float turn = Turn(shot.yaw, 45.0f);
    // The 0.05 beyond the 30 degrees leaves room for the packed yaw, which moves in steps of 0.02.
    // The speeds are not packed that way and must lie in [1, 3).
    EXPECT_GE(turn, -30.05f) << id;
    EXPECT_LT(turn, 30.05f) << id;
    EXPECT_GE(shot.velocityOffset, 1.0f) << id;
    EXPECT_LT(shot.velocityOffset, 3.0f) << id;
    // Two heroes beyond the first add 2 × 100 × the coefficient, cut to a whole number. Client 1
    // was found to hold the same damage above.
    EXPECT_EQ(shot.damage, 100 + static_cast<int>(coef * 200.0f)) << id;
    // The largest gap from the first shot's speed; above 0, it shows that the speeds are drawn per
    // shot and not once for the burst.
    spread = std::max(spread, std::fabs(shot.velocityOffset - shots.begin()->second.velocityOffset));
  }
  EXPECT_GT(spread, 0.0f);
  // Without the wind-up the burst leaves as the call is heard.
  burst.isNeedPlayCastAnimation = false;
  Give<mobskills::MobSkillProjectilesCircleRandom>(caster, burst);
  CastOnMaster<mobskills::MobSkillProjectilesCircleRandom>(caster, 45, [](auto& s) { s.CastProjectiles(); });
  // No room time passes after the cast, so the master launches within the call itself. The first
  // six are still flying.
  EXPECT_EQ(Flying(0, caster).size(), 12u);
}

TEST_F(ShapedCasts, MultiBurstsNumberEachBurstOnFromTheLastAndRefuseAnOversizedCall) {
  const std::int32_t caster = SpawnCaster({}, "Ringer");
  mobs::MobSkillValues bursts;
  bursts.count = 4;
  bursts.minRotationOffset = -10;
  bursts.maxRotationOffset = 10;
  bursts.maxVelosityOffset = 1;
  Give<mobskills::MobSkillMultiProjectilesCircleRandom>(caster, bursts);
  In(0, [&] { Caster(0, caster).SetProjectileID(20); });
  // One burst is made for each yaw in the list: three of four shots, ids 21 to 32, counter 33.
  CastOnMaster<mobskills::MobSkillMultiProjectilesCircleRandom>(caster, 0,
                                                               [](auto& s) { s.CastProjectiles({0.0f, 120.0f, 240.0f}); });
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 33);
  Wait(0.7);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Flying(i, caster), Ids(21, 12)) << i;
    const auto shots = Flights(i, caster);
    for (std::int32_t id = 21; id <= 32; ++id) {
      // Whole division finds the burst: ids 21 to 24 give 0, 25 to 28 give 120 and 29 to 32 give
      // 240. Within a burst the turn stays under 10 degrees, plus slack for packing.
      EXPECT_LT(std::fabs(Turn(shots.at(id).yaw, 120.0f * static_cast<float>((id - 21) / 4))), 10.05f) << i << " " << id;
    }
  }
  ExpectAlike(caster);
  // No yaws: the counter moves one on and nothing flies.
  CastOnMaster<mobskills::MobSkillMultiProjectilesCircleRandom>(caster, 0, [](auto& s) { s.CastProjectiles({}); });
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 34);
  // A call with more bursts than any cast sends is dropped.
  In(1, [&] {
    room.client(1).FindView(caster)->GetComponent<mobskills::MobSkillMultiProjectilesCircleRandom>()
        ->CastMultiProjectilesCircleRandomRPC(10, 500, std::vector<std::int32_t>(40, 0), 7);
  });
  // As long as the accepted cast needed, so shots held back by a wind-up would have shown up by
  // now.
  Wait(0.7);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), Ids(21, 12)) << i;
}

TEST_F(ShapedCasts, RaysRepeatTheirGroupsYawsEachVolleyFromLeftToRight) {
  const std::int32_t caster = SpawnCaster({}, "Shaper");
  mobs::MobSkillValues rays;
  rays.raysGroupsCount = 3;
  rays.raysInGroup = 2;
  rays.angleBetweenRays = 20;
  rays.projectilesInRay = 2;
  rays.projectileSpawnDelay = 0.5f;
  Give<mobskills::MobSkillProjectilesRays>(caster, rays);
  CastOnMaster<mobskills::MobSkillProjectilesRays>(caster, 0, [](auto& s) { s.CastProjectiles(); });
  // 3 groups × 2 rays × 2 volleys make 12 ids, reserved before the second volley is due.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 13);
  // Group centres lie 120 apart at 0, 120 and 240, and the two rays of a group stand 10 to either
  // side, 20 between them.
  const float yaws[] = {-10, 10, 110, 130, 230, 250};
  Wait(0.2);
  // Before the 0.5 s pause is over, one volley of six is out.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Flying(i, caster), Ids(1, 6)) << i;
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Flying(i, caster), Ids(1, 12)) << i;
    const auto shots = Flights(i, caster);
    for (std::int32_t id = 1; id <= 12; ++id) {
      // A volley is six ids, so 7 flies at -10 again like 1.
      EXPECT_NEAR(Turn(shots.at(id).yaw, yaws[(id - 1) % 6]), 0.0f, 0.05f) << i << " " << id;
    }
  }
  rays.projectilesInRay = 0;
  Give<mobskills::MobSkillProjectilesRays>(caster, rays);
  CastOnMaster<mobskills::MobSkillProjectilesRays>(caster, 0, [](auto& s) { s.CastProjectiles(); });
  // No volleys: the counter goes from 13 to 14 and nothing is launched.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 14);
  Wait(0.2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster).size(), 12u) << i;
}

TEST_F(ShapedCasts, AWaveFansOutAfterItsDelayAndACasterDeadMeanwhileSendsNothing) {
  const struct {
    int count;
    std::vector<float> yaws;
  } cases[] = {{5, {60, 75, 90, 105, 120}}, {1, {60}}};
  for (const auto& c : cases) {
    const std::int32_t caster = SpawnCaster({}, "Shaper");
    mobs::MobSkillValues wave;
    wave.count = c.count;
    wave.waveAngle = 60;
    wave.castDelay = 0.4f;
    wave.velosityOffset = 1.5f;
    Give<mobskills::MobSkillProjectilesWave>(caster, wave);
    CastOnMaster<mobskills::MobSkillProjectilesWave>(caster, 90, [](auto& s) { s.CastProjectiles(); });
    // Unlike the ring and the rays, the wave takes its ids when the delay is over, not when it is
    // cast.
    EXPECT_EQ(Caster(0, caster).GetProjectileID(), 0);
    Wait(0.6);
    EXPECT_EQ(Caster(0, caster).GetProjectileID(), c.count + 1);
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(Flying(i, caster), Ids(1, c.count)) << i;
      const auto shots = Flights(i, caster);
      for (int k = 0; k < c.count; ++k) {
        EXPECT_NEAR(Turn(shots.at(k + 1).yaw, c.yaws[k]), 0.0f, 0.05f) << i << " " << k;
        EXPECT_FLOAT_EQ(shots.at(k + 1).velocityOffset, 1.5f);
      }
    }
  }
  const std::int32_t doomed = SpawnCaster({}, "Shaper");
  mobs::MobSkillValues wave;
  wave.castDelay = 0.4f;
  Give<mobskills::MobSkillProjectilesWave>(doomed, wave);
  CastOnMaster<mobskills::MobSkillProjectilesWave>(doomed, 0, [](auto& s) { s.CastProjectiles(); });
  // The caster dies inside the 0.4 s between cast and launch.
  In(0, [&] { room.client(0).FindView(doomed)->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); });
  Wait(0.6);
  // A wave that does not leave reserves nothing, so the counter has not moved.
  EXPECT_EQ(Caster(0, doomed).GetProjectileID(), 0);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Flying(i, doomed).empty()) << i;
}

TEST_F(ShapedCasts, ASpinSendsAVolleyFromEveryCastPointWithTheSameSeededSpeedsOnBoth) {
  const std::int32_t caster = SpawnCaster({}, "Shaper");
  mobs::MobSkillValues spin;
  spin.count = 3;
  // One point to each side, one ahead and one behind, all at height 1. The order matters, as ids
  // follow it.
  spin.castPoints = {engine::Vector3(1, 1, 0), engine::Vector3(-1, 1, 0), engine::Vector3(0, 1, 1),
                     engine::Vector3(0, 1, -1)};
  spin.startCastDelay = 0.2f;
  spin.castDelay = 0.3f;
  spin.maxVelosityOffset = 2;
  Give<mobskills::ScarecrowSpinAttack>(caster, spin);
  CastOnMaster<mobskills::ScarecrowSpinAttack>(caster, 0, [](auto& s) { s.CastSpinAttack(); });
  // Three volleys from four points make 12 ids, taken before the first volley leaves.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 13);
  Wait(0.1);
  // Still inside the start delay of 0.2 s.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Flying(i, caster).empty()) << i;
  Wait(1.0);
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Flying(i, caster), Ids(1, 12)) << i;
  ExpectAlike(caster);
  const auto shots = Flights(0, caster);
  // Shots fly away from the caster through their point, with the height ignored: +x is 90, -x is
  // 270, +z is 0 and -z is 180.
  const float outward[] = {90, 270, 0, 180};
  for (std::int32_t id = 1; id <= 12; ++id) {
    const Flight& shot = shots.at(id);
    // The points are relative to the caster and can be compared directly because it stands at the
    // origin facing +z. Id 5 starts from the first point again.
    EXPECT_NEAR(glm::length(shot.start - spin.castPoints[(id - 1) % 4]), 0.0f, 0.001f) << id;
    EXPECT_NEAR(Turn(shot.yaw, outward[(id - 1) % 4]), 0.0f, 0.05f) << id;
  }
}

TEST_F(ShapedCasts, AQueueEndsItsTaskADelayAfterTheLastShotOrAtOnceWhenTheCasterIsStunned) {
  const struct {
    int count;
    int stunAfter;  // shots before the stun; -1 for none
    int fired;
    float endsAfter;
  } cases[] = {{1, -1, 1, 0.2f}, {5, 2, 2, 0.4f}, {3, -1, 3, 0.6f}};
  for (const auto& c : cases) {
    const std::int32_t caster = SpawnCaster({}, "Queuer");
    mobs::MobSkillValues queue;
    queue.count = c.count;
    queue.castDelay = 0.2f;
    Give<mobskills::MobSkillCastQueueProjectiles>(caster, queue);
    float castAt = 0;
    float endedAt = -1;
    CastOnMaster<mobskills::MobSkillCastQueueProjectiles>(caster, 0, [&](auto& s) {
      castAt = engine::Time::time();
      // The callback refers to a local of this loop pass, so the wait below must outlast the
      // queue.
      s.CastQueueOfProjectiles([&endedAt] { endedAt = engine::Time::time(); }, 10);
    });
    // Ids are reserved for the whole queue: the stunned one leaves the counter on 6 although two
    // shots fly.
    EXPECT_EQ(Caster(0, caster).GetProjectileID(), c.count + 1);
    // Each client plays its own queue and stops it on its own copy's stun.
    for (int i = 0; i < 2 && c.stunAfter >= 0; ++i) {
      // The stun has to land between two shots. The count must match exactly, so a third shot
      // before it would fail the wait.
      ASSERT_TRUE(room.RunUntil([&] { return Flying(i, caster).size() == static_cast<std::size_t>(c.stunAfter); }));
      In(i, [&] {
        room.client(i).FindView(caster)->GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::stuned, 1, true);
      });
    }
    Wait(1.2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), Ids(1, c.fired)) << i << " " << c.count;
    EXPECT_NEAR(endedAt - castAt, c.endsAfter, 0.05f) << c.count;
  }
}

TEST_F(ShapedCasts, ATargetedQueueTurnsToItsTargetOnBothAndABossInTrialsFliesLongerByItsForm) {
  const std::int32_t hero = SpawnHero(1, engine::Vector3(10, 0, 0));
  // Set on both clients, because the lifetimes are checked on both.
  for (int i = 0; i < 2; ++i) In(i, [] { run::GameModeController::set_gameMode(run::GameModeType::trials); });
  const std::int32_t caster = SpawnCaster({}, "Queuer");
  for (int i = 0; i < 2; ++i) In(i, [&] { room.client(i).FindView(caster)->GetComponent<player::MobHealth>()->SetBoss(true); });
  mobs::MobSkillValues queue;
  queue.count = 3;
  queue.castDelay = 0.3f;
  queue.minRotationOffset = -20;
  queue.maxRotationOffset = 20;
  Give<mobskills::MobSkillCastQueueProjectiles>(caster, queue);
  In(0, [&] { Caster(0, caster).SetProjectileID(10); });
  bool ended = false;
  CastOnMaster<mobskills::MobSkillCastQueueProjectiles>(caster, 0, [&](auto& s) {
    s.CastQueueOfProjectilesAfterTarger([&ended] { ended = true; }, 10, &room.client(0).FindView(hero)->gameObject());
  });
  // Ids 11 to 13 are reserved at the cast.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 14);
  // Only the master's callback sets this flag. It comes 0.3 s after the last shot, which gives
  // client 1 time to fire its own third one.
  ASSERT_TRUE(room.RunUntil([&] { return ended; }));
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Flying(i, caster), Ids(11, 3)) << i;
    // Turned from facing +z towards the hero at +x.
    EXPECT_NEAR(Turn(In(i, [&] { return mobskills::MobSkillCast::Yaw(Caster(i, caster).transform()); }), 90.0f), 0.0f, 2.0f)
        << i;
    // The targeted form gives a flat 5 to all shots, while the random form below rises with the
    // shot.
    for (const auto& [id, shot] : Flights(i, caster)) EXPECT_FLOAT_EQ(shot.lifetimeOffset, 5.0f) << i << " " << id;
  }
  // The random form, ids one above the last queue's, along the caster's facing on each client.
  Wait(0.1);
  // The targeted queue left both copies facing the hero; the random one measures its turns from
  // the facing, so both go back to yaw 0.
  for (int i = 0; i < 2; ++i) In(i, [&] { Caster(i, caster).transform().set_rotation(engine::Quat::identity()); });
  ended = false;
  CastOnMaster<mobskills::MobSkillCastQueueProjectiles>(caster, 0, [&](auto& s) {
    s.CastQueueOfProjectiles([&ended] { ended = true; }, 10);
  });
  ASSERT_TRUE(room.RunUntil([&] { return ended; }));
  for (int i = 0; i < 2; ++i) {
    const auto shots = Flights(i, caster);
    for (std::int32_t id = 15; id <= 17; ++id) {
      ASSERT_TRUE(shots.count(id)) << i << " " << id;
      // Rises by 5 a shot: 15 gets 5, 16 gets 10 and 17 gets 15.
      EXPECT_FLOAT_EQ(shots.at(id).lifetimeOffset, 5.0f * static_cast<float>(id - 14)) << i << " " << id;
      EXPECT_LT(std::fabs(Turn(shots.at(id).yaw, 0.0f)), 20.05f) << i << " " << id;
    }
  }
  // The seeded turns agree; a targeted shot leaves as each client's caster has turned so far.
  const auto master = Flights(0, caster);
  const auto other = Flights(1, caster);
  for (std::int32_t id = 15; id <= 17; ++id) EXPECT_NEAR(Turn(other.at(id).yaw, master.at(id).yaw), 0.0f, 0.01f) << id;
  // No target: the task ends at once and nothing is sent.
  ended = false;
  CastOnMaster<mobskills::MobSkillCastQueueProjectiles>(caster, 0, [&](auto& s) {
    s.CastQueueOfProjectilesAfterTarger([&ended] { ended = true; }, 10, nullptr);
  });
  // Checked without running the room, so the callback was called inside the cast itself. A caller
  // waiting for the task is not left hanging.
  EXPECT_TRUE(ended);
  // Still 18, where the random queue left it: unlike an empty ring, a cast without a target does
  // not touch the counter.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 18);
}

}  // namespace
}  // namespace mobskills_tests
