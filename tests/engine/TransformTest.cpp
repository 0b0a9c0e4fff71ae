/*
 * Builds small transform hierarchies and checks that world values, parenting, sibling order and
 * rotations agree with results worked out by hand or recomputed from local values. The last test
 * applies a series of changes at different levels and verifies that a leaf's world values and
 * version number follow each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Compares each component with an absolute tolerance, because rotations leave small float errors
// that exact equality would reject.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world{1};
  Context& ctx = world.client(0);
  ContextScope scope{ctx};
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
  Transform& parent = GameObject::Create("parent").transform();
  parent.set_position(Vector3(10, 0, 0));
  parent.set_rotation(Quat::Euler(0, 90, 0));
  parent.set_localScale(Vector3(2, 2, 2));
  Transform& child = GameObject::Create("child", &parent).transform();
  EXPECT_EQ(child.localPosition(), Vector3(0));
  child.set_localPosition(Vector3(0, 0, 1));
  ExpectNear(child.position(), Vector3(12, 0, 0));  // forward turned to +x, scaled by 2
  ExpectNear(child.forward(), Vector3(1, 0, 0));
  // The inverse undoes the chain: 12 - 10 = 2 along x, turned back to z, then divided by the scale
  // of 2, gives 1.
  ExpectNear(parent.InverseTransformPoint(child.position()), Vector3(0, 0, 1));
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalValues) {
  Transform& a = GameObject::Create("a").transform();
  a.set_position(Vector3(5, 0, 0));
  Transform& b = GameObject::Create("b").transform();
  b.set_position(Vector3(1, 1, 1));
  // With true the world position stays and the local one is recomputed: 1 - 5 = -4 in x. With
  // false below, the local (-4, 1, 1) stays and becomes the world position once there is no
  // parent.
  b.SetParent(&a, true);
  ExpectNear(b.position(), Vector3(1, 1, 1));
  ExpectNear(b.localPosition(), Vector3(-4, 1, 1));
  b.SetParent(nullptr, false);
  ExpectNear(b.position(), Vector3(-4, 1, 1));
  b.SetParent(&a);
  // Accepting this would make a its own ancestor, and a walk up the parents, such as freshPosition
  // below, would never end.
  a.SetParent(&b);  // a cycle is refused
  EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndLookup) {
  Transform& root = GameObject::Create("root").transform();
  Transform& x = GameObject::Create("x", &root).transform();
  Transform& y = GameObject::Create("y", &root).transform();
  GameObject::Create("deep", &y);
  EXPECT_EQ(x.GetSiblingIndex(), 0);
  x.SetAsLastSibling();
  EXPECT_EQ(&root.GetChild(0), &y);
  EXPECT_EQ(x.GetSiblingIndex(), 1);
  // The index is past the end, so it is clamped to the last place, 1 of two children.
  y.SetSiblingIndex(5);
  EXPECT_EQ(y.GetSiblingIndex(), 1);
  // Find follows a path one level at a time from the direct children, so a grandchild is not found
  // by its bare name.
  EXPECT_NE(root.Find("y/deep"), nullptr);
  EXPECT_EQ(root.Find("deep"), nullptr);
  root.DetachChildren();
  EXPECT_EQ(root.childCount(), 0);
  EXPECT_EQ(x.parent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesRoundTripInTheEngineOrder) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 180}, {0, 270, 0}, {-30, 0, 0}};
  for (Vector3 c : cases) {
    const Quaternion q = Quat::Euler(c);
    const Quaternion back = Quat::Euler(Quat::EulerAngles(q));
    // Different angles can describe one rotation, so the rotations are compared rather than the
    // angles. The absolute value is needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << c.x << "," << c.y << "," << c.z;
  }
  // Angles are read back as non-negative, so -30 returns as 330.
  ExpectNear(Quat::EulerAngles(Quat::Euler(-30, 0, 0)), Vector3(330, 0, 0));
  ExpectNear(Quat::LookRotation(Vector3(1, 0, 0)) * Vector3(0, 0, 1), Vector3(1, 0, 0));
}

// The world values, kept between changes, follow every change up the chain: each step's values are
// compared with the parents' local values multiplied out afresh.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
  Transform& root = GameObject::Create("root").transform();
  Transform& mid = GameObject::Create("mid", &root).transform();
  Transform& leaf = GameObject::Create("leaf", &mid).transform();
  Transform& other = GameObject::Create("other").transform();
  leaf.set_localPosition(Vector3(1, 2, 3));
  other.set_position(Vector3(0, 5, 0));
  // Walks from the transform to its root, putting each parent's translate * rotate * scale on the
  // left. For the leaf this gives root * mid * leaf, and applying it to the origin yields the
  // world position.
  auto freshPosition = [](const Transform& t) {
    glm::mat4 m(1.0f);
    for (const Transform* p = &t; p; p = p->parent()) {
      m = glm::translate(glm::mat4(1.0f), p->localPosition()) * glm::mat4_cast(p->localRotation()) *
          glm::scale(glm::mat4(1.0f), p->localScale()) * m;
    }
    return Vector3(m * Vector4(0, 0, 0, 1));
  };
  // Starts from the identity, whose w comes first, and multiplies parents on the left in the same
  // way. Scale is left out since only the direction matters.
  auto freshForward = [](const Transform& t) {
    Quaternion q(1, 0, 0, 0);
    for (const Transform* p = &t; p; p = p->parent()) q = p->localRotation() * q;
    return q * Vector3(0, 0, 1);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps build on each other and must stay in this order: turning other affects the leaf only
  // because mid was moved under it one step earlier.
  const Step steps[] = {
      {"root moves", [&] { root.set_position(Vector3(10, 0, 0)); }},
      {"mid turns", [&] { mid.set_localRotation(Quat::Euler(0, 90, 0)); }},
      {"root grows", [&] { root.set_localScale(Vector3(2, 2, 2)); }},
      {"root rotates about itself", [&] { root.Rotate(Vector3(30, 0, 0)); }},
      {"leaf translates", [&] { leaf.Translate(Vector3(0, 0, 1)); }},
      {"mid moves under other, local kept", [&] { mid.SetParent(&other, false); }},
      {"other looks aside", [&] { other.LookAt(Vector3(5, 5, 5)); }},
      {"leaf leaves for the root level", [&] { leaf.SetParent(nullptr, true); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Read before the change so the two versions can be compared. It must differ even when only an
    // ancestor changed, and in the last step, where the leaf's world position is kept.
    const std::uint32_t version = leaf.worldVersion();
    s.change();
    ExpectNear(leaf.position(), freshPosition(leaf));
    ExpectNear(leaf.forward(), freshForward(leaf));
    const std::uint32_t now = leaf.worldVersion();
    EXPECT_NE(now, version);
    EXPECT_EQ(leaf.worldVersion(), now);  // reading changes nothing
  }
}

}  // namespace
