/*
 * Checks how a bot chooses its target and the point from which to approach it. BotVisibleTarget
 * picks among enemies in sight and range, BotNextTarget among any it is given, and both remember
 * their last answer so that the next call prefers another enemy. The results therefore depend on
 * the order of calls within a test. Mobs and walls are real colliders, so transforms must be
 * synced before a question that looks through them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "src/bots/BotNextTarget.h"
#include "src/bots/BotVisibleTarget.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/support/TestWorld.h"

namespace {

// A bot at the origin of one client's world and mobs on the target layer around it.
class BotTargets : public ::testing::Test {
 protected:
  // The wall and range test calls this again by hand for each row: it then makes a bot in the
  // row's own world and points both choosers at it.
  void SetUp() override {
    engine::PhysicsLayers::Register();
    bot = &engine::GameObject::Create("Bot");
    visible.Set(*bot);
    next.Set(*bot);
  }
  // Its collider holds the raised centre, as a mob's body does.
  player::MobHealth* Mob(const char* name, engine::Vector3 at, float radius = 0.5f) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.set_layer(engine::PhysicsLayers::Mob);
    go.transform().set_position(at);
    go.AddComponent<engine::SphereCollider>().set_radius(radius);
    go.AddComponent<player::PlayerParams>();
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<mobs::MobController>();
    return &go.AddComponent<player::MobHealth>();
  }
  void Wall(engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject& go = engine::GameObject::Create("Wall");
    go.set_layer(engine::PhysicsLayers::Walls);
    go.transform().set_position(at);
    go.AddComponent<engine::BoxCollider>().set_size(size);
  }
  // Answers with a name instead of a pointer, so a null result becomes "none" and a failed
  // comparison prints something readable.
  std::string Visible(const std::vector<player::MobHealth*>& enemies, float range) {
    engine::Physics::SyncTransforms();
    const engine::GameObject* answer = visible.GetNearestVisibleTarget(enemies, range);
    return answer ? answer->name() : "none";
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* bot = nullptr;
  bots::BotVisibleTarget visible;
  bots::BotNextTarget next;
};

// A is 4 away and B is 8, so A wins first. With A remembered the second call gives B, and with B
// remembered the third gives A. After the empty list A wins again, which it could not if it were
// still remembered.
TEST_F(BotTargets, SuccessiveVisibleChoicesAlternateBetweenTwoEnemies) {
  const std::vector<player::MobHealth*> enemies{Mob("B", {0, 0, -8}), Mob("A", {4, 0, 0})};
  EXPECT_EQ(Visible(enemies, 15), "A");
  EXPECT_EQ(Visible(enemies, 15), "B");
  EXPECT_EQ(Visible(enemies, 15), "A");
  EXPECT_EQ(Visible({}, 15), "none") << "an empty list answers none and forgets";
  EXPECT_EQ(Visible(enemies, 15), "A");
}

TEST_F(BotTargets, AnEnemyBehindAWallOrAtExactlyTheRangeDoesNotQualify) {
  struct Case {
    const char* what;
    engine::Vector3 mob;
    bool wall;
    float range;
    const char* answer;
  };
  const Case cases[] = {
      {"in sight and range", {0, 0, 6}, false, 15, "M"},
      {"behind a wall", {0, 0, 6}, true, 15, "none"},
      {"at exactly the range", {0, 0, 6}, false, 6, "none"},
      {"out of range", {0, 0, 16}, false, 15, "none"},
  };
  for (const Case& c : cases) {
    // A world per row keeps the mob and wall of one row out of the next. The inner scope makes it
    // current before SetUp creates anything.
    testing_support::TestWorld fresh(1);
    engine::ContextScope inner(fresh.client(0));
    SetUp();
    player::MobHealth* mob = Mob("M", c.mob);
    // Stands halfway to the mob, which is 6 away, and is wide and tall enough to cut the line
    // between them.
    if (c.wall) Wall({0, 1, 3}, {4, 3, 0.5f});
    EXPECT_EQ(Visible({mob}, c.range), c.answer) << c.what;
  }
}

// The farther mob comes first in the list, so an answer of Near shows that distance decides and
// not the order given.
TEST_F(BotTargets, TheNextTargetSkipsTheRememberedMobWhileAnotherIsThere) {
  player::MobHealth* near = Mob("Near", {2, 0, 0});
  player::MobHealth* far = Mob("Far", {9, 0, 0});
  const auto name = [](const engine::GameObject* go) { return go ? go->name() : std::string("none"); };
  EXPECT_EQ(name(next.GetNearestTarget({far, near})), "Near");
  EXPECT_EQ(name(next.GetNearestTarget({far, near})), "Far");
  EXPECT_EQ(name(next.GetNearestTarget({far})), "Far") << "the remembered one when it is the only one";
}

// Four walls 1.5 from the mob's centre overlap at the corners and close it in. Approach points lie
// 6 to 13.5 away for a range of 15, so they are outside the box, and the position passed in comes
// back instead.
TEST_F(BotTargets, AnApproachPointWalledInOnEverySideIsTheEnemysPosition) {
  player::MobHealth* mob = Mob("M", {10, 0, 10});
  const engine::Vector3 centre(10, 1, 10);
  Wall(centre + engine::Vector3(1.5f, 0, 0), {0.5f, 3, 4});
  Wall(centre + engine::Vector3(-1.5f, 0, 0), {0.5f, 3, 4});
  Wall(centre + engine::Vector3(0, 0, 1.5f), {4, 3, 0.5f});
  Wall(centre + engine::Vector3(0, 0, -1.5f), {4, 3, 0.5f});
  engine::Physics::SyncTransforms();
  EXPECT_EQ(next.GetPointToTarget(mob->gameObject(), engine::Vector3(10, 0, 10), 15), engine::Vector3(10, 0, 10));
  Mob("Open", {-20, 0, -20}, 1.2f);
  const engine::Vector3 open = next.GetPointToTarget(*engine::GameObject::Find("Open"), engine::Vector3(-20, 0, -20), 15);
  const engine::Vector3 d = open - engine::Vector3(-20, 0, -20);
  const float distance = std::sqrt(d.x * d.x + d.z * d.z);
  // The exact point is left open; its flat distance must lie between 0.4 and 0.9 of the range,
  // here 6 and 13.5, with a little slack for rounding.
  EXPECT_GE(distance, 15 * 0.4f - 1e-3f);
  EXPECT_LE(distance, 15 * 0.9f + 1e-3f);
}

}  // namespace
