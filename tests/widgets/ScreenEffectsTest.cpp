/*
 * Checks what opening a window does to the screen around it: the camera's lens darkens, the hub's
 * main interface fades out, and closing undoes both. A third test covers a canvas that takes the
 * run's camera when it is set up. Fades are checked by stepping the clock part way and to the end,
 * while switches such as enabled or interactable are read right after the call. The camera is made
 * before the components that look for it.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/camera/LensAberrations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/hud/CameraController.h"
#include "src/ui/MainUI.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"
#include "src/ui/widgets/SetCameraOnCanvas.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

struct ScreenEffectsFixture : ::testing::Test {
  engine::Camera& MakeCamera() {
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    go.set_tag("MainCamera");
    return go.AddComponent<engine::Camera>();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(ScreenEffectsFixture, OpeningDarkensOverTheActionTimeAndAnEarlyCloseFadesFromWhereItGot) {
  engine::Camera& camera = MakeCamera();
  auto& effects = engine::GameObject::Create("MainUI").AddComponent<ui::OpenWindowEffectsController>();
  EXPECT_EQ(ui::OpenWindowEffectsController::Get(), &effects);
  // The test adds only a camera, so the lens found here came with the effects controller, and it
  // starts switched off.
  auto* lens = camera.GetComponent<engine::LensAberrations>();
  ASSERT_NE(lens, nullptr);
  EXPECT_FALSE(lens->enabled());
  EXPECT_EQ(lens->Darkness(), 0.0f);

  effects.Open();
  EXPECT_TRUE(effects.IsSpellBookOpen());
  EXPECT_TRUE(lens->enabled());
  EXPECT_FALSE(lens->distortion());
  EXPECT_FALSE(lens->chromaticAberration());
  world.RunFor(0.25);
  const float halfway = lens->vignetteIntensity();
  // Half of the full 1.2 after 0.25 s. The wide tolerance leaves room for where the frames fall.
  EXPECT_NEAR(halfway, 0.6f, 0.1f);
  effects.Open();  // already open: nothing restarts
  EXPECT_FLOAT_EQ(lens->vignetteIntensity(), halfway);
  // Brings the opening to 0.65 s, past its end, so the intensity rests at exactly 1.2.
  world.RunFor(0.4);
  EXPECT_FLOAT_EQ(lens->vignetteIntensity(), 1.2f);
  EXPECT_NEAR(lens->vignetteBlur(), 1.0f, 0.05f);
  EXPECT_GT(lens->Darkness(), 0.0f);

  effects.Close();
  world.RunFor(0.1);
  effects.Open();
  world.RunFor(0.1);
  effects.Close();  // stops the opening where it got and fades from there
  world.RunFor(0.1);
  // Only bounds are checked, since the value depends on where each of the interrupted fades
  // stopped.
  EXPECT_GE(lens->vignetteIntensity(), 0.0f);
  EXPECT_LT(lens->vignetteIntensity(), 0.3f);
  world.RunFor(0.5);
  EXPECT_FALSE(effects.IsSpellBookOpen());
  EXPECT_FALSE(lens->enabled());
  EXPECT_TRUE(lens->distortion() && lens->chromaticAberration());
  // Once closed, the lens does not keep the faded intensity but reads 3, more than when fully
  // open. That shows nowhere because the lens is disabled, which is why Darkness() is checked as
  // well.
  EXPECT_FLOAT_EQ(lens->vignetteIntensity(), 3.0f);
  EXPECT_FLOAT_EQ(lens->vignetteBlur(), 1.0f);
  EXPECT_EQ(lens->Darkness(), 0.0f) << "switched off, it darkens nothing";
}

TEST_F(ScreenEffectsFixture, TheHubsMainInterfaceFadesOutWhileAWindowIsOpen) {
  MakeCamera();
  auto& mainUI = testing_support::InstantiatePanel<ui::MainUI>("HubScreen");
  auto& effects = mainUI.gameObject().AddComponent<ui::OpenWindowEffectsController>();
  world.RunFor(0.5);
  engine::CanvasGroup& hud = *mainUI.hudLayer();
  // Makes sure the interface is fully visible first, or the fade to 0 would prove nothing.
  ASSERT_FLOAT_EQ(hud.alpha(), 1.0f);
  effects.Open();
  // Input is cut off in the same call, before the fade has moved at all.
  EXPECT_FALSE(hud.interactable());
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(hud.alpha(), 0.0f);
  effects.Close();
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(hud.alpha(), 1.0f);
  EXPECT_TRUE(hud.interactable());
}

TEST_F(ScreenEffectsFixture, AWorldCanvasTakesTheRunCameraWhenThereIsOne) {
  engine::GameObject& runCamera = engine::GameObject::Create("RunCamera");
  auto& camera = runCamera.AddComponent<engine::Camera>();
  runCamera.AddComponent<hud::CameraController>();
  engine::GameObject& bars = engine::GameObject::Create<engine::RectTransform>("HealthBars");
  auto& canvas = bars.AddComponent<engine::Canvas>();
  bars.AddComponent<ui::SetCameraOnCanvas>();
  // Read without a step in between: the camera is taken as soon as the component is added, so
  // camera and controller must exist by then.
  EXPECT_EQ(canvas.worldCamera(), &camera);

  engine::Destroy(runCamera);
  // Gives the destruction a frame to take effect before the second canvas looks for a camera.
  world.Step();
  engine::GameObject& menu = engine::GameObject::Create<engine::RectTransform>("MenuCanvas");
  auto& menuCanvas = menu.AddComponent<engine::Canvas>();
  menu.AddComponent<ui::SetCameraOnCanvas>();
  EXPECT_EQ(menuCanvas.worldCamera(), nullptr);
}

}  // namespace
