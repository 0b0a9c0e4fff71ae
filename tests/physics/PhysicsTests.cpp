/*
 * Checks trigger events, scene queries, character movement and how colliders follow their
 * transforms. Most tests share a fixture with a one-client world and its context, and make box
 * colliders through Box. Trigger events are read from a log component after world.Step, while
 * tests that query straight after building call Physics::SyncTransforms first. The last test
 * builds a world per case, moves a box in Update and queries for it in LateUpdate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Enter and exit go into one list as text, so a single comparison checks order, count and the
// other party's name.
class TriggerLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.name()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  std::vector<std::string> events;
  int stays = 0;
};

BoxCollider& Box(const char* name, Vector3 at, Vector3 size, int layer = 0, bool trigger = false) {
  auto& go = GameObject::Create(name);
  go.set_layer(layer);
  go.transform().set_position(at);
  auto& box = go.AddComponent<BoxCollider>();
  box.set_size(size);
  box.set_isTrigger(trigger);
  return box;
}

struct PhysicsFixture : ::testing::Test {
  // Declared before the scope, which uses its client: members are destroyed in reverse, so the
  // scope ends while the world still exists.
  testing_support::TestWorld world{1, 0.02f};
  ContextScope scope{world.client(0)};
};

}  // namespace

TEST_F(PhysicsFixture, TriggerEntersStaysAndExitsAsACharacterWalksThrough) {
  auto& zone = Box("zone", Vector3(5, 0, 0), Vector3(2, 2, 2), 0, true);
  auto& log = zone.gameObject().AddComponent<TriggerLog>();
  auto& hero = GameObject::Create("hero");
  auto& cc = hero.AddComponent<CharacterController>();
  world.Step();
  // The zone spans x = 4 to 6 and the hero covers 10 units, 0.1 at a time, so it ends beyond the
  // far side. Stepping after each move shows the zone about twenty places inside it.
  for (int i = 0; i < 100; ++i) {
    cc.Move(Vector3(0.1f, 0, 0));
    world.Step();
  }
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter hero", "exit hero"}));
  EXPECT_GT(log.stays, 5);
}

TEST_F(PhysicsFixture, ResizedSphereStartsTouching) {
  auto& zone = GameObject::Create("zone");
  auto& sphere = zone.AddComponent<SphereCollider>();
  sphere.set_isTrigger(true);
  sphere.set_radius(0.5f);
  auto& log = zone.AddComponent<TriggerLog>();
  auto& hero = GameObject::Create("hero");
  hero.transform().set_position(Vector3(3, 0, 0));
  hero.AddComponent<CharacterController>();
  world.Step();
  EXPECT_TRUE(log.events.empty());
  // Nothing moves here: the sphere's surface grows out to the hero's centre at x = 3, so the size
  // change alone must raise the event.
  sphere.set_radius(3);
  world.Step();
  EXPECT_EQ(log.events, std::vector<std::string>{"enter hero"});
}

TEST_F(PhysicsFixture, QueriesRespectMasksAndTriggers) {
  // Along the ray from the origin the zone covers z = 1.5 to 2.5, the wall 4.5 to 5.5 and the mob
  // 9.5 to 10.5.
  Box("wall", Vector3(0, 0, 5), Vector3(4, 4, 1), 8);
  Box("mob", Vector3(0, 0, 10), Vector3(1, 1, 1), 12);
  Box("zone", Vector3(0, 0, 2), Vector3(1, 1, 1), 0, true);
  Physics::SyncTransforms();
  const Vector3 o(0, 0, 0), fwd(0, 0, 1);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(o, fwd, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "wall");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(o, fwd, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->name(), "zone");
  EXPECT_FALSE(Physics::Raycast(o, fwd, 4.0f, 1u << 8));

  struct Case {
    const char* what;
    std::vector<RaycastHit> hits;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"all, triggers", Physics::RaycastAll(o, fwd, 100, Physics::AllLayers, QueryTriggerInteraction::Collide),
       {"zone", "wall", "mob"}},
      {"mob layer only", Physics::RaycastAll(o, fwd, 100, 1u << 12), {"mob"}},
      {"sphere cast", Physics::SphereCastAll(Vector3(2.4f, 0, 0), 0.5f, fwd, 100, Physics::AllLayers,
                                             QueryTriggerInteraction::Ignore), {"wall"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const auto& h : c.hits) names.push_back(h.collider->name());
    EXPECT_EQ(names, c.names) << c.what;
  }
  // The sphere's centre passes 0.4 beside the wall's edge. It touches when still sqrt(0.5^2 -
  // 0.4^2) = 0.3 short of the face, so the distance is 4.5 - 0.3 = 4.2.
  ASSERT_TRUE(Physics::SphereCast(Vector3(2.4f, 0, 0), 0.5f, fwd, hit, 100));
  EXPECT_NEAR(hit.distance, 4.2f, 0.02f);  // grazes the wall's edge at x = 2
  EXPECT_FALSE(Physics::SphereCast(Vector3(3.0f, 0, 0), 0.5f, fwd, hit, 100, 1u << 8));

  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> n;
    for (auto* c : cs) n.push_back(c->name());
    return n;
  };
  // The sphere covers z = 2.4 to 4.6 and reaches 0.1 into both zone and wall. Triggers count when
  // no interaction is given, and the expected order is that of creation.
  EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 3.5f), 1.1f)), (std::vector<std::string>{"wall", "zone"}));
  EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 3.5f), 1.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            std::vector<std::string>{"wall"});
  EXPECT_EQ(names(Physics::OverlapBox(Vector3(0, 0, 10), Vector3(0.2f))), std::vector<std::string>{"mob"});
  EXPECT_EQ(names(Physics::OverlapCapsule(Vector3(0, 0, 4), Vector3(0, 0, 11), 0.2f, 1u << 12)),
            std::vector<std::string>{"mob"});
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 20), 1).empty());
}

TEST_F(PhysicsFixture, DisabledColliderIsOutOfQueries) {
  auto& wall = Box("wall", Vector3(0, 0, 5), Vector3(4, 4, 1));
  Physics::SyncTransforms();
  EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100));
  // No sync or step follows, so disabling has to take effect on queries at once.
  wall.set_enabled(false);
  EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100));
}

TEST_F(PhysicsFixture, CharacterSlidesAlongAWall) {
  Box("wall", Vector3(0, 1, 3), Vector3(20, 4, 1), 8);
  auto& hero = GameObject::Create("hero");
  hero.transform().set_position(Vector3(0, 1, 0));
  auto& cc = hero.AddComponent<CharacterController>();
  cc.set_radius(0.5f);
  world.Step();
  int flags = 0;
  // Unhindered, these moves would reach x = 6 and z = 6. Flags are gathered with OR, since contact
  // may come in some moves and not in others.
  for (int i = 0; i < 20; ++i) flags |= cc.Move(Vector3(0.3f, 0, 0.3f));
  const Vector3 p = hero.transform().position();
  EXPECT_TRUE(flags & CollisionFlags::Sides);
  // With a radius of 0.5 the centre should stop near z = 2.0, which the two bounds bracket.
  EXPECT_LT(p.z, 2.5f + 1e-3f);  // never into the wall (its face at 2.5, minus the radius)
  EXPECT_GT(p.z, 1.8f);
  EXPECT_GT(p.x, 4.5f);  // kept moving along it
}

TEST(PhysicsSync, AColliderMovedInUpdateIsFoundWhereItWentInLateUpdate) {
  // Runs a move in Update and, in the same frame's LateUpdate, asks who is at the old and new place.
  struct Probe : Component {
    void Update() override {
      // The move is emptied before it is called, so it runs in one frame.
      if (move) std::exchange(move, nullptr)();
    }
    void LateUpdate() override {
      found = Names(Physics::OverlapSphere(at, 0.1f));
      // This is where the box starts in each case, so an empty list shows that the old place was
      // given up.
      left = Names(Physics::OverlapSphere(Vector3(5, 0, 0), 0.1f));
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
      std::vector<std::string> names;
      for (const Collider* c : colliders) names.push_back(c->name());
      return names;
    }
    std::function<void()> move;
    Vector3 at;
    std::vector<std::string> found;
    std::vector<std::string> left;
  };
  struct Case {
    const char* what;
    std::function<void(Transform& root, Transform& holder, BoxCollider& box, Transform& other)> move;
    Vector3 at;
  };
  // The box starts at local (5, 0, 0) under holder and root, both at the origin. Turning the root
  // by 180 degrees takes it to (-5, 0, 0); doubling the holder's scale takes it to (10, 0, 0).
  // Each new place is at least 3 from the old one, so a box cannot answer both queries.
  const Case cases[] = {
      {"its own position", [](Transform&, Transform&, BoxCollider& box, Transform&) {
         box.transform().set_localPosition(Vector3(5, 0, 3));
       }, Vector3(5, 0, 3)},
      {"its parent's position", [](Transform&, Transform& holder, BoxCollider&, Transform&) {
         holder.set_position(Vector3(0, 0, 3));
       }, Vector3(5, 0, 3)},
      {"the root's rotation", [](Transform& root, Transform&, BoxCollider&, Transform&) {
         root.set_rotation(Quat::Euler(0, 180, 0));
       }, Vector3(-5, 0, 0)},
      {"its parent's scale", [](Transform&, Transform& holder, BoxCollider&, Transform&) {
         holder.set_localScale(Vector3(2, 2, 2));
       }, Vector3(10, 0, 0)},
      {"a new parent, local place kept", [](Transform&, Transform&, BoxCollider& box, Transform& other) {
         box.transform().SetParent(&other, false);
       }, Vector3(5, 0, -4)},
      {"its centre", [](Transform&, Transform&, BoxCollider& box, Transform&) { box.set_center(Vector3(0, 0, 3)); },
       Vector3(5, 0, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld one{1, 0.02f};
    ContextScope in(one.client(0));
    Transform& root = GameObject::Create("root").transform();
    Transform& holder = GameObject::Create("holder", &root).transform();
    BoxCollider& box = Box("box", Vector3(0), Vector3(1, 1, 1));
    box.transform().SetParent(&holder, false);
    box.transform().set_localPosition(Vector3(5, 0, 0));
    Transform& other = GameObject::Create("other").transform();
    other.set_position(Vector3(0, 0, -4));
    auto& probe = GameObject::Create("probe").AddComponent<Probe>();
    probe.at = c.at;
    one.RunFor(0.2);  // resting: the world has its pose and bounds
    // The box must first be found at the old place, or its absence there after the move would
    // prove nothing.
    ASSERT_EQ(probe.left, std::vector<std::string>{"box"});
    probe.move = [&] { c.move(root, holder, box, other); };
    one.Step();
    EXPECT_EQ(probe.found, std::vector<std::string>{"box"});
    EXPECT_TRUE(probe.left.empty());
  }
}
