/*
 * Tests that a mob's projectile casts play out alike in a room of two clients, and checks the
 * angle packing, id reservation, danger registries and boss damage they rest on. The fixture
 * registers caster builders by name; a test spawns one, sets up client 0's copy, casts there and
 * lets the room run before looking at what flies on both sides. Work on one client's objects goes
 * through In(i, ...). The id checks share one rule: a cast starts one above the caster's counter
 * and leaves the counter one above its last id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DifficultData.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobCastMultiprojectilesQueue.h"
#include "src/mobskills/MobCastProjectileBarrage.h"
#include "src/mobskills/MobCastProjectiles.h"
#include "src/mobskills/MobCastSinMultiProjectiles.h"
#include "src/mobskills/MobCastSinProjectiles.h"
#include "src/mobskills/MobCastSpiralProjectiles.h"
#include "src/mobskills/MobRayData.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobsBombs.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameModeController.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileSinTraectory.h"
#include "tests/mobskills/CastFixture.h"

namespace mobskills_tests {
namespace {

using mobskills::MobSkillCast;

TEST(MobSkillCastPacking, KeepsFiftiethsAndWrapsOutOfRange) {
  // Packing multiplies by 50 and cuts towards zero into 16 bits, so angles travel in steps of
  // 0.02. 123.456 gives 6172.8, is cut to 6172 and arrives as 123.44; -3.339 gives -166.95 and
  // becomes -166. 700 gives 35000, which does not fit, so 65536 comes off and -30536 arrives as
  // -610.72, a different direction. Infinity and NaN pack as 0.
  const struct {
    float value;
    std::int16_t packed;
    float arrives;
  } cases[] = {{359.999f, 17999, 359.98f}, {0.0f, 0, 0.0f},         {123.456f, 6172, 123.44f},
               {-3.339f, -166, -3.32f},   {700.0f, -30536, -610.72f}, {std::numeric_limits<float>::infinity(), 0, 0.0f},
               {std::nanf(""), 0, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(MobSkillCast::Pack(c.value), c.packed) << c.value;
    EXPECT_FLOAT_EQ(MobSkillCast::Unpack(MobSkillCast::Pack(c.value)), c.arrives) << c.value;
  }
}

TEST(DangerRegistries, ListTheSameRecordTwiceAndRemoveByIdentity) {
  // The counts below hold because the registries start out empty under this context.
  engine::Context context;
  engine::ContextScope scope(context);
  mobskills::MobBombData bomb;
  mobskills::MobBombData twin = bomb;
  mobskills::MobsBombs::AddBomb(&bomb);
  mobskills::MobsBombs::AddBomb(&bomb);
  // Removal compares addresses, so a copy with equal fields leaves both entries in place.
  mobskills::MobsBombs::RemoveBomb(&twin);  // equal values, another record
  EXPECT_EQ(mobskills::MobsBombs::GetBombs().size(), 2u);
  // One call takes out one entry, so a record added twice has to be removed twice.
  mobskills::MobsBombs::RemoveBomb(&bomb);
  ASSERT_EQ(mobskills::MobsBombs::GetBombs().size(), 1u);
  mobskills::MobsBombs::RemoveBomb(&bomb);
  // One removal more than there were additions: the list is already empty and stays so.
  mobskills::MobsBombs::RemoveBomb(&bomb);
  EXPECT_TRUE(mobskills::MobsBombs::GetBombs().empty());
  mobskills::MobVoidData zone;
  mobskills::MobsVoids::AddVoid(nullptr);
  mobskills::MobsVoids::AddVoid(&zone);
  // Whatever the null left behind, the real zone is the sole entry after this call.
  mobskills::MobsVoids::RemoveNulls();
  ASSERT_EQ(mobskills::MobsVoids::GetVoids().size(), 1u);
  EXPECT_EQ(mobskills::MobsVoids::GetVoids()[0], &zone);
}

TEST(MobRayData, ReportsItsMiddleAndTheAimedShare) {
  mobskills::MobRayData ray;
  ray.startPoint = engine::Vector3(0, 1, 0);
  ray.endPoint = engine::Vector3(10, 3, 4);
  // x and z lie halfway between the ends, but y is the start's 1 and not the mean of 1 and 3.
  EXPECT_EQ(ray.GetPosition(), engine::Vector3(5, 1, 2));
  engine::Context context;
  engine::ContextScope scope(context);
  const float now = engine::Time::time();
  // The share is elapsed time over total time: 5 of 10 seconds gives 0.5.
  ray.startTime = now - 5.0f;
  ray.endTime = now + 5.0f;
  EXPECT_FLOAT_EQ(ray.GetTimePercentToBlast(), 0.5f);
  // With the end already past, 5 / 4 would be 1.25; the share is held at 1.
  ray.endTime = now - 1.0f;
  EXPECT_FLOAT_EQ(ray.GetTimePercentToBlast(), 1.0f);
}

// A caster with the Sin stream on both clients, its bolts slow and long-lived.
class MobCast : public CastFixture {
 protected:
  // SpawnCaster looks these builders up by name, and without a name it spawns "Caster". The values
  // are set inside the builders, so the copies on both clients start with the same ones.
  MobCast() {
    Caster("Caster", [](engine::GameObject& go) { go.AddComponent<mobskills::MobCastSinProjectiles>(); });
    // The siblings; the spiral answers the Sin stream's call name, so it needs a caster of its own.
    Caster("Weaver", [](engine::GameObject& go) {
      mobs::MobSkillValues spiral;
      // The spiral counts pairs: 3 makes six projectiles.
      spiral.count = 3;
      go.AddComponent<mobskills::MobCastSpiralProjectiles>().SetValues(spiral);
      mobs::MobSkillValues multi;
      // Two rounds over four directions make eight projectiles.
      multi.count = 2;
      multi.castPointsCount = 4;
      go.AddComponent<mobskills::MobCastSinMultiProjectiles>().SetValues(multi);
    });
    // The volleys, each of a kind of its own.
    Caster("Sprayer", [](engine::GameObject& go) {
      mobs::MobSkillValues spray;
      spray.count = 3;
      go.AddComponent<mobskills::MobCastProjectiles>().SetValues(spray);
    });
    Caster("Queuer", [](engine::GameObject& go) {
      mobs::MobSkillValues queue;
      queue.repeats = 2;
      queue.count = 3;
      queue.delay = 0.3f;
      queue.castPoint = engine::Vector3(0, 0, 2);
      go.AddComponent<mobskills::MobCastMultiprojectilesQueue>().SetValues(queue);
    });
    Caster("Barrager", [](engine::GameObject& go) {
      mobs::MobSkillValues barrage;
      // castDelay spaces the rows and duration bounds them: a fourth row would be due at 1.5 s,
      // past the 1.1 s, so a cast is three rows of four.
      barrage.count = 4;
      barrage.duration = 1.1f;
      barrage.castDelay = 0.5f;
      go.AddComponent<mobskills::MobCastProjectileBarrage>().SetValues(barrage);
    });
  }
};

TEST_F(MobCast, ASinCastLaunchesTheReservedIdsOnBothAlongThePackedYaw) {
  const std::int32_t caster = SpawnCaster();
  In(0, [&] {
    mobs::MobController& master = Caster(0, caster);
    master.SetProjectileID(40);
    // Packed, this yaw becomes 359.98. A client that flew the raw angle would be 0.019 off, more
    // than the 0.01 allowed below, so the check also shows that the master uses the packed value
    // itself.
    master.transform().set_rotation(engine::Quat::Euler(0.0f, 359.999f, 0.0f));
    master.GetComponent<mobskills::MobCastSinProjectiles>()->CastProjectiles();
  });
  // Read straight after the call, before the stream has flown: the ids are reserved up front. The
  // first is 40 + 1, and 41 + 5 leaves 46.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 46);
  // One every 0.25 s: all five fly after a second, and the registry lists them only meanwhile.
  Wait(1.2);
  const std::vector<std::int32_t> ids{41, 42, 43, 44, 45};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Flying(i, caster), ids) << i;
    EXPECT_EQ(In(i, [] { return mobskills::MobsProjectiles::GetProjectiles().size(); }), 5u) << i;
    // One running projectile is enough, as the stream shares one yaw. The -1 for finding none
    // folds to 359 in the check and fails it.
    const float yaw = In(i, [&] {
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning()) return engine::Quat::EulerAngles(p->transform().rotation()).y;
      }
      return -1.0f;
    });
    EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), 359.98f, 0.01f) << i;
  }
  // Should client 1 become master, its next cast starts above them.
  EXPECT_EQ(Caster(1, caster).GetProjectileID(), 45);
  // Long enough for the last bolt to expire, after which its danger record must be gone too.
  Wait(5.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Flying(i, caster).empty()) << i;
    EXPECT_TRUE(In(i, [] { return mobskills::MobsProjectiles::GetProjectiles().empty(); })) << i;
  }
}

// What a client sees of one flying projectile: its sine phase, its yaw and the flight bots read.
struct Shot {
  float phase = 0;
  float yaw = 0;
  // Stays zero when no danger record lies at the projectile's position, and the check on x then
  // fails.
  engine::Vector3 dangerDirection{0};
};

TEST_F(MobCast, TheSpiralBraidsPairsAndTheMultiStreamRepeatsEvenDirections) {
  const std::int32_t caster = SpawnCaster({}, "Weaver");
  In(0, [&] {
    mobs::MobController& master = Caster(0, caster);
    master.SetProjectileID(10);
    master.transform().set_rotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    master.GetComponent<mobskills::MobCastSpiralProjectiles>()->CastProjectiles();
  });
  // Three pairs take 11 to 16, and the counter rests on 17.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 17);
  In(0, [&] { Caster(0, caster).GetComponent<mobskills::MobCastSinMultiProjectiles>()->CastMultiProjecties(); });
  // Four directions twice: ids 18 to 25, the counter one above.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 26);
  Wait(1.0);
  std::vector<std::int32_t> ids;
  for (std::int32_t id = 11; id <= 16; ++id) ids.push_back(id);
  // 17 is missing because a cast starts one above the counter, so the value it rested on goes
  // unused.
  for (std::int32_t id = 18; id <= 25; ++id) ids.push_back(id);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Flying(i, caster), ids) << i;
    const std::map<std::int32_t, Shot> shots = In(i, [&] {
      std::map<std::int32_t, Shot> seen;
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        // Finished projectiles can still be found as objects, so those not running are passed
        // over.
        if (!p->isRunning()) continue;
        Shot shot;
        shot.phase = p->GetComponent<skills::ProjectileSinTraectory>()->angleOffset();
        shot.yaw = std::fmod(engine::Quat::EulerAngles(p->transform().rotation()).y + 360.0f, 360.0f);
        // A record is matched to its projectile by position, here to within 0.001.
        for (const mobskills::MobProjectileData* d : mobskills::MobsProjectiles::GetProjectiles()) {
          if (glm::length(d->position - p->transform().position()) < 0.001f) shot.dangerDirection = d->direction;
        }
        seen[p->ID()] = shot;
      }
      return seen;
    });
    for (std::int32_t id = 11; id <= 16; ++id) {
      const Shot& shot = shots.at(id);
      // Ids alternate within a pair: 11, 13 and 15 have phase 0, while 12, 14 and 16 have the
      // second phase.
      EXPECT_FLOAT_EQ(shot.phase, (id - 11) % 2 == 0 ? 0.0f : mobskills::MobCastSpiralProjectiles::kSecondPhase) << id;
      EXPECT_NEAR(shot.yaw, 90.0f, 0.02f) << id;
      // Yaw 0 faces +z, so yaw 90 is a flight along +x. Bots are told this straight line, not the
      // sine.
      EXPECT_NEAR(shot.dangerDirection.x, 1.0f, 0.001f) << id;
    }
    for (std::int32_t id = 18; id <= 25; ++id) {
      // The directions are 90 degrees apart from the caster's yaw of 90, and repeat after four
      // ids: 18 and 22 give 0, 19 and 23 give 90. The added 0.01 keeps a yaw a hair under 90 from
      // folding to almost 360; 89.995 comes out as 0.005.
      EXPECT_NEAR(std::fmod(shots.at(id).yaw - 90.0f + 360.0f + 0.01f, 360.0f), 90.0f * static_cast<float>((id - 18) % 4), 0.05f)
          << id;
    }
  }
}

TEST_F(MobCast, IdsWrapAndTheCounterSkipsItsLargestValue) {
  const std::int32_t caster = SpawnCaster();
  In(0, [&] {
    mobs::MobController& master = Caster(0, caster);
    master.SetProjectileID(2147483646);
    // The first id is the counter plus one. With no ids to reserve the counter would rest on that
    // same largest value, from which the next plus one would overflow, so it goes to 0 instead.
    EXPECT_EQ(MobSkillCast::ReserveIds(master, 0), 2147483647);
    EXPECT_EQ(master.GetProjectileID(), 0);
    // From 0 the first id is 1, and 1 + 3 leaves the counter on 4.
    EXPECT_EQ(MobSkillCast::ReserveIds(master, 3), 1);
    EXPECT_EQ(master.GetProjectileID(), 4);
  });
}

TEST_F(MobCast, ABossDealsMoreForEachHeroBeyondTheFirst) {
  const float coef = In(0, [] { return core::DifficultData::Get().bossDamageCoef; });
  const auto bossWith = [&](std::uint8_t players) {
    // The fourth spawn value is the number of heroes.
    return SpawnCaster({engine::Value(std::int32_t{1}), engine::Value(std::uint8_t{1}), engine::Value(std::int32_t{1}),
                        engine::Value(players)});
  };
  const std::int32_t three = bossWith(3);
  const std::int32_t one = bossWith(1);
  const std::int32_t none = SpawnCaster();
  for (std::int32_t id : {three, one, none}) {
    // All three are made bosses, so their damage can differ only through the hero count they were
    // spawned with.
    In(0, [&] { room.client(0).FindView(id)->GetComponent<player::MobHealth>()->SetBoss(true); });
  }
  // Two heroes beyond the first add 2 × 100 × the coefficient, cut to a whole number.
  EXPECT_EQ(In(0, [&] { return MobSkillCast::WithBossPlayers(Caster(0, three), 100); }),
            100 + static_cast<int>(coef * 200.0f));
  EXPECT_EQ(In(0, [&] { return MobSkillCast::WithBossPlayers(Caster(0, one), 100); }), 100);
  // A boss spawned without the values deals its plain damage, as with a single hero.
  EXPECT_EQ(In(0, [&] { return MobSkillCast::WithBossPlayers(Caster(0, none), 100); }), 100);
}

TEST_F(MobCast, ASprayTurnsEachShotByTheSeededDrawAndABossInTrialsLengthensEach) {
  const struct {
    run::GameModeType mode;
    bool boss;
    std::vector<float> lifetimes;
  } cases[] = {{run::GameModeType::adventure, true, {0, 0, 0}},
               {run::GameModeType::trials, true, {5, 10, 15}},
               {run::GameModeType::trials, false, {0, 0, 0}}};
  for (const auto& c : cases) {
    // Mode and boss flag are set on both clients, since the lifetimes are compared on both.
    for (int i = 0; i < 2; ++i) In(i, [&] { run::GameModeController::set_gameMode(c.mode); });
    const std::int32_t caster = SpawnCaster({}, "Sprayer");
    for (int i = 0; i < 2; ++i) In(i, [&] { room.client(i).FindView(caster)->GetComponent<player::MobHealth>()->SetBoss(c.boss); });
    In(0, [&] {
      Caster(0, caster).SetProjectileID(7);
      Caster(0, caster).GetComponent<mobskills::MobCastProjectiles>()->CastRandomAngleProjectiles();
    });
    EXPECT_EQ(Caster(0, caster).GetProjectileID(), 11);
    // The master's shots may appear before client 1 has heard of the cast, so the wait is on
    // client 1.
    ASSERT_TRUE(room.RunUntil([&] { return Flights(1, caster).size() == 3u; }));
    const auto master = Flights(0, caster);
    const auto other = Flights(1, caster);
    ASSERT_EQ(master.size(), 3u);
    std::vector<float> lifetimes;
    std::set<float> yaws;
    for (const auto& [id, shot] : master) {
      EXPECT_GE(id, 8);
      EXPECT_LE(id, 10);
      // The turns are random, so equal yaws under equal ids show that both clients drew the same
      // numbers in the same order.
      EXPECT_NEAR(other.at(id).yaw, shot.yaw, 0.01f) << id;
      EXPECT_FLOAT_EQ(other.at(id).lifetimeOffset, shot.lifetimeOffset) << id;
      lifetimes.push_back(shot.lifetimeOffset);
      yaws.insert(shot.yaw);
    }
    EXPECT_EQ(lifetimes, c.lifetimes);
    // Three different yaws rule out one draw being used for the whole spray.
    EXPECT_EQ(yaws.size(), 3u);
  }
}

TEST_F(MobCast, AQueueFiresItsFanWavesOnBothAndEndsTheMastersTaskAfterTheLastPause) {
  const std::int32_t caster = SpawnCaster({}, "Queuer");
  float castAt = 0;
  float endedAt = -1;
  In(0, [&] {
    mobs::MobController& master = Caster(0, caster);
    master.transform().set_rotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    castAt = engine::Time::time();
    // The callback writes through a reference to a local, so the room must run past the queue's
    // end before this test returns.
    master.GetComponent<mobskills::MobCastMultiprojectilesQueue>()->CastProjectiles(
        [&endedAt] { endedAt = engine::Time::time(); });
  });
  // Two waves of three are reserved at once: ids 1 to 6, counter 7.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 7);
  // The cast point is offset along the caster's facing, so client 1's copy is turned as well
  // before the start positions are compared.
  In(1, [&] { Caster(1, caster).transform().set_rotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f)); });
  Wait(0.6);
  for (int i = 0; i < 2; ++i) {
    const auto shots = Flights(i, caster);
    ASSERT_EQ(shots.size(), 6u) << i;
    for (std::int32_t id = 1; id <= 6; ++id) {
      // Each wave opens 15 degrees to the left of the facing and steps 15 to the right: 75, 90,
      // 105. Id 4 begins the second wave at 75 again.
      EXPECT_NEAR(shots.at(id).yaw, 75.0f + 15.0f * static_cast<float>((id - 1) % 3), 0.01f) << i << " " << id;
    }
    // The fan point is the caster's cast point, 2 ahead of it.
    const engine::Vector3 start = In(i, [&] {
      for (skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->isRunning() && p->ID() == 1) return p->startPosition();
      }
      // A start far from the expected one, so that a missing first shot fails the check below.
      return engine::Vector3(-99.0f);
    });
    EXPECT_NEAR(start.x, 2.0f, 0.02f) << i;
    EXPECT_NEAR(start.z, 0.0f, 0.02f) << i;
  }
  Wait(0.4);
  // endedAt began at -1, so a callback that has not run fails here. Both waves were already out at
  // 0.6 s; the task ends a pause later.
  EXPECT_NEAR(endedAt - castAt, 0.8f, 0.05f);
}

TEST_F(MobCast, ABarrageReservesEveryIdItLaunchesAndANewOneStopsTheRunningRows) {
  const std::int32_t caster = SpawnCaster({}, "Barrager");
  In(0, [&] { Caster(0, caster).GetComponent<mobskills::MobCastProjectileBarrage>()->StartCast(); });
  // Rows at 0, 0.5 and 1.0 s: 12 ids, all of them reserved.
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 13);
  Wait(1.5);
  std::vector<std::int32_t> ids;
  for (std::int32_t id = 1; id <= 12; ++id) ids.push_back(id);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), ids) << i;
  // The twelve shots so far must have expired by the final count, or it would come to 28.
  Wait(4.0);
  In(0, [&] { Caster(0, caster).GetComponent<mobskills::MobCastProjectileBarrage>()->StartCast(); });
  Wait(0.2);
  In(0, [&] { Caster(0, caster).GetComponent<mobskills::MobCastProjectileBarrage>()->StartCast(); });
  // The last cast flies its full 12, and the stopped one adds the 4 of its first row. Had both
  // kept running there would be 24.
  Wait(1.3);
  // The first of the two gave one row before the second stopped it.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster).size(), 16u) << i;
}

}  // namespace
}  // namespace mobskills_tests
