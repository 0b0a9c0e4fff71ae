/*
 * Tests that stored options reach the engine when bl_ApplySettingsPro starts, and that the frame
 * counter shows the right rate. Each options test first writes device settings and engine values,
 * then calls Apply, and finally reads back quality, audio, HUD and screen state. Between them they
 * cover missing keys, valid choices, and stored indexes outside their lists, some of which are
 * ignored and others clamped and saved again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/scenes/Panels.h"
#include "src/settings/options/AllOptionsKeyPro.h"
#include "src/settings/options/bl_ApplySettingsPro.h"
#include "src/settings/options/bl_BrightnessImage.h"
#include "src/settings/options/bl_FramesPerSecondsPro.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DeviceSettings;
using engine::QualitySettings;
using Keys = settings::AllOptionsKeyPro;

struct OptionsApply : ::testing::Test {
  // Builds the component with its HUD canvas and FPS object, then steps the world so that it
  // applies the options. Stored keys, engine values and screen modes must therefore be in place
  // before this call.
  settings::bl_ApplySettingsPro& Apply() {
    auto& apply = engine::GameObject::Create("ApplySettings").AddComponent<settings::bl_ApplySettingsPro>();
    apply.set_HUDCanvas(&engine::GameObject::Create("Hud").AddComponent<engine::CanvasScaler>());
    apply.set_FPSObject({&fps});
    world.Step();
    return apply;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Declared last because Create is given no world and relies on the scope above being current.
  engine::GameObject& fps = engine::GameObject::Create("Fps");
};

TEST_F(OptionsApply, WithoutStoredKeysTheOptionsMenuDefaultsApplyAndTheWindowStays) {
  // Registration comes first so that Instantiate can find BrightnessImage by name.
  scenes::RegisterLayouts();
  engine::GameObject* veil = engine::Layouts::Instantiate("BrightnessImage", nullptr);
  ASSERT_NE(veil, nullptr);
  // These values differ from the expected defaults, so the checks below prove that applying the
  // options wrote them.
  QualitySettings::set_shadowCascades(4);
  QualitySettings::set_lodBias(3);
  QualitySettings::set_realtimeReflectionProbes(false);
  QualitySettings::set_shadowDistance(99);
  Apply();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(QualitySettings::antiAliasing(), 2);
  EXPECT_EQ(QualitySettings::anisotropicFiltering(), QualitySettings::AnisotropicFiltering::Enable);
  EXPECT_EQ(QualitySettings::vSyncCount(), 1);
  EXPECT_EQ(QualitySettings::shadowCascades(), 0);
  EXPECT_EQ(QualitySettings::shadowDistance(), 0) << "shadows are off until enabled";
  EXPECT_EQ(QualitySettings::lodBias(), 1);
  EXPECT_TRUE(QualitySettings::realtimeReflectionProbes());
  EXPECT_EQ(engine::AudioManager::Get().listenerVolume(), 1);
  EXPECT_FALSE(fps.activeSelf());
  // The match is 1 minus the HUD scale: with nothing stored it is 1, and the 0.25 stored in the
  // next test gives 0.75.
  EXPECT_FLOAT_EQ(engine::FindObjectOfType<engine::CanvasScaler>()->matchWidthOrHeight(), 1);
  EXPECT_FLOAT_EQ(veil->GetComponent<engine::CanvasGroup>()->alpha(), 0);
  EXPECT_FALSE(engine::Screen::TakeResolutionRequest().has_value());
}

TEST_F(OptionsApply, StoredChoicesApplyAndOnesOutsideTheirTablesChangeNothing) {
  DeviceSettings::SetInt(Keys::ShadowEnable, 1);
  DeviceSettings::SetFloat(Keys::ShadowDistance, 25);
  DeviceSettings::SetInt(Keys::ShowFPS, 1);
  DeviceSettings::SetFloat(Keys::HudScale, 0.25f);
  // Three choices outside their tables. The engine values set just below, 8, 2 and ForceEnable,
  // must survive, which shows that such a choice is skipped and not replaced by a default.
  DeviceSettings::SetInt(Keys::AntiAliasing, 4);
  DeviceSettings::SetInt(Keys::AnisoTropic, -1);
  DeviceSettings::SetInt(Keys::VSyncCount, 3);
  QualitySettings::set_antiAliasing(8);
  QualitySettings::set_vSyncCount(2);
  QualitySettings::set_anisotropicFiltering(QualitySettings::AnisotropicFiltering::ForceEnable);
  testing_support::LogLines log;
  Apply();
  EXPECT_EQ(QualitySettings::shadowDistance(), 25);
  EXPECT_TRUE(fps.activeSelf());
  EXPECT_FLOAT_EQ(engine::FindObjectOfType<engine::CanvasScaler>()->matchWidthOrHeight(), 0.75f);
  EXPECT_EQ(QualitySettings::antiAliasing(), 8);
  EXPECT_EQ(QualitySettings::vSyncCount(), 2);
  EXPECT_EQ(QualitySettings::anisotropicFiltering(), QualitySettings::AnisotropicFiltering::ForceEnable);
  EXPECT_TRUE(log.Has("Brightness will not work")) << "no overlay in this scene";
}

TEST_F(OptionsApply, AStoredCascadeOrModeOutsideItsListIsClampedLoggedAndStored) {
  // Clamped to the last index: 7 becomes 2, whose entry is 4 cascades, and the 2 is written back
  // to the settings.
  DeviceSettings::SetInt(Keys::ShadowCascade, 7);
  DeviceSettings::SetInt(Keys::ResolutionScreen, 9);
  // The menu's list leaves out the narrow 800x600 and the repeated 1280x720, so two modes remain.
  // The stored 9 is clamped to index 1, which is 1920x1080.
  engine::Screen::SetResolutions({{800, 600}, {1280, 720}, {1280, 720}, {1920, 1080}});
  testing_support::LogLines log;
  Apply();
  EXPECT_EQ(QualitySettings::shadowCascades(), 4);
  EXPECT_EQ(DeviceSettings::GetInt(Keys::ShadowCascade), 2);
  EXPECT_EQ(DeviceSettings::GetInt(Keys::ResolutionScreen), 1);
  EXPECT_TRUE(log.Has(Keys::ShadowCascade));
  EXPECT_TRUE(log.Has(Keys::ResolutionScreen));
  const auto mode = engine::Screen::TakeResolutionRequest();
  ASSERT_TRUE(mode.has_value());
  EXPECT_EQ(mode->width, 1920);
}

TEST_F(OptionsApply, AStoredModeIndexesTheMenusListWithItsWindowMode) {
  DeviceSettings::SetInt(Keys::ResolutionScreen, 0);
  // Window mode 1 has to come out as full screen.
  DeviceSettings::SetInt(Keys::ResolutionMode, 1);
  engine::Screen::SetResolutions({{800, 600}, {1280, 720}, {1920, 1080}});
  Apply();
  const auto mode = engine::Screen::TakeResolutionRequest();
  ASSERT_TRUE(mode.has_value());
  EXPECT_EQ(mode->width, 1280) << "the narrow modes are not in the menu's list";
  EXPECT_TRUE(engine::Screen::fullScreen());
}

TEST(FramesPerSecondsReadOut, ASteadySixtyFramesReadSixty) {
  testing_support::TestWorld world(1, 1.0f / 60.0f);
  engine::ContextScope scope{world.client(0)};
  auto& text = engine::GameObject::Create("FpsText").AddComponent<engine::Text>();
  engine::GameObject::Create("Fps").AddComponent<settings::bl_FramesPerSecondsPro>().set_FPSText(&text);
  // Five seconds at 1/60 s a step make 300 frames, and 300 / 5 = 60.
  world.RunFor(5);
  EXPECT_EQ(text.text(), "FPS: 60");
}

}  // namespace
