#include <gtest/gtest.h>

#include <optional>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/player/hero/PlayerColisions.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// One client with a hero (casting from 1 unit above its feet) and, optionally, a floor whose top is y = 0.
struct HeroWorld {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& hero = engine::GameObject::Create("hero");
  player::PlayerColisions& collisions = hero.AddComponent<player::PlayerColisions>();

  explicit HeroWorld(bool floor = true) {
    if (floor) Box(Vector3(0, -0.5f, 0), Vector3(40, 1, 40), engine::PhysicsLayers::Default);
  }
  static void Box(Vector3 at, Vector3 size, int layer, bool trigger = false) {
    auto& go = engine::GameObject::Create("box");
    go.set_layer(layer);
    go.transform().set_position(at);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.set_size(size);
    box.set_isTrigger(trigger);
  }
  // Places the hero, switches the component on as the spawn does, and runs a frame.
  Vector3 PlaceAndStep(Vector3 at) {
    hero.transform().set_position(at);
    collisions.set_enabled(true);
    world.Step();
    return hero.transform().position();
  }
};

constexpr float kSink = -0.05f;  // the floor check leaves the hero this far into the floor

TEST(PlayerColisions, OneCheckPushesTheHeroOutOfWallsAlongEachAxis) {
  struct Case {
    const char* what;
    Vector3 wall;
    Vector3 size;
    std::optional<Vector3> second;  // another wall of the same size
    bool trigger;
    Vector3 shift;
  };
  const Vector3 alongX(4, 2, 0.8f);
  const Vector3 alongZ(0.8f, 2, 4);
  const Case cases[] = {
      {"wall 0.4 ahead on +z", {0, 1, 0.8f}, alongX, std::nullopt, false, {0, 0, -0.2f}},
      {"wall 0.4 behind on -z", {0, 1, -0.8f}, alongX, std::nullopt, false, {0, 0, 0.2f}},
      {"wall 0.4 away on +x", {0.8f, 1, 0}, alongZ, std::nullopt, false, {-0.2f, 0, 0}},
      {"wall 0.35 away on -x", {-0.75f, 1, 0}, alongZ, std::nullopt, false, {0.25f, 0, 0}},
      {"squeezed: 0.5 behind, 0.4 ahead takes the smaller way", {0, 1, -0.9f}, alongX, Vector3(0, 1, 0.8f), false,
       {0, 0, 0.1f}},
      {"a trigger is no wall", {0, 1, 0.8f}, alongX, std::nullopt, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    HeroWorld w;
    HeroWorld::Box(c.wall, c.size, engine::PhysicsLayers::Walls, c.trigger);
    if (c.second) HeroWorld::Box(*c.second, c.size, engine::PhysicsLayers::Walls, c.trigger);
    w.world.Step();
    const bool pushed = w.collisions.CheckObsticals(w.collisions.wallsLayermsk(), false);
    const Vector3 end = w.hero.transform().position();
    EXPECT_EQ(pushed, c.shift != Vector3(0, 0, 0)) << c.what;
    EXPECT_NEAR(end.x, c.shift.x, 0.02f) << c.what;
    EXPECT_NEAR(end.y, kSink, 0.001f) << c.what;
    EXPECT_NEAR(end.z, c.shift.z, 0.02f) << c.what;
  }
}

TEST(PlayerColisions, AHeroPlacedIntoAWallEndsOutsideItAfterAFrame) {
  HeroWorld w;
  HeroWorld::Box(Vector3(3, 1, 0.8f), Vector3(4, 2, 0.8f), engine::PhysicsLayers::Walls);
  const Vector3 end = w.PlaceAndStep(Vector3(3, 0, 0.1f));  // the body reaches 0.3 into the wall
  EXPECT_LE(end.z + w.collisions.playerRadius(), 0.4f + 0.02f);
  // pushed out, it stays out
  w.world.Step();
  EXPECT_NEAR(w.hero.transform().position().z, end.z, 1e-4f);
}

TEST(PlayerColisions, AStepThroughAThinWallIsUndone) {
  HeroWorld w;
  HeroWorld::Box(Vector3(0, 1, 2), Vector3(4, 2, 0.1f), engine::PhysicsLayers::Walls);
  const Vector3 start = w.PlaceAndStep(Vector3(0, 0, 0));
  w.hero.transform().set_position(Vector3(0, 0, 4));
  w.world.Step();
  EXPECT_NEAR(w.hero.transform().position().z, start.z, 1e-4f);
  // the same step beside the wall stands
  w.hero.transform().set_position(Vector3(8, 0, 4));
  w.world.Step();
  EXPECT_NEAR(w.hero.transform().position().z, 4.0f, 1e-4f);
}

TEST(PlayerColisions, TheFloorCheckSettlesTheHeroOnTheFloorFromAboveAndBelow) {
  for (const float height : {0.0f, kSink, 0.15f, -0.5f}) {
    HeroWorld w;
    EXPECT_NEAR(w.PlaceAndStep(Vector3(1, height, 1)).y, kSink, 0.001f) << "from " << height;
    w.world.Step();
    EXPECT_NEAR(w.hero.transform().position().y, kSink, 0.001f) << "from " << height;
  }
}

TEST(PlayerColisions, OffTheFloorTheHeroGoesBackAndNeverRisesAboveTheLevel) {
  HeroWorld w(false);
  // nothing below and no navigation mesh: back to where it was, and at most at floor height
  EXPECT_EQ(w.PlaceAndStep(Vector3(2, 0.25f, 2)), Vector3(2, 0, 2));
  w.hero.transform().set_position(Vector3(5, 0, 2));
  w.world.Step();
  EXPECT_EQ(w.hero.transform().position(), Vector3(2, 0, 2));
}

TEST(PlayerColisions, StartsSwitchedOffSoThePlacementIsNoStep) {
  HeroWorld w;
  EXPECT_FALSE(w.collisions.enabled());
  HeroWorld::Box(Vector3(0, 1, 2), Vector3(4, 2, 0.1f), engine::PhysicsLayers::Walls);
  w.world.Step();
  // moved across the wall while off, then switched on there: it stays
  EXPECT_NEAR(w.PlaceAndStep(Vector3(0, 0, 4)).z, 4.0f, 1e-4f);
}

}  // namespace
