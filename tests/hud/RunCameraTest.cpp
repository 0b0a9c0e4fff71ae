/*
 * Checks how the run camera's field of view, aim offset and shake respond over simulated time. The
 * fixture builds a HUD with a fire button, a camera object and a hero in a one-client world, and
 * each test steps that world and reads the controller's state back. Firing is driven by pointer
 * events at the button's centre, so the view tests go through the UI event system rather than
 * calling the camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/hud/CameraController.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::CameraController;

// The run camera over a hero, with the attack button a finger can hold.
class RunCamera : public ::testing::Test {
 protected:
  RunCamera() {
    auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    fire = &testing_support::InstantiatePanel<hud::FireButton>("FireButton", hud.transform().Find("SafeArea"));
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    go.AddComponent<engine::Camera>();
    camera = &go.AddComponent<CameraController>();
    camera->SetPlayer(&engine::GameObject::Create("Hero"));
  }
  // The switch is static and outlives the fixture, so it is put back here; otherwise the test that
  // expects a fixed view could inherit it.
  ~RunCamera() override { CameraController::UseCameraOffsets(false); }

  engine::Vector2 FireButtonCentre() {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect r = dynamic_cast<const engine::RectTransform&>(fire->transform()).worldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // The narrowest and widest view over seconds, the attack button held or not.
  std::pair<float, float> FovRange(double seconds, bool held) {
    // Taken once, so press and release land on the same point.
    const engine::Vector2 at = FireButtonCentre();
    if (held) engine::EventSystem::current().PointerDown(at);
    // Seeded before the first step, so the starting view counts towards the range.
    float low = camera->curFov(), high = camera->curFov();
    // The predicate samples and returns false, so the run lasts the full time instead of stopping
    // early.
    world.RunUntil(
        [&] {
          low = std::min(low, camera->curFov());
          high = std::max(high, camera->curFov());
          return false;
        },
        seconds);
    if (held) engine::EventSystem::current().PointerUp(at);
    return {low, high};
  }

  // Declared before the scope that refers to its client, and so destroyed after it.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  hud::FireButton* fire = nullptr;
  CameraController* camera = nullptr;
};

TEST_F(RunCamera, WithTheDynamicFramingTheViewRunsBetweenItsTwoBounds) {
  CameraController::UseCameraOffsets(true);
  EXPECT_FLOAT_EQ(camera->curFov(), 35.0f * 0.85f);
  const auto [low, high] = FovRange(2.0, true);
  EXPECT_FLOAT_EQ(low, 29.75f);
  EXPECT_FLOAT_EQ(high, 38.5f) << "widened in 1.2 s while firing";
  EXPECT_GT(camera->curAimOffset().z, 0.0f) << "the view leads along the hero's facing";
  const auto [restLow, restHigh] = FovRange(2.9, false);
  EXPECT_FLOAT_EQ(restLow, 38.5f) << "3 s of rest before it narrows";
  // Run only to pass time: 2.9 + 1.5 = 4.4 s since the release, which leaves 1.4 s after the 3 s
  // rest for narrowing.
  FovRange(1.5, false);
  EXPECT_FLOAT_EQ(camera->curFov(), 29.75f);
}

TEST_F(RunCamera, WithoutTheDynamicFramingTheViewNeverChanges) {
  const float fov = camera->curFov();
  const auto [low, high] = FovRange(2.0, true);
  EXPECT_EQ(low, fov);
  EXPECT_EQ(high, fov);
  EXPECT_EQ(camera->curAimOffset(), engine::Vector3(0.0f));
}

TEST_F(RunCamera, AShakeSwaysTheViewAboutWhereItFollowsAndFadesOutOnTime) {
  camera->SetPosition(engine::Vector3(0.0f));
  world.RunFor(0.2);
  const engine::Vector3 rest = camera->currPos();
  camera->Shake(0.5f, 0.5f, 10.0f);
  float widest = 0.0f;
  world.RunUntil(
      [&] {
        // The shake moves the transform but not currPos, so their distance is the sway alone.
        const float away = glm::distance(camera->transform().position(), camera->currPos());
        widest = std::max(widest, away);
        EXPECT_LE(away, 0.5f + 1e-4f) << "never further than the intensity";
        return false;
      },
      0.45);
  EXPECT_GT(widest, 0.1f) << "the view swayed";
  EXPECT_TRUE(camera->isShaking());
  // 0.45 + 0.1 = 0.55 s, just past the 0.5 s shake.
  world.RunFor(0.1);
  EXPECT_FALSE(camera->isShaking());
  EXPECT_EQ(camera->transform().position(), camera->currPos()) << "back where it follows once the time is out";
  EXPECT_EQ(camera->currPos(), rest) << "the sway never moved the followed point";
}

TEST_F(RunCamera, ABadShakeIsIgnoredAndOnlyWhatShowsOnTheScreenMayShakeIt) {
  // NaN compares false with everything, so a plain "time <= 0" test would let it through.
  for (float time : {0.0f, -1.0f, std::nanf("")}) {
    camera->Shake(0.5f, time, 10.0f);
    EXPECT_FALSE(camera->isShaking()) << time;
  }
  camera->SetPosition(engine::Vector3(0.0f));
  EXPECT_TRUE(camera->CanShake(engine::Vector3(0.0f))) << "the followed hero is in view";
  EXPECT_FALSE(camera->CanShake(camera->currPos() - camera->transform().forward() * 5.0f)) << "behind the camera";
  EXPECT_FALSE(camera->CanShake(engine::Vector3(500.0f, 0.0f, 0.0f))) << "far off to the side";
}

}  // namespace
