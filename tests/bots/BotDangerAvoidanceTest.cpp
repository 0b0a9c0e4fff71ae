/*
 * Checks how a bot picks a step away from danger, first the plain arc and segment arithmetic, then
 * a whole bot in a one-client world. The arc test feeds hand-made direction tables to SafeArc. The
 * fixture tests place mobs, a wall or registered boss dangers around a bot at the origin, then
 * compare the point that CheckObstacles followed by GetSafePoint gives. That point is either the
 * bot's own position, meaning it stays, or lies one step of kSpeed away. The danger registries are
 * shared by the cases, so an entry added by one case has to be taken out again before the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/bots/BotObstaclesAndDangers.h"
#include "src/bots/SafeArc.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/MobsBombs.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/mobskills/MobsRays.h"
#include "src/mobskills/MobsVoids.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/support/TestWorld.h"

namespace {

using bots::SafeArc;
using Way = SafeArc::Way;

// Every angle from first to last (degrees, inclusive) gets way.
void Mark(std::array<Way, SafeArc::kAngles>& ways, int first, int last, Way way) {
  // The array holds one slot per 5 degrees, so both bounds must be multiples of 5 from 0 to 355.
  // The run {300, 355} fills slots 60 to 71, which is twelve angles.
  for (int a = first; a <= last; a += 5) ways[static_cast<std::size_t>(a / 5)] = way;
}

// The first case also shows that the circle is cut at zero. The runs 0-40 and 300-355 touch there,
// and joined they would span 300 to 400 with a middle of 350, while the expected answer is the
// middle of the later run alone, 327.5.
TEST(SafeArc, WalksToTheMiddleOfTheWidestRunWithoutWrappingPastZero) {
  struct Case {
    const char* what;
    // First and last safe angle of a run; a first angle of -1 means the case has no such run.
    std::array<int, 2> safeA;
    std::array<int, 2> safeB;
    float middle;
  };
  const Case cases[] = {
      {"runs of 9 and 12 angles: the later, longer one", {0, 40}, {300, 355}, 327.5f},
      {"two runs of equal length: the lower one", {10, 30}, {200, 220}, 20.0f},
      {"a single safe angle", {90, 90}, {-1, -1}, 90.0f},
      {"no safe direction at all: straight along +z", {-1, -1}, {-1, -1}, 0.0f},
  };
  for (const Case& c : cases) {
    std::array<Way, SafeArc::kAngles> ways{};
    ways.fill(Way::dangerous);
    // Blocked angles go in before the safe runs, since the single safe angle of 90 lies inside
    // them and has to overwrite its slot.
    Mark(ways, 45, 150, Way::blocked);
    for (const auto& run : {c.safeA, c.safeB}) {
      if (run[0] >= 0) Mark(ways, run[0], run[1], Way::safe);
    }
    EXPECT_FLOAT_EQ(SafeArc::BestMiddle(ways), c.middle) << c.what;
  }
}

// The path runs 10 units along +z and the other segment crosses it at 5, 10 or 11, so the last two
// tell an included end from a miss by one unit.
TEST(SafeArc, SegmentsMeetWithBothEndsIncludedAndNeverWhenParallel) {
  using bots::BotObstaclesAndDangers;
  struct Case {
    engine::Vector3 p1, p2, p3, p4;
    bool meet;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 10}, {-1, 0, 5}, {1, 0, 5}, true},
      {{0, 0, 0}, {0, 0, 10}, {-1, 0, 10}, {1, 0, 10}, true},  // at the path's end
      {{0, 0, 0}, {0, 0, 10}, {-1, 0, 11}, {1, 0, 11}, false},
      {{0, 0, 0}, {0, 0, 10}, {1, 0, 0}, {1, 0, 10}, false},  // parallel
  };
  for (const Case& c : cases) {
    engine::Vector3 at;
    // The call also takes a vector for the crossing point, but this test compares the yes or no
    // alone.
    EXPECT_EQ(BotObstaclesAndDangers::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, at), c.meet);
  }
}

// A bot at the origin of one client's world with the mobs it is given.
class BotDangers : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PhysicsLayers::Register();
    registry = &engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
    bot = &engine::GameObject::Create("Bot");
    dangers.Set(*bot);
  }
  void AddMob(engine::Vector3 at) {
    engine::GameObject& go = engine::GameObject::Create("Mob");
    go.transform().set_position(at);
    go.AddComponent<player::PlayerParams>();
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<mobs::MobController>();
    registry->AddMob(go.AddComponent<player::MobHealth>(), false);
  }
  // Objects are placed without a physics step, so the colliders are synced first. The sweep must
  // come before the search, which without it answers the bot's own position, as the last test
  // shows.
  engine::Vector3 SafePoint() {
    engine::Physics::SyncTransforms();
    dangers.CheckObstacles();
    return dangers.GetSafePoint(kCombatDistance, kSpeed);
  }

  static constexpr float kCombatDistance = 15.0f;
  static constexpr float kSpeed = 6.0f;
  // The order of these members matters: scope is built from world, so world has to be declared
  // first, and it is destroyed after scope.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  mobs::RoomMobsManager* registry = nullptr;
  engine::GameObject* bot = nullptr;
  bots::BotObstaclesAndDangers dangers;
};

TEST_F(BotDangers, NoDangerKeepsTheBotWhereItStandsWhateverTheWalls) {
  engine::GameObject& wall = engine::GameObject::Create("Wall");
  wall.set_layer(engine::PhysicsLayers::Walls);
  wall.transform().set_position(engine::Vector3(0, 1, 2));
  wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(6, 3, 0.5f));
  AddMob(engine::Vector3(0, 0, 10));  // 10 away: neither a danger nor the close mob
  EXPECT_EQ(SafePoint(), engine::Vector3(0));
}

// Just the southern half is asked for, not an exact angle, but the step must have the full length
// of 6.
TEST_F(BotDangers, AMobCloserThanTenSendsTheBotAwayFromIt) {
  AddMob(engine::Vector3(0, 0, 5));
  const engine::Vector3 point = SafePoint();
  EXPECT_LT(point.z, 0.0f) << "the free step farthest from the mob";
  EXPECT_NEAR(std::hypot(point.x, point.z), kSpeed, 1e-3f);
}

// Each registry's danger, north of a bot at the origin; the answer is where the bot steps.
TEST_F(BotDangers, TheBossRoomsLiveDangersTurnTheBotAway) {
  // Unlike the two tests above, the bot has a body here, one unit wide and two high.
  bot->set_layer(engine::PhysicsLayers::Player);
  bot->AddComponent<engine::BoxCollider>().set_size(engine::Vector3(1, 2, 1));
  const float now = engine::Time::time();
  mobskills::MobBombData bomb{3.0f, engine::Vector3(0, 0, 4)};
  mobskills::MobVoidData zone{2.0f, engine::Vector3(0, 0, 3)};
  mobskills::MobRayData nearRay{now - 1, now + 1, engine::Vector3(-10, 0, 4), engine::Vector3(10, 0, 4)};
  // Its crossing is exactly 7 from the path's shifted start.
  mobskills::MobRayData farRay{now - 1, now + 1, engine::Vector3(-10, 0, 8), engine::Vector3(10, 0, 8)};
  // Both times lie in the past, yet the bot is still expected to move: a ray counts as a danger
  // for as long as it is registered.
  mobskills::MobRayData blastedRay{now - 2, now - 1, engine::Vector3(-10, 0, 4), engine::Vector3(10, 0, 4)};
  mobskills::MobProjectileData shot{engine::Vector3(0, 1, 8), engine::Vector3(0, 0, -1)};
  // Flies parallel to the shot above but 5 units to the east, so its line misses the bot.
  mobskills::MobProjectileData missing{engine::Vector3(5, 1, 8), engine::Vector3(0, 0, -1)};
  struct Case {
    const char* what;
    std::function<void()> add;
    std::function<void()> remove;
    bool moves;
    bool sideways;
  };
  const Case cases[] = {
      {"a bomb", [&] { mobskills::MobsBombs::AddBomb(&bomb); }, [&] { mobskills::MobsBombs::RemoveBomb(&bomb); }, true, false},
      {"a void zone beside an empty entry", [&] {
         // The empty entry has no removal of its own. The search has to get past it, and the last
         // line of the test expects it to be gone.
         mobskills::MobsVoids::AddVoid(nullptr);
         mobskills::MobsVoids::AddVoid(&zone);
       }, [&] { mobskills::MobsVoids::RemoveVoid(&zone); }, true, false},
      {"an aiming ray", [&] { mobskills::MobsRays::AddRay(&nearRay); }, [&] { mobskills::MobsRays::RemoveRay(&nearRay); }, true,
       false},
      {"a ray 7 out", [&] { mobskills::MobsRays::AddRay(&farRay); }, [&] { mobskills::MobsRays::RemoveRay(&farRay); }, false,
       false},
      {"a ray that has blasted", [&] { mobskills::MobsRays::AddRay(&blastedRay); },
       [&] { mobskills::MobsRays::RemoveRay(&blastedRay); }, true, false},
      // Guarded before and beyond the bot: it steps aside, east by the lower of two equal runs.
      {"a projectile flying at the bot", [&] { mobskills::MobsProjectiles::AddProjectile(&shot); },
       [&] { mobskills::MobsProjectiles::RemoveProjectile(&shot); }, true, true},
      {"a projectile passing by", [&] { mobskills::MobsProjectiles::AddProjectile(&missing); },
       [&] { mobskills::MobsProjectiles::RemoveProjectile(&missing); }, false, false},
  };
  for (const Case& c : cases) {
    c.add();
    const engine::Vector3 point = SafePoint();
    // Taken out before the checks, so the next case meets no danger but its own.
    c.remove();
    if (!c.moves) {
      EXPECT_EQ(point, engine::Vector3(0)) << c.what;
    } else if (c.sideways) {
      // Runs 15-170 and 190-345 around the guards of 350-10 and 175-185: the middle of the first.
      const float middle = 92.5f * 3.14159265f / 180.0f;
      // Angle 0 is +z and 90 is +x, hence sine for x and cosine for z: a step of 6 at 92.5 degrees
      // ends near x 5.994 and z -0.262.
      EXPECT_NEAR(point.x, kSpeed * std::sin(middle), 1e-3f) << c.what;
      EXPECT_NEAR(point.z, kSpeed * std::cos(middle), 1e-3f) << c.what;
    } else {
      EXPECT_LT(point.z, 0.0f) << c.what;
      EXPECT_NEAR(std::hypot(point.x, point.z), kSpeed, 1e-3f) << c.what;
    }
  }
  EXPECT_TRUE(mobskills::MobsVoids::GetVoids().empty()) << "the empty entry was dropped";
}

// The bot stands away from the origin, so its position can't be mistaken for a zero vector
// returned by default.
TEST(SafeArc, BeforeTheFirstSweepTheSearchAnswersTheBotsPosition) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  engine::GameObject& bot = engine::GameObject::Create("Bot");
  bot.transform().set_position(engine::Vector3(3, 0, 4));
  bots::BotObstaclesAndDangers dangers;
  dangers.Set(bot);
  EXPECT_EQ(dangers.GetSafePoint(15, 6), engine::Vector3(3, 0, 4));
}

}  // namespace
