#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;
using engine::bt::TaskStatus;
using mobai_tests::MobTaskWorld;

const char* kLungeTree = R"({"restartWhenComplete": false, "root":
  {"task": "MeeleStrike", "chargeTime": 0.5, "strikeMoveCoef": 4, "interruptMask": 257, "attackDelay": 0.1}})";

// The lunge waits out its warning and strike, then dashes chargeTime × strikeMoveCoef ahead; a
// wall nearer than the body's radius plus one frame's step keeps it where it stands.
TEST(MeeleStrike, DashesItsDistanceAheadUnlessAWallStandsRightInFront) {
  struct Case {
    const char* name;
    float wallAt;  // z of the wall's near face; 0: none
    float travels;
  };
  for (const Case c : {Case{"open floor", 0, 2.0f}, Case{"wall a step ahead", 0.55f, 0.0f}}) {
    SCOPED_TRACE(c.name);
    MobTaskWorld w;
    w.mob().AddComponent<player::PlayerParams>();
    w.mob().AddComponent<player::PlayerPerks>();
    w.mob().AddComponent<player::MobHealth>();
    if (c.wallAt > 0) {
      engine::GameObject& wall = engine::GameObject::Create("wall");
      wall.set_layer(engine::PhysicsLayers::Walls);
      wall.AddComponent<engine::BoxCollider>().set_size(Vector3(6, 4, 1));
      wall.transform().set_position(Vector3(0, 1.5f, c.wallAt + 0.5f));
    }
    w.Load(kLungeTree);
    int frames = 0;
    TaskStatus status = TaskStatus::Running;
    while ((status = w.Tick()) == TaskStatus::Running && frames < 600) ++frames;
    EXPECT_EQ(status, TaskStatus::Success);
    EXPECT_GE(frames, 17) << "the warning and the strike come first";
    EXPECT_NEAR(w.mob().transform().position().z, c.travels, 0.1f);
    EXPECT_NEAR(w.mob().transform().position().x, 0.0f, 1e-4f);
  }
}

// A zero stun is over at its first update; a longer one holds for its duration.
TEST(MobStun, HoldsForItsDurationAndAZeroStunSucceedsAtOnce) {
  for (const float duration : {0.0f, 0.5f}) {
    SCOPED_TRACE(duration);
    MobTaskWorld w;
    w.Load(R"({"restartWhenComplete": false, "root": {"task": "MobStun", "duration": )" + std::to_string(duration) + "}}");
    int frames = 0;
    while (w.Tick() == TaskStatus::Running && frames < 600) ++frames;
    EXPECT_EQ(w.tree().lastStatus(), TaskStatus::Success);
    if (duration == 0) {
      EXPECT_EQ(frames, 0);
    } else {
      EXPECT_NEAR(frames / 60.0f, duration, 2.0f / 60.0f);
    }
  }
}

}  // namespace
