/*
 * Checks how a Rigidbody falls, collides, freezes, follows its transform and leaves the
 * simulation. The fixture supplies a world stepped at 0.02 s, a floor whose top is at y = 0 and
 * balls of radius 0.5, so a ball at rest has its centre at y = 0.5. Tests place bodies, run the
 * world for some time, then compare positions and the events kept by log components. The last test
 * covers static colliders that are added in a batch.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Names are kept per event kind, so a test can tell a solid contact from a trigger. The latest
// collision is copied, to be examined after the callback has returned.
class CollisionLog : public Component {
 public:
  void OnCollisionEnter(Collision& collision) override {
    hits.push_back(collision.gameObject->name());
    last = collision;
  }
  void OnTriggerEnter(Collider& other) override { triggers.push_back(other.name()); }
  std::vector<std::string> hits;
  std::vector<std::string> triggers;
  Collision last;
};

struct RigidbodyFixture : ::testing::Test {
  testing_support::TestWorld world{1, 0.02f};
  ContextScope scope{world.client(0)};

  BoxCollider& Floor() {
    auto& floor = GameObject::Create("floor");
    // The box is 1 high, so a centre at -0.5 puts the top at y = 0.
    floor.transform().set_position(Vector3(0, -0.5f, 0));
    auto& box = floor.AddComponent<BoxCollider>();
    box.set_size(Vector3(20, 1, 20));
    return box;
  }
  Rigidbody& Ball(const char* name, Vector3 at) {
    auto& ball = GameObject::Create(name);
    ball.transform().set_position(at);
    ball.AddComponent<SphereCollider>().set_radius(0.5f);
    return ball.AddComponent<Rigidbody>();
  }
};

TEST_F(RigidbodyFixture, BallFallsOntoTheFloorAndBothHearTheCollisionOnce) {
  auto& floorLog = Floor().gameObject().AddComponent<CollisionLog>();
  auto& ball = Ball("ball", Vector3(0, 3, 0));
  auto& ballLog = ball.gameObject().AddComponent<CollisionLog>();
  world.RunFor(0.3);
  // At 9.8 m/s^2 a fall of 0.3 s covers about 0.44 and reaches about 2.9 m/s. The limits of 0.3
  // and 2.0 leave room for the integration's error.
  EXPECT_LT(ball.transform().position().y, 3.0f - 0.3f);  // falling under gravity
  EXPECT_LT(ball.velocity().y, -2.0f);
  EXPECT_TRUE(ballLog.hits.empty());

  world.RunFor(2.0);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);  // resting on the floor
  // The ball rests on the floor for many steps after landing, yet one entry is expected: enter
  // marks the start of a contact, not its duration.
  EXPECT_EQ(ballLog.hits, std::vector<std::string>{"floor"});
  EXPECT_EQ(floorLog.hits, std::vector<std::string>{"ball"});
  EXPECT_GT(ballLog.last.normal.y, 0.9f);                 // away from the floor
  // Relative velocity is the other body's minus one's own. A ball falling at about 7 m/s onto a
  // still floor sees 0 - (-7) = 7 upwards.
  EXPECT_GT(ballLog.last.relativeVelocity.y, 3.0f);       // the floor comes up at the ball
  EXPECT_NEAR(ballLog.last.point.y, 0.0f, 0.1f);
}

TEST_F(RigidbodyFixture, RigidbodyAddedBeforeItsColliderStillFalls) {
  Floor();
  auto& go = GameObject::Create("late");
  go.transform().set_position(Vector3(0, 2, 0));
  // The body comes first here, so it has no shape until the next line and must pick up the
  // collider when that is added.
  auto& rb = go.AddComponent<Rigidbody>();
  go.AddComponent<SphereCollider>();
  world.RunFor(2.0);
  EXPECT_NEAR(go.transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(rb.attachedCollider(), go.GetComponent<SphereCollider>());
}

TEST_F(RigidbodyFixture, GravityOffForcesAndVelocity) {
  auto& ball = Ball("ball", Vector3(0, 5, 0));
  ball.set_useGravity(false);
  ball.set_mass(2);
  world.Step();
  ball.AddForce(Vector3(100, 0, 0));  // one step of 100 N on 2 kg: 50 m/s^2 for 0.02 s
  world.Step();
  EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 5.0f, 1e-4f);
  world.Step();
  EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-3f);  // the force lasted one step
  ball.set_velocity(Vector3(0));
  const Vector3 at = ball.transform().position();
  world.RunFor(0.5);
  EXPECT_NEAR(glm::length(ball.transform().position() - at), 0.0f, 1e-4f);
}

TEST_F(RigidbodyFixture, FrozenAxesStayAndReleaseLetsThemMove) {
  auto& ball = Ball("ball", Vector3(0, 5, 0));
  ball.set_velocity(Vector3(3, 0, 0));
  ball.set_constraints(RigidbodyConstraints::FreezeAll);
  // Read before any step: setting the constraint must itself clear the velocity of 3.
  EXPECT_EQ(ball.velocity(), Vector3(0));
  world.RunFor(0.5);
  EXPECT_EQ(ball.transform().position(), Vector3(0, 5, 0));

  // Debris reuse: moved by the game while frozen, then released.
  ball.transform().set_position(Vector3(1, 4, 0));
  ball.set_constraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
  ball.AddForce(Vector3(500, 0, 0));
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(ball.transform().position().x, 1.0f);
  // Half a second of falling covers about 1.2 to 1.3. From the new height of 4 that ends below
  // 3.5; from the old height of 5 it would not, so this also shows that the move made while frozen
  // was taken over.
  EXPECT_LT(ball.transform().position().y, 3.5f);
}

TEST_F(RigidbodyFixture, KinematicBodyFollowsItsTransformAndCountsForTriggers) {
  auto& zone = GameObject::Create("zone");
  zone.transform().set_position(Vector3(3, 0, 0));
  zone.AddComponent<BoxCollider>().set_isTrigger(true);
  auto& zoneLog = zone.AddComponent<CollisionLog>();
  auto& body = Ball("crate", Vector3(0, 0, 0));
  body.set_isKinematic(true);
  world.RunFor(0.5);
  EXPECT_EQ(body.transform().position(), Vector3(0, 0, 0));  // no gravity on a kinematic body
  // Setting the transform puts the body inside the zone, and one step must be enough to report it.
  body.transform().set_position(Vector3(3, 0, 0));
  world.Step();
  EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"crate"});
}

TEST_F(RigidbodyFixture, FallingBodyEntersATriggerAndPassesThroughIt) {
  Floor();
  auto& zone = GameObject::Create("zone");
  zone.transform().set_position(Vector3(0, 2, 0));
  zone.AddComponent<BoxCollider>().set_isTrigger(true);
  auto& zoneLog = zone.AddComponent<CollisionLog>();
  auto& ball = Ball("ball", Vector3(0, 4, 0));
  auto& ballLog = ball.gameObject().AddComponent<CollisionLog>();
  world.RunFor(2.0);
  EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"ball"});
  EXPECT_TRUE(zoneLog.hits.empty());
  EXPECT_EQ(ballLog.hits, std::vector<std::string>{"floor"});
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyFixture, DestroyingTheRigidbodyLeavesAStaticCollider) {
  auto& ball = Ball("ball", Vector3(0, 5, 0));
  world.RunFor(0.2);
  // The object is fetched first, because ball must not be used once its component is destroyed.
  // The object and its collider stay.
  GameObject& go = ball.gameObject();
  Current().world().Destroy(ball);
  world.Step();
  const float y = go.transform().position().y;
  world.RunFor(0.5);
  // The ball was already falling, so an unchanged height shows that its motion ended with the
  // body.
  EXPECT_EQ(go.transform().position().y, y);
  EXPECT_EQ(go.GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

}  // namespace

// Resting colliders added in a batch join when it closes, at the shape and place they have then,
// after the ones added before it; one taken out meanwhile never joins, and a body that moves joins
// at once and still lands on a floor that joined later.
TEST_F(RigidbodyFixture, AStaticBatchJoinsItsRestingCollidersWhenItCloses) {
  auto& early = GameObject::Create("early").AddComponent<BoxCollider>();
  early.set_size(Vector3(1, 1, 1));
  early.transform().set_position(Vector3(0, 0.5f, 8));
  Physics::SyncTransforms();
  Rigidbody* ball = nullptr;
  {
    // The batch closes when this block ends, which is why the ball is kept in a pointer declared
    // outside it.
    const PhysicsWorld::StaticBatch batch(PhysicsWorld::Get());
    auto& late = GameObject::Create("late").AddComponent<BoxCollider>();
    late.transform().set_position(Vector3(0, 0.5f, 8));
    late.set_size(Vector3(3, 1, 3));
    auto& dropped = GameObject::Create("dropped").AddComponent<BoxCollider>();
    dropped.transform().set_position(Vector3(0, 0.5f, -8));
    dropped.set_enabled(false);
    Floor();
    ball = &Ball("ball", Vector3(0, 3, 0));
    // At x = 1.2 the query lies outside early, which ends at 0.5, but inside late's final width,
    // which ends at 1.5. It finds nothing while the batch is open.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(1.2f, 0.5f, 8), 0.1f).size(), 0u);
    // The ray points at both dropped and the floor. One is disabled and the other still waits for
    // the batch to close, so it misses.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 3, -8), Vector3(0, -1, 0), 10, Physics::AllLayers));
  }
  std::vector<std::string> names;
  for (const Collider* c : Physics::OverlapSphere(Vector3(0, 0.5f, 8), 0.1f)) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"early", "late"}));
  EXPECT_EQ(Physics::OverlapSphere(Vector3(1.2f, 0.5f, 8), 0.1f).size(), 1u);  // at its final size
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 3, -8), Vector3(0, -1, 0), hit, 10, Physics::AllLayers));
  // The dropped box would stand above the floor and be met first, so hitting the floor shows that
  // it did not join.
  EXPECT_EQ(hit.collider->name(), "floor");
  world.RunFor(2.0);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}
