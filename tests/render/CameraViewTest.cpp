/*
 * Checks that a camera view maps world points to window pixels in agreement with the camera it was
 * built from, and that the per-frame view picks its viewpoint in a fixed order of preference. The
 * fixture supplies a one-client world and a 1280 by 720 screen; the tests then compare projected
 * points within tolerances that allow for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OverheadView.h"
#include "engine/ui/Screen.h"
#include "engine/window/CameraView.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct CameraViewFixture : ::testing::Test {
  testing_support::TestWorld world{1};
  // Declared after world because members initialise in order and this one needs a client from it;
  // destruction runs in reverse, so the scope ends first.
  ContextScope scope{world.client(0)};
  const Vector2 screen{1280, 720};

  // Must match the screen constant, since the camera projection takes no size while the view is
  // handed one.
  void SetUp() override { Screen::SetSize(1280, 720); }

  // Where the view's GL matrix puts a world point, in window pixels from the top left.
  Vector3 ThroughMatrix(const CameraView& view, Vector3 p) const {
    const Vector4 clip = view.viewProjection() * Vector4(p, 1);
    // Dividing by w gives -1 to 1 on both axes. A point at x 0, y 1 lands at pixel (640, 0): y is
    // flipped because clip space points up and window rows run down. The undivided w is kept as
    // the distance in front of the camera.
    return Vector3((clip.x / clip.w + 1) * 0.5f * screen.x, (1 - clip.y / clip.w) * 0.5f * screen.y, clip.w);
  }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraViewFixture, TheGlMatrixPutsPointsWhereTheCameraProjectsThem) {
  GameObject& go = GameObject::Create("camera");
  go.transform().SetPositionAndRotation(Vector3(3, 12, -7), Quat::Euler(52, 20, 5));
  Camera& camera = go.AddComponent<Camera>();
  camera.set_fieldOfView(45);
  const CameraView view = CameraView::Of(camera, screen);
  const Vector3 points[] = {Vector3(3, 0, 2), Vector3(0, 0, 0), Vector3(-4, 1.5f, 9), Vector3(10, 0, 15), Vector3(5, 3, 0)};
  for (const Vector3& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y << ", " << p.z);
    // The camera measures y from the bottom, hence the subtraction below: 700 becomes 20 from the
    // top.
    const Vector3 expected = camera.WorldToScreenPoint(p);
    ASSERT_GT(expected.z, 0);  // every case lies in front
    ExpectNear(ThroughMatrix(view, p), Vector3(expected.x, screen.y - expected.y, expected.z), 0.05f);
    ExpectNear(view.ToScreen(p), Vector3(expected.x, screen.y - expected.y, expected.z), 1e-3f);
  }
  // Depth grows from the near plane (-1) to the far plane (1).
  const auto depth = [&](float distance) {
    // Stepping along forward stays on the view axis, so distance equals view depth and can be
    // compared with the clip planes.
    const Vector4 clip = view.viewProjection() * Vector4(go.transform().position() + go.transform().forward() * distance, 1);
    return clip.z / clip.w;
  };
  EXPECT_NEAR(depth(camera.nearClipPlane()), -1.0f, 1e-4f);
  EXPECT_NEAR(depth(camera.farClipPlane()), 1.0f, 1e-3f);
}

TEST_F(CameraViewFixture, WithoutAMainCameraTheFrameOverlooksTheHeroElseTheOrigin) {
  const auto expectCentredOn = [&](Vector3 target) {
    const CameraView view = CameraView::ForFrame(screen);
    ExpectNear(view.position(), target + OverheadView::Offset(), 1e-4f);
    const Vector3 centre = view.ToScreen(target);
    ExpectNear(centre, Vector3(screen.x / 2, screen.y / 2, OverheadView::kDistance), 1e-2f);
    // Farther up the floor is higher up the screen.
    EXPECT_LT(view.ToScreen(target + Vector3(0, 0, 3)).y, centre.y);
  };
  // Has to run before the hero exists, as each call builds a new view from the objects present at
  // that moment.
  expectCentredOn(Vector3(0));
  GameObject& hero = GameObject::Create("hero");
  hero.set_tag("Player");
  hero.transform().set_position(Vector3(12, 0, -4));
  expectCentredOn(Vector3(12, 0, -4));

  // A main camera wins over the hero.
  GameObject& go = GameObject::Create("camera");
  go.set_tag("MainCamera");
  go.transform().set_position(Vector3(0, 30, 0));
  go.AddComponent<Camera>();
  ExpectNear(CameraView::ForFrame(screen).position(), Vector3(0, 30, 0), 1e-5f);
}

}  // namespace
