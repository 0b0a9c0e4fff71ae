/*
 * Checks which camera counts as the main one and how a camera maps between pixels, rays, world
 * points and layers. The tests create cameras inside a client context of a TestWorld, mostly
 * through RunCamera, whose fixed pose keeps the expected numbers easy to work out. Projection is
 * tested in both directions: a pixel becomes a ray, a point on that ray is projected back, and the
 * same pixel must return. Tests that depend on pixels set the screen size first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Screen.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The scope refers to a client owned by the world, so the world is declared first and destroyed
// last.
struct CameraFixture : ::testing::Test {
  testing_support::TestWorld world{1, 0.02f};
  ContextScope scope{world.client(0)};

  // From (0, 10, -10) the origin is straight ahead at a distance of sqrt(200), about 14.14, which
  // is the depth expected in the tests below. Each call creates another tagged object, so a test
  // can hold several rivals for the main view.
  Camera& RunCamera() {
    auto& go = GameObject::Create("camera");
    go.set_tag("MainCamera");
    go.transform().set_position(Vector3(0, 10, -10));
    go.transform().LookAt(Vector3(0, 0, 0));
    return go.AddComponent<Camera>();
  }
};

// Compares each axis by itself, so a failure shows which one is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraFixture, MainIsTheEnabledCameraTaggedMainCamera) {
  auto& other = GameObject::Create("preview").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  auto& run = RunCamera();
  EXPECT_EQ(Camera::main(), &run);
  run.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The run camera is still inactive, so this tag makes the preview camera the only candidate.
  other.gameObject().set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), &other);
}

// A deeper camera enabled later takes over the view, and gives it back when it goes.
TEST_F(CameraFixture, MainIsTheDeepestOfTheTaggedCamerasAndTheFirstEnabledAmongEquals) {
  auto& run = RunCamera();
  // The returned camera is not needed; it exists only as a later rival of equal depth.
  RunCamera();
  EXPECT_EQ(Camera::main(), &run) << "the first enabled of two of one depth";
  auto& stand = RunCamera();
  stand.set_depth(1);
  EXPECT_EQ(Camera::main(), &stand);
  stand.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &run);
}

TEST_F(CameraFixture, ScreenCentreLooksAtWhatTheCameraFaces) {
  Screen::SetSize(1280, 720);
  auto& camera = RunCamera();
  auto& floor = GameObject::Create("floor");
  floor.set_layer(28);
  // A box 1 high centred at -0.5 has its top face at y = 0, so the central ray must meet it at the
  // origin.
  floor.transform().set_position(Vector3(0, -0.5f, 0));
  floor.AddComponent<BoxCollider>().set_size(Vector3(100, 1, 100));
  world.Step();

  const Ray ray = camera.ScreenPointToRay(Vector3(640, 360, 0));
  RaycastHit hit;
  // The mask has only bit 28 set, the floor's layer, and the range of 100 is well beyond the 14.14
  // to the hit.
  ASSERT_TRUE(Physics::Raycast(ray.origin, ray.direction, hit, 100, 1u << 28));
  ExpectNear(hit.point, Vector3(0, 0, 0), 1e-3f);
  // The z of a screen point is its depth in front of the camera, which equals the full distance
  // here because the origin lies on the view axis.
  ExpectNear(camera.WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(640, 360, std::sqrt(200.0f)), 1e-2f);
}

TEST_F(CameraFixture, ScreenAndWorldRoundTrip) {
  Screen::SetSize(800, 600);
  auto& camera = RunCamera();
  camera.set_fieldOfView(50);
  // Two opposite corners and an off-centre pixel at different depths, so an error in offset, scale
  // or flip cannot cancel out as it might at the centre.
  for (Vector3 screen : {Vector3(0, 0, 5), Vector3(800, 600, 20), Vector3(123, 456, 7.5f)}) {
    const Ray ray = camera.ScreenPointToRay(screen);
    // The point at depth z in front of the camera along that ray.
    const float along = screen.z / glm::dot(ray.direction, camera.transform().forward());
    // Off the centre the ray is slanted, so the distance along it is longer than the depth;
    // dividing by the cosine to the forward axis makes up for that.
    const Vector3 world = camera.transform().position() + ray.direction * along;
    ExpectNear(camera.WorldToScreenPoint(world), screen, 1e-2f);
  }
  // Right of the camera shows right on the screen; above shows above.
  const Vector3 right = camera.WorldToViewportPoint(Vector3(3, 0, 0));
  // This point is on the ground beyond the one looked at, so it appears higher in the picture
  // although its y is still 0.
  const Vector3 far = camera.WorldToViewportPoint(Vector3(0, 0, 10));
  EXPECT_GT(right.x, 0.5f);
  EXPECT_GT(far.y, 0.5f);
}

// A camera drawing into a texture has the texture for its screen and never becomes the main view.
TEST_F(CameraFixture, ATargetedCameraMapsTheTexturesPixelsAndIsNotMain) {
  Screen::SetSize(1280, 720);
  auto& run = RunCamera();
  auto& picture = RunCamera();
  // Depth 5 would win the main view over the other camera at the default depth, so only the target
  // can keep it out.
  picture.set_depth(5);
  picture.set_targetTexture(RenderTexture{"Board", 200, 100});
  EXPECT_EQ(Camera::main(), &run);
  EXPECT_EQ(Camera::targeted(), std::vector<Camera*>{&picture});
  EXPECT_FLOAT_EQ(picture.aspect(), 2.0f);

  // The texture's centre looks where the camera faces; the screen's centre would not.
  ExpectNear(picture.ScreenPointToRay(Vector3(100, 50, 0)).direction, picture.transform().forward(), 1e-5f);
  // The middle of a 200 by 100 texture is (100, 50); the depth does not depend on the size of the
  // picture.
  ExpectNear(picture.WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(100, 50, std::sqrt(200.0f)), 1e-2f);
  for (Vector3 pixel : {Vector3(0, 0, 5), Vector3(200, 100, 5), Vector3(30, 80, 5)}) {
    const Ray ray = picture.ScreenPointToRay(pixel);
    const float along = pixel.z / glm::dot(ray.direction, picture.transform().forward());
    ExpectNear(picture.WorldToScreenPoint(picture.transform().position() + ray.direction * along), pixel, 1e-2f);
  }

  picture.set_targetTexture(std::nullopt);
  EXPECT_EQ(Camera::main(), &picture) << "without its target it is an ordinary, deeper camera";
  EXPECT_TRUE(Camera::targeted().empty());
}

TEST_F(CameraFixture, TheCullingMaskNamesTheLayersACameraSees) {
  auto& camera = RunCamera();
  EXPECT_TRUE(camera.Sees(0));
  EXPECT_TRUE(camera.Sees(31));
  camera.set_cullingMask(1u << 29);
  EXPECT_TRUE(camera.Sees(29));
  EXPECT_FALSE(camera.Sees(0));
  // Layers -1 and 32 have no bit in a 32-bit mask, and shifting by such a count is undefined in
  // C++, so the answer must be false without a shift.
  EXPECT_FALSE(camera.Sees(-1));
  EXPECT_FALSE(camera.Sees(32));
}

}  // namespace
