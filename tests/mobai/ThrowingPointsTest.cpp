#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/Variables.h"
#include "engine/bt/VariableKind.h"
#include "tests/mobai/MobTaskWorld.h"

namespace {

using engine::Vector3;
using engine::bt::Vector3List;

// The thrower's points, corrected in place before the throws; one pass unless told.
std::string ThrowTree(int tries) {
  return R"({"variables": [{"name": "points", "type": "Vector3List"}], "root": {"task": "SpawnThrowingObjects",
      "throwingObject": "Shell", "points": {"shared": "points"}, "correctingTries": )" +
         std::to_string(tries) + "}}";
}

struct Crowd {
  const char* name;
  int tries;
  Vector3List points;
  Vector3List corrected;
};

// With the mob at (0, 0, -5), a radius of 1 and moves of half of it.
const Crowd kCrowds[] = {
    // The first moves toward the mob, then the second away from it: 0.5 each.
    {"TwoOnOneSpotMoveHalfAUnitEach", 1, {Vector3(0), Vector3(0)}, {Vector3(0, 0, -0.5f), Vector3(0, 0, 0.5f)}},
    // 2 apart is far enough.
    {"TwoUnitsApartStay", 20, {Vector3(0), Vector3(2, 0, 0)}, {Vector3(0), Vector3(2, 0, 0)}},
    // 1 apart: each steps 0.5 away from the other once, then they stand 2 apart.
    {"OneApartPushEachOtherOff", 20, {Vector3(0), Vector3(1, 0, 0)}, {Vector3(-0.5f, 0, 0), Vector3(1.5f, 0, 0)}},
};

TEST(SpawnThrowingObjects, CrowdedDropPointsArePushedApartInPlace) {
  for (const Crowd& crowd : kCrowds) {
    SCOPED_TRACE(crowd.name);
    mobai_tests::MobTaskWorld w;
    w.mob().transform().set_position(Vector3(0, 0, -5));
    w.Load(ThrowTree(crowd.tries));
    w.tree().SetVariableValue("points", crowd.points);
    EXPECT_EQ(w.Tick(), engine::bt::TaskStatus::Success);
    const Vector3List& got = *w.tree().variables().GetValue<Vector3List>("points");
    ASSERT_EQ(got.size(), crowd.corrected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_LT(glm::distance(got[i], crowd.corrected[i]), 1e-4f) << i;
  }
}

}  // namespace
