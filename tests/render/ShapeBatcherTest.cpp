#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/render/MeshShape.h"
#include "engine/window/CameraView.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/ShapeBatcher.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using Mesh = ShapeMeshBuilder::Mesh;

namespace {

struct ShapeBatcherFixture : ::testing::Test {
  testing_support::TestWorld world{1};
  ContextScope scope{world.client(0)};
  const Vector2 screen{1280, 720};
  ShapeBatcher batcher;
  FrameRecord record;

  MeshShape& Add(const char* name, MeshShape::Shape shape, Vector3 position, Vector3 size, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.transform().set_position(position);
    return go.AddComponent<MeshShape>().Set(shape, size, Color::red);
  }
  void Gather() { batcher.Gather(CameraView::Overlooking(Vector3(0), screen), record); }
  std::size_t Count(Mesh mesh) const { return batcher.instances(mesh).size(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Sizes wide enough on the screen for the fine meshes.
TEST_F(ShapeBatcherFixture, EachShapeBecomesOneInstanceOfItsUnitMesh) {
  Add("box", MeshShape::Shape::Box, Vector3(1, 0, 0), Vector3(2, 1, 3));
  Add("ball", MeshShape::Shape::Sphere, Vector3(0), Vector3(2, 9, 9));
  Add("pillar", MeshShape::Shape::Cylinder, Vector3(0), Vector3(2, 3, 9));
  Add("tile", MeshShape::Shape::Quad, Vector3(0), Vector3(4, 0, 2));
  Add("hero", MeshShape::Shape::Capsule, Vector3(0, 1, 5), Vector3(2, 5, 2));
  Add("stub", MeshShape::Shape::Capsule, Vector3(0), Vector3(3, 1, 3));  // lower than wide: a ball
  Add("flat", MeshShape::Shape::Box, Vector3(0), Vector3(1, 0, 1));      // no extent: not drawn
  Add("off", MeshShape::Shape::Box, Vector3(0), Vector3(1)).set_enabled(false);
  Gather();

  ASSERT_EQ(Count(Mesh::Box), 1u);
  ExpectNear(batcher.instances(Mesh::Box)[0].scale, Vector3(2, 1, 3));
  ASSERT_EQ(Count(Mesh::Quad), 1u);
  ExpectNear(batcher.instances(Mesh::Quad)[0].scale, Vector3(4, 1, 2));
  ASSERT_EQ(Count(Mesh::Cylinder), 1u);
  ExpectNear(batcher.instances(Mesh::Cylinder)[0].scale, Vector3(2, 3, 2));
  ASSERT_EQ(Count(Mesh::Sphere), 1u);
  ExpectNear(batcher.instances(Mesh::Sphere)[0].scale, Vector3(2));
  for (const Mesh mesh : {Mesh::Box, Mesh::Sphere, Mesh::Cylinder, Mesh::Quad}) {
    EXPECT_EQ(batcher.instances(mesh)[0].ends, 0.0f) << "only a capsule's ends move";
  }
  // The unit capsule's ends are half-spheres about y = +-0.5 reaching to +-1; scaled by the
  // diameter and moved out by ends, their tips reach the capsule's half height and their rims
  // the body's.
  ASSERT_EQ(Count(Mesh::Capsule), 2u);
  const ShapeBatcher::Instance& hero = batcher.instances(Mesh::Capsule)[0];
  ExpectNear(hero.center, Vector3(0, 1, 5));
  ExpectNear(hero.scale, Vector3(2));
  EXPECT_NEAR(1.0f * hero.scale.y + hero.ends, 2.5f, 1e-5f);
  EXPECT_NEAR(0.5f * hero.scale.y + hero.ends, 1.5f, 1e-5f);
  const ShapeBatcher::Instance& stub = batcher.instances(Mesh::Capsule)[1];
  ExpectNear(stub.scale, Vector3(3));
  EXPECT_NEAR(0.5f * stub.scale.y + stub.ends, 0.0f, 1e-5f) << "no body: the rims meet at the centre";
  for (const Mesh mesh : {Mesh::SmallSphere, Mesh::SmallCylinder, Mesh::SmallCapsule}) EXPECT_EQ(Count(mesh), 0u);
  EXPECT_TRUE(record.shapes.empty()) << "nothing is recorded unless the record records";

  // A second frame reuses the lists instead of adding to them.
  Gather();
  EXPECT_EQ(Count(Mesh::Capsule), 2u);
}

// Solid shapes draw first; see-through ones are blended after them; a faded-out one draws not at all.
TEST_F(ShapeBatcherFixture, AShapesAlphaPicksItsPass) {
  const struct {
    float alpha;
    std::size_t solid, seeThrough;
  } cases[] = {{1.0f, 1, 0}, {0.35f, 0, 1}, {0.0f, 0, 0}};
  for (const auto& c : cases) {
    MeshShape& web = Add("web", MeshShape::Shape::Cylinder, Vector3(0), Vector3(4, 0.1f, 4));
    web.set_color(Color(1, 1, 1, c.alpha));
    Gather();
    EXPECT_EQ(Count(Mesh::Cylinder), c.solid) << c.alpha;
    EXPECT_EQ(batcher.seeThrough(Mesh::Cylinder).size(), c.seeThrough) << c.alpha;
    web.set_enabled(false);
  }
}

// The overhead view looks at the origin from 14 units: a unit there spans about 45 pixels.
TEST_F(ShapeBatcherFixture, RoundShapesNarrowOnTheScreenTakeTheSmallTessellation) {
  struct Case {
    MeshShape::Shape shape;
    Vector3 position;
    Vector3 size;
    Mesh mesh;
  };
  const Case cases[] = {
      {MeshShape::Shape::Sphere, Vector3(0), Vector3(1), Mesh::Sphere},
      {MeshShape::Shape::Sphere, Vector3(0), Vector3(0.5f), Mesh::SmallSphere},
      {MeshShape::Shape::Capsule, Vector3(0), Vector3(1, 2, 1), Mesh::Capsule},
      // Tall but narrow: the width decides.
      {MeshShape::Shape::Capsule, Vector3(0), Vector3(0.6f, 6, 0.6f), Mesh::SmallCapsule},
      // Further off, the same capsule is narrower on the screen.
      {MeshShape::Shape::Capsule, Vector3(0, 0, 12), Vector3(1, 2, 1), Mesh::SmallCapsule},
      {MeshShape::Shape::Cylinder, Vector3(0, 0, 12), Vector3(3, 0.2f, 3), Mesh::Cylinder},
      {MeshShape::Shape::Cylinder, Vector3(0), Vector3(0.5f, 3, 0.5f), Mesh::SmallCylinder},
      // Boxes have one mesh at every size.
      {MeshShape::Shape::Box, Vector3(0), Vector3(0.1f), Mesh::Box},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ShapeName(c.shape) << " " << c.size.x << " at z " << c.position.z);
    MeshShape& shape = Add("shape", c.shape, c.position, c.size);
    Gather();
    EXPECT_EQ(Count(c.mesh), 1u);
    shape.set_enabled(false);
  }
}

TEST_F(ShapeBatcherFixture, AChildShapeTakesItsParentsTurnScaleAndItsOwnCentreOffset) {
  GameObject& parent = GameObject::Create("Mob");
  parent.transform().SetPositionAndRotation(Vector3(2, 0, 1), Quat::Euler(0, 90, 0));
  parent.transform().set_localScale(Vector3(2));
  MeshShape& body = Add("Body", MeshShape::Shape::Box, Vector3(0), Vector3(1, 2, 0.5f), &parent.transform());
  body.transform().set_localPosition(Vector3(0));
  body.set_center(Vector3(0, 1, 1));
  Gather();

  ASSERT_EQ(Count(Mesh::Box), 1u);
  const ShapeBatcher::Instance& box = batcher.instances(Mesh::Box)[0];
  // Turned a quarter about y, the local +z offset points along world +x; both doubled.
  ExpectNear(box.center, Vector3(4, 2, 1));
  ExpectNear(box.scale, Vector3(2, 4, 1));
  const Quaternion turn = Quat::Euler(0, 90, 0);
  EXPECT_NEAR(std::abs(glm::dot(Vector4(turn.x, turn.y, turn.z, turn.w), box.rotation)), 1.0f, 1e-5f);
}

TEST_F(ShapeBatcherFixture, AShapeOutsideTheViewIsNeitherDrawnNorRecorded) {
  GameObject& hero = GameObject::Create("Hero");
  MeshShape& figure = Add("Model", MeshShape::Shape::Capsule, Vector3(0), Vector3(1, 2, 1), &hero.transform());
  figure.set_center(Vector3(0, 1, 0));
  Add("Behind", MeshShape::Shape::Box, Vector3(0, 12, -40), Vector3(1));  // behind the camera
  Add("Aside", MeshShape::Shape::Box, Vector3(300, 0, 0), Vector3(1));    // far off to the side
  // Its centre off the screen, its near corner on it: drawn.
  Add("Edge", MeshShape::Shape::Box, Vector3(-15.5f, 0, 0), Vector3(1));
  record.recording = true;
  Gather();

  EXPECT_EQ(Count(Mesh::Box), 1u);
  ASSERT_EQ(record.shapes.size(), 2u);
  EXPECT_EQ(record.shapes[1].path, "Edge");
  EXPECT_EQ(record.shapes[1].rect.x, 0.0f);
  const FrameRecord::Shape& shape = record.shapes[0];
  EXPECT_EQ(shape.path, "Hero/Model");
  EXPECT_EQ(shape.shape, "capsule");
  ExpectNear(shape.position, Vector3(0, 1, 0));
  EXPECT_EQ(shape.color, Color::red);
  // The figure stands at the screen's centre, taller on it than wide.
  const Vector3 feet = CameraView::Overlooking(Vector3(0), screen).ToScreen(Vector3(0));
  EXPECT_LE(shape.rect.x, feet.x);
  EXPECT_GE(shape.rect.x + shape.rect.width, feet.x);
  EXPECT_LE(shape.rect.y, feet.y);
  EXPECT_GE(shape.rect.y + shape.rect.height, feet.y);
  EXPECT_GT(shape.rect.height, shape.rect.width);
  EXPECT_LT(shape.rect.width, 100);
}

}  // namespace
