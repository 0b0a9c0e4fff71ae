/*
 * Casts mob fans, sprays and volleys with clients 0 and 1 in one room and compares the shots both
 * launch. The Volleys fixture registers a caster kind for each skill setup; a test spawns one,
 * starts the cast on client 0, the master, lets time pass with Wait, then reads Flights or Flying
 * on either client. Work on a client goes through In, so that client's singletons and clock are
 * the current ones. Shots are matched by projectile id, so the id counter is set before a cast
 * wherever exact ids matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/time/DeviceClock.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/CoboldSkillCastChargeProjectiles.h"
#include "src/mobskills/MobCastMultiProjectiles.h"
#include "src/mobskills/MobCastMultiprojectilesQueue.h"
#include "src/mobskills/MobCastRandomMultiProjectiles.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/OneHandGolemBossCastMultiProjectiles.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/mobskills/CastFixture.h"
#include "tests/support/NetFixture.h"

namespace mobskills_tests {
namespace {

using mobskills::CoboldSkillCastChargeProjectiles;
using mobskills::MobCastMultiProjectiles;
using mobskills::MobCastMultiprojectilesQueue;
using mobskills::MobCastRandomMultiProjectiles;
using mobskills::OneHandGolemBossCastMultiProjectiles;

// Five shots over 30 degrees with both edges included: the step is 30 / (5 - 1) = 7.5, giving -15,
// -7.5, 0, 7.5 and 15. The speed range from -2 to 2 shows only in the random fan; the plain fan is
// expected to launch with a speed offset of 0.
mobs::MobSkillValues Fan() {
  mobs::MobSkillValues fan;
  fan.count = 5;
  fan.spreadAngle = 30;
  fan.velosityOffsetMin = -2;
  fan.velosityOffsetMax = 2;
  fan.lifetimeOffset = 0.5f;
  return fan;
}

// One sweep divides the angle by the count and leaves out the far edge: 60 / 4 = 15 gives -30,
// -15, 0 and 15. A fractional count is not rounded before that: 60 / 2.5 = 24 gives -30, -6 and
// 18, three shots.
mobs::MobSkillValues Spray(float projectileCount, float castTime, float castDelay) {
  mobs::MobSkillValues spray;
  spray.spreadAngle = 60;
  spray.projectileCount = projectileCount;
  spray.castTime = castTime;
  spray.castDelay = castDelay;
  return spray;
}

// A volley also leaves out its far edge: 3 shots over 30 degrees stand at -15, -5 and 5. Four
// volleys 0.2 s apart leave at 0, 0.2, 0.4 and 0.6 s, and the cast ends at 0.8 s.
mobs::MobSkillValues Sweeps(int castsCount, float projectileCount, float spreadAngle) {
  mobs::MobSkillValues golem;
  golem.castsCount = castsCount;
  golem.projectileCount = projectileCount;
  golem.spreadAngle = spreadAngle;
  golem.castDelay = 0.2f;
  golem.lifetimeOffset = 1;
  return golem;
}

// Casters of this fans, sprays and volleys, each a kind of its own; "LongBolt" outlives
// the longest spray.
class Volleys : public CastFixture {
 protected:
  Volleys() {
    // Registered in the context of both clients, because both launch shots of their own.
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        engine::TemplateRegistry::Get().Register("LongBolt", [](engine::GameObject& go) {
          go.AddComponent<skills::Projectile>().SetFlight(1.0f, 100.0f, 0.1f);
        });
      });
    }
    Caster("Fanner", [](engine::GameObject& go) { go.AddComponent<MobCastMultiProjectiles>().SetValues(Fan()); });
    Caster("RandomFanner", [](engine::GameObject& go) { go.AddComponent<MobCastRandomMultiProjectiles>().SetValues(Fan()); });
    Caster("Queuer", [](engine::GameObject& go) {
      // spreadAngle keeps its default here, and the expected offsets -15, 0 and 15 rest on it. Two
      // repeats of three shots take six ids, and the second repeat has the same offsets as the
      // first.
      mobs::MobSkillValues queue;
      queue.repeats = 2;
      queue.count = 3;
      queue.delay = 0.3f;
      go.AddComponent<MobCastMultiprojectilesQueue>().SetValues(queue);
    });
    Caster("Sprayer", [](engine::GameObject& go) {
      go.AddComponent<CoboldSkillCastChargeProjectiles>().SetValues(Spray(4, 0.3f, 0.1f));
    });
    Caster("ThinSprayer", [](engine::GameObject& go) {
      go.AddComponent<CoboldSkillCastChargeProjectiles>().SetValues(Spray(2.5f, 0.1f, 0.1f));
    });
    // Sweeps that would go on far beyond the spray's block of ids.
    Caster("Hoser", [](engine::GameObject& go) {
      // The object already has its MobController when this runs, so the projectile can be swapped
      // here.
      go.GetComponent<mobs::MobController>()->SetProjectile("LongBolt");
      go.AddComponent<CoboldSkillCastChargeProjectiles>().SetValues(Spray(50, 10, 0.01f));
    });
    Caster("LongSprayer", [](engine::GameObject& go) {
      go.GetComponent<mobs::MobController>()->SetProjectile("LongBolt");
      // Twenty seconds of casting is far more than the tests wait, so a spray that falls silent
      // was stopped and did not just run out.
      go.AddComponent<CoboldSkillCastChargeProjectiles>().SetValues(Spray(4, 20, 0.1f));
    });
    Caster("Golem", [](engine::GameObject& go) {
      go.GetComponent<mobs::MobController>()->SetProjectile("LongBolt");
      go.AddComponent<OneHandGolemBossCastMultiProjectiles>().SetValues(Sweeps(4, 3, 30));
    });
    Caster("OddGolem", [](engine::GameObject& go) {
      // One shot without spread leaves only the turn between volleys to see: 0, 3.6, 7.2, 10.8,
      // then back to 7.2. With the four volleys of "Golem" the way back starts one volley earlier:
      // 0, 3.6, 7.2, 3.6.
      go.AddComponent<OneHandGolemBossCastMultiProjectiles>().SetValues(Sweeps(5, 1, 0));
    });
  }

  // Client 1 keeps the turn: the master's moves no longer reach its copy.
  void Face(int client, std::int32_t caster, float yaw) {
    In(client, [&] {
      if (client != 0) room.client(client).FindView(caster)->set_synchronizePosition(false);
      Caster(client, caster).transform().set_rotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
    });
  }
  // Shows after a cast that client 1's copy still stands at its own angle. Had it been turned to
  // the master's, equal shots on both clients would prove nothing.
  float FacingOf(int client, std::int32_t caster) {
    return In(client, [&] { return mobskills::MobSkillCast::Yaw(Caster(client, caster).transform()); });
  }

  // Client i as it is just after coming back from the background: its calls that keep the pause
  // delay do nothing until EndPauseDelay. Its clock is held back meanwhile.
  void HoldPauseDelay(int client) {
    In(client, [] {
      engine::GameObject& go = engine::GameObject::Create("Resumed");
      go.AddComponent<testing_support::FakeDirector>();
      go.AddComponent<net::PhotonNetworkManager>().OnApplicationPause(false);
      // Set only after the return from the background, so that the clock reads an hour before it
      // and the delay cannot run out while the test waits.
      engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::FromHours(-1));
      EXPECT_TRUE(mobskills::MobSkillCast::IsPauseDelay());
    });
  }
  void EndPauseDelay(int client) {
    In(client, [] {
      // A jump past the delay instead of a wait, so the shots in the air do not age. The clock
      // stays an hour ahead for the rest of the test.
      engine::Singleton<core::DeviceClock>::Get().set_shift(engine::TimeSpan::FromHours(1));
      EXPECT_FALSE(mobskills::MobSkillCast::IsPauseDelay());
    });
  }
};

// Brings an angle into 0 up to but not including 360; the 720 keeps fmod's argument positive for
// anything above -720.
float Turn(float degrees) { return std::fmod(degrees + 720.0f, 360.0f); }

// The master faces 30°, client 1 sees the caster at 40°: both launch the same shots along the
// master's facing, and the master's counter moves past the cast's ids.
TEST_F(Volleys, EveryFanSprayAndVolleyLaunchesTheSameShotsOnClientsThatSeeTheCasterTurnedApart) {
  const engine::Vector3 fanPoint(2, 0, -1);
  const struct {
    const char* kind;
    std::function<void(mobs::MobController&)> cast;
    // Seconds after which the last shot has left: the fifth volley of "OddGolem" leaves at 0.8 s,
    // for instance.
    double wait;
    std::vector<float> offsets;  // in id order, from the master's facing
    // The master's counter after the cast: 100, plus the ids set aside, plus 1. A fan of 5 gives
    // 106 and the golem's 12 shots give 113; a spray sets aside 200 ids however few it launches,
    // hence 301 even for three shots.
    std::int32_t counter;
  } cases[] = {
      {"Fanner", [&](mobs::MobController& m) { m.GetComponent<MobCastMultiProjectiles>()->CastProjectiles(fanPoint); }, 0.3,
       {-15, -7.5f, 0, 7.5f, 15}, 106},
      {"RandomFanner",
       [&](mobs::MobController& m) { m.GetComponent<MobCastRandomMultiProjectiles>()->CastProjectiles(fanPoint); }, 0.3,
       {-15, -7.5f, 0, 7.5f, 15}, 106},
      {"Queuer", [](mobs::MobController& m) { m.GetComponent<MobCastMultiprojectilesQueue>()->CastProjectiles({}); }, 0.8,
       {-15, 0, 15, -15, 0, 15}, 107},
      {"Sprayer", [](mobs::MobController& m) { m.GetComponent<CoboldSkillCastChargeProjectiles>()->StartCast(40); }, 1.5,
       {-30, -15, 0, 15, -1.2f, 13.8f, 28.8f, 43.8f}, 301},
      {"ThinSprayer", [](mobs::MobController& m) { m.GetComponent<CoboldSkillCastChargeProjectiles>()->StartCast(40); },
       0.6, {-30, -6, 18}, 301},
      {"Golem", [](mobs::MobController& m) { m.GetComponent<OneHandGolemBossCastMultiProjectiles>()->StartCast({}); }, 1.2,
       {-15, -5, 5, -11.4f, -1.4f, 8.6f, -7.8f, 2.2f, 12.2f, -11.4f, -1.4f, 8.6f}, 113},
      {"OddGolem", [](mobs::MobController& m) { m.GetComponent<OneHandGolemBossCastMultiProjectiles>()->StartCast({}); },
       1.4, {0, 3.6f, 7.2f, 10.8f, 7.2f}, 106},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::int32_t caster = SpawnCaster({}, c.kind);
    Face(0, caster, 30);
    Face(1, caster, 40);
    In(0, [&] {
      // Makes 101 the first id of the cast, whatever the caster used before.
      Caster(0, caster).SetProjectileID(100);
      c.cast(Caster(0, caster));
    });
    // Read before any time passes: the ids are set aside as the cast starts, while the later shots
    // of a queue, spray or volley have yet to leave.
    EXPECT_EQ(Caster(0, caster).GetProjectileID(), c.counter);
    Wait(c.wait);
    EXPECT_FLOAT_EQ(FacingOf(1, caster), 40.0f);
    const std::map<std::int32_t, Flight> master = Flights(0, caster);
    const std::map<std::int32_t, Flight> other = Flights(1, caster);
    ASSERT_EQ(master.size(), c.offsets.size());
    ASSERT_EQ(other.size(), c.offsets.size());
    std::set<float> speeds;
    std::int32_t id = 101;
    for (const auto& [shotId, shot] : master) {
      // The map runs in id order, so this also shows that the ids have no gap from 101 on, which
      // the index id - 101 relies on.
      ASSERT_EQ(shotId, id);
      const Flight& seen = other.at(shotId);
      // The half degree keeps a tiny negative difference from wrapping to nearly 360. A yaw of
      // 359.999 where 0 is meant, with offset -30, gives 359.999 - 30 + 30 + 0.5 = 360.499, which
      // Turn brings to 0.499.
      EXPECT_NEAR(Turn(shot.yaw - 30 - c.offsets[id - 101] + 0.5f), 0.5f, 0.01f) << shotId;
      EXPECT_NEAR(Turn(seen.yaw - shot.yaw + 0.5f), 0.5f, 0.001f) << shotId;
      EXPECT_EQ(seen.start, shot.start) << shotId;
      EXPECT_EQ(seen.damage, shot.damage) << shotId;
      EXPECT_EQ(seen.velocityOffset, shot.velocityOffset) << shotId;
      EXPECT_EQ(seen.lifetimeOffset, shot.lifetimeOffset) << shotId;
      speeds.insert(shot.velocityOffset);
      ++id;
    }
    const Flight& first = master.begin()->second;
    // Matches "RandomFanner" as well as "Fanner". Both start at the given point's x and z but at
    // height 1.5; the 0.02 allowed on x and z equals one step of the packed values.
    if (std::string(c.kind).find("Fanner") != std::string::npos) {
      EXPECT_NEAR(first.start.x, 2.0f, 0.02f);
      EXPECT_NEAR(first.start.y, 1.5f, 0.001f);
      EXPECT_NEAR(first.start.z, -1.0f, 0.02f);
    }
    if (std::string(c.kind) == "RandomFanner") {
      // Drawn from the seed within the authored range, not all alike, with the authored lifetime offset.
      EXPECT_GT(speeds.size(), 1u);
      EXPECT_GE(*speeds.begin(), -2.0f);
      EXPECT_LT(*speeds.rbegin(), 2.0f);
      EXPECT_FLOAT_EQ(first.lifetimeOffset, 0.5f);
    } else {
      // Holds for "Fanner" too, although its values carry the same speed range as the random
      // fan's.
      EXPECT_EQ(speeds, std::set<float>{0.0f});
    }
  }
}

// Only the master casts: the same calls from another client are refused and launch nothing there.
TEST_F(Volleys, FanSprayAndVolleyCallsFromAnotherClientAreRefused) {
  // All five skills sit on one caster, so a single view can receive the six calls below.
  Caster("Everything", [](engine::GameObject& go) {
    go.AddComponent<MobCastMultiProjectiles>().SetValues(Fan());
    go.AddComponent<MobCastRandomMultiProjectiles>().SetValues(Fan());
    go.AddComponent<MobCastMultiprojectilesQueue>();
    go.AddComponent<CoboldSkillCastChargeProjectiles>().SetValues(Spray(4, 0.3f, 0.1f));
    go.AddComponent<OneHandGolemBossCastMultiProjectiles>().SetValues(Sweeps(4, 3, 30));
  });
  const std::int32_t caster = SpawnCaster({}, "Everything");
  const std::int32_t sender = In(1, [&] { return room.client(1).localActorNumber(); });
  // Calls may have been refused before this point, so the check counts from here.
  const std::int64_t refused = room.client(0).refusedCalls().from(sender);
  In(1, [&] {
    auto* view = room.client(1).FindView(caster);
    const std::int32_t n = 10;
    view->RPC<&MobCastMultiProjectiles::CastMobMultiProjectilesRPC>(realtime::RpcTarget::Others, n, n, n, n, n);
    view->RPC<&MobCastRandomMultiProjectiles::CastMobRandomMultiProjectilesRPC>(realtime::RpcTarget::Others, n, n, n, n, n, n);
    view->RPC<&MobCastMultiprojectilesQueue::CastMobMultiProjectilesQueueRPC>(realtime::RpcTarget::Others, n, n, n, n, n);
    view->RPC<&CoboldSkillCastChargeProjectiles::CastCoboldChargeProjectilesRPC>(realtime::RpcTarget::Others, n, n, n);
    view->RPC<&CoboldSkillCastChargeProjectiles::StopCastCoboldSProjectilesRPC>(realtime::RpcTarget::Others);
    view->RPC<&OneHandGolemBossCastMultiProjectiles::CastOneHandBossProjectilesRPC>(realtime::RpcTarget::Others, n, n);
  });
  Wait(1.0);
  // One refusal for each of the six calls, the stop included.
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 6);
  EXPECT_TRUE(Flying(0, caster).empty());
}

// A peer's packed values beyond 16 bits are clamped to the edge, not wrapped to the far side.
TEST(VolleyPacking, AReceivedValueBeyondSixteenBitsIsClampedToTheEdge) {
  using mobskills::MobSkillCast;
  // A packed value counts fiftieths: 1500 / 50 = 30 and -166 / 50 = -3.32. 40000 is first held at
  // 32767, which gives 655.34, and -40000 at -32768, which gives -655.36.
  const struct {
    std::int32_t received;
    float arrives;
  } cases[] = {{1500, 30.0f}, {-166, -3.32f}, {40000, 655.34f}, {-40000, -655.36f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MobSkillCast::UnpackReceived(c.received, "test"), c.arrives) << c.received;
}

// A sweep of 50 shots at 0.01 s each would go on for 10 s, but the cast has only the ids 1001 to
// 1200, so it must end there. The counter stands at 1201 from the start.
TEST_F(Volleys, ASprayStopsAtTheEndOfItsTwoHundredIds) {
  const std::int32_t caster = SpawnCaster({}, "Hoser");
  In(0, [&] {
    Caster(0, caster).SetProjectileID(1000);
    Caster(0, caster).GetComponent<CoboldSkillCastChargeProjectiles>()->StartCast(40);
  });
  EXPECT_EQ(Caster(0, caster).GetProjectileID(), 1201);
  ASSERT_TRUE(room.RunUntil([&] { return Flying(1, caster).size() >= 200u; }, 10.0));
  // Time in which a shot past the block would show itself; the exact list below then rules out
  // extra, missing and foreign ids on both clients.
  Wait(2.0);
  std::vector<std::int32_t> block;
  for (std::int32_t id = 1001; id <= 1200; ++id) block.push_back(id);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), block) << i;
}

// A stop reaches a client that has just come back from the background, so it does not spray on
// alone; the caster's death stops the spray on every client.
TEST_F(Volleys, ASprayStopsOnEveryClientAtTheMastersStopEvenInThePauseDelayAndAtTheCastersDeath) {
  // Shots at 0, 0.1, 0.2, 0.3, 0.5, 0.6 ... s: the stops come between two.
  const std::int32_t caster = SpawnCaster({}, "LongSprayer");
  // Held from before the cast, so both the start and the stop reach client 1 within its pause
  // delay, and it must still end up with the master's five shots.
  HoldPauseDelay(1);
  In(0, [&] { Caster(0, caster).GetComponent<CoboldSkillCastChargeProjectiles>()->StartCast(40); });
  // By 0.55 s the shots of 0, 0.1, 0.2, 0.3 and 0.5 s have left and the one of 0.6 s has not,
  // hence the five below.
  Wait(0.55);
  In(0, [&] { Caster(0, caster).GetComponent<CoboldSkillCastChargeProjectiles>()->StopCast(); });
  Wait(0.2);
  const std::vector<std::int32_t> stopped = Flying(0, caster);
  EXPECT_EQ(stopped.size(), 5u);
  // Long enough for some ten more shots if either client went on.
  Wait(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), stopped) << i;
  EndPauseDelay(1);

  In(0, [&] { Caster(0, caster).GetComponent<CoboldSkillCastChargeProjectiles>()->StartCast(40); });
  Wait(0.55);
  In(0, [&] { Caster(0, caster).GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); });
  Wait(0.2);
  const std::vector<std::int32_t> died = Flying(0, caster);
  // The first spray's bolts are still in the air, so the list can only be compared with the
  // earlier count, not with a fixed number.
  EXPECT_GT(died.size(), stopped.size());
  Wait(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Flying(i, caster), died) << i;
}

// The task hears the end once: castDelay after the last volley, at once when the master's own
// call fell in its pause delay, and at the golem's death, after which no volley follows.
TEST_F(Volleys, TheGolemsTaskHearsTheEndOnceAfterTheLastVolleyInThePauseDelayOrAtItsDeath) {
  const std::int32_t caster = SpawnCaster({}, "Golem");
  int ends = 0;
  float castAt = 0;
  float endedAt = 0;
  // Both times are read in client 0's context, the start just before the call and the end inside
  // the callback, so they come from the same clock.
  const auto cast = [&] {
    In(0, [&] {
      castAt = engine::Time::time();
      Caster(0, caster).GetComponent<OneHandGolemBossCastMultiProjectiles>()->StartCast([&] {
        ++ends;
        endedAt = engine::Time::time();
      });
    });
  };
  cast();
  Wait(1.5);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(endedAt - castAt, 0.8f, 0.05f);

  // The master plays nothing of this cast, yet its task moves on; the others fire it.
  HoldPauseDelay(0);
  // The first cast's bolts still fly, so the next checks count from this number.
  const std::size_t before = Flying(0, caster).size();
  cast();
  // No time has passed since the call: in the pause delay the callback runs within StartCast
  // itself.
  EXPECT_EQ(ends, 2);
  Wait(1.0);
  EXPECT_EQ(Flying(0, caster).size(), before);
  // Client 1 adds the full cast, 4 volleys of 3 shots.
  EXPECT_EQ(Flying(1, caster).size(), before + 12);
  EndPauseDelay(0);

  cast();
  // Two volleys have left, at 0 and 0.2 s; the third, due at 0.4 s, must not follow the death. The
  // second check of ends covers the moment at which the cast would have ended by itself.
  Wait(0.3);
  In(0, [&] { Caster(0, caster).GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); });
  Wait(0.1);
  EXPECT_EQ(ends, 3);
  const std::vector<std::int32_t> died = Flying(0, caster);
  Wait(1.0);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(Flying(0, caster), died);
}

}  // namespace
}  // namespace mobskills_tests
