/*
 * Reads the stored options into locals, then hands them to the quality settings, audio, brightness
 * overlay, HUD scaler and frame-rate objects, and last to the screen. The defaults, index checks
 * and list of screen modes come from the options menu's class, so a change there also changes what
 * is applied here. The canvas and objects given to the setters are used only while options are
 * applied, so set them before the start or call LoadAndApply again.
 */
#include "src/settings/options/bl_ApplySettingsPro.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "src/settings/options/AllOptionsKeyPro.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/settings/options/bl_BrightnessImage.h"

namespace settings {
namespace {

using Keys = AllOptionsKeyPro;
using engine::DeviceSettings;
using engine::QualitySettings;
using Menu = bl_AllOptionsPro;

// Indexed by the stored choice, not by a sample count: the default choice 1 gives 2 samples and 3
// gives 8. The range check in LoadAndApply must match this table's length.
constexpr std::array<int, 4> kAppliedAntiAliasingSamples = {0, 2, 4, 8};

bool StoredFlag(const char* key, int fallback) { return Keys::IntToBool(DeviceSettings::GetInt(key, fallback)); }

}  // namespace

void bl_ApplySettingsPro::set_HUDCanvas(engine::CanvasScaler* canvas) { HUDCanvas_ = canvas; }

void bl_ApplySettingsPro::set_FPSObject(std::vector<engine::GameObject*> objects) {
  FPSObject_.assign(objects.begin(), objects.end());
}

void bl_ApplySettingsPro::Start() {
  // Must come before LoadAndApply, which would otherwise find no overlay, log a warning and drop
  // the brightness.
  BrightnessImage_ = engine::FindObjectOfType<bl_BrightnessImage>();
  LoadAndApply();
}

void bl_ApplySettingsPro::ShadowProjectionType(bool stableFit) {
  QualitySettings::set_shadowProjection(stableFit ? QualitySettings::ShadowProjection::StableFit
                                                  : QualitySettings::ShadowProjection::CloseFit);
}

void bl_ApplySettingsPro::LoadAndApply() {
  const int antiAliasing = DeviceSettings::GetInt(Keys::AntiAliasing, Menu::DefaultAntiAliasing);
  const int anisotropic = DeviceSettings::GetInt(Keys::AnisoTropic, Menu::DefaultAnisoTropic);
  const int quality = Menu::LoadIndex(Keys::QualityLevel, Menu::DefaultQuality, static_cast<int>(QualitySettings::names().size()));
  const int vSync = DeviceSettings::GetInt(Keys::VSyncCount, Menu::DefaultVSync);
  const int textureLimit = DeviceSettings::GetInt(Keys::TextureLimit, 0);
  // An index into ShadowCascadeOptions, so 1 means 2 cascades and 2 means 4. LoadIndex keeps it
  // within the table, which the unchecked lookup below relies on.
  const int cascade = Menu::LoadIndex(Keys::ShadowCascade, 0, static_cast<int>(ShadowCascadeOptions.size()));
  const bool showFps = StoredFlag(Keys::ShowFPS, 0);
  const float volume = DeviceSettings::GetFloat(Keys::Volumen, 1);
  const float shadowDistance = DeviceSettings::GetFloat(Keys::ShadowDistance, Menu::DefaultShadowDistance);
  const bool stableFit = StoredFlag(Keys::ShadowProjection, 0);
  const bool shadowsOn = StoredFlag(Keys::ShadowEnable, 0);
  const float brightness = DeviceSettings::GetFloat(Keys::Brightness, Menu::DefaultBrightness);
  const bool reflections = StoredFlag(Keys::RealtimeReflection, 1);
  const float lodBias = DeviceSettings::GetFloat(Keys::LoadBias, Menu::DefaultLoadBias);
  const float hudScale = DeviceSettings::GetFloat(Keys::HudScale, 0);
  const bool pauseAudio = StoredFlag(Keys::PauseAudio, 0);

  QualitySettings::set_shadowDistance(shadowDistance);
  if (engine::AudioManager::Exists()) {
    engine::AudioManager::Get().set_listenerVolume(volume);
    engine::AudioManager::Get().set_listenerPaused(pauseAudio);
  }
  ShadowProjectionType(stableFit);
  QualitySettings::set_globalTextureMipmapLimit(textureLimit);
  QualitySettings::set_shadowCascades(ShadowCascadeOptions[static_cast<std::size_t>(cascade)]);
  QualitySettings::SetQualityLevel(quality);
  QualitySettings::set_realtimeReflectionProbes(reflections);
  // Replaces the distance set above; shadows are switched off by a distance of 0. With neither key
  // stored the flag falls back to 0, so the result is 0 and not the default 40.
  QualitySettings::set_shadowDistance(shadowsOn ? shadowDistance : 0);
  QualitySettings::set_lodBias(lodBias);

  if (BrightnessImage_) {
    BrightnessImage_->SetValue(brightness);
  } else {
    engine::Log::Warning("Brightness will not work without the brightness image in the scene");
  }
  // The stored scale runs opposite to the match value: 0.25 gives 0.75, and an absent key gives 1.
  if (HUDCanvas_) HUDCanvas_->set_matchWidthOrHeight(1 - hudScale);
  for (const engine::Ref<engine::GameObject>& go : FPSObject_) {
    if (go) go->SetActive(showFps);
  }

  // A stored choice outside its table leaves the engine's value as it is.
  if (anisotropic >= 0 && anisotropic <= 2) {
    QualitySettings::set_anisotropicFiltering(static_cast<QualitySettings::AnisotropicFiltering>(anisotropic));
  }
  if (antiAliasing >= 0 && antiAliasing <= 3) {
    QualitySettings::set_antiAliasing(kAppliedAntiAliasingSamples[static_cast<std::size_t>(antiAliasing)]);
  }
  if (vSync >= 0 && vSync <= 2) QualitySettings::set_vSyncCount(vSync);

  // The index the options menu stored, into the list it offers; without one the window stays.
  if (!DeviceSettings::HasKey(Keys::ResolutionScreen)) return;
  const std::vector<engine::Resolution> modes = Menu::OfferedResolutions();
  // An empty list has no valid index, so the lookup below would read out of bounds.
  if (modes.empty()) return;
  const int index = Menu::LoadIndex(Keys::ResolutionScreen, 0, static_cast<int>(modes.size()));
  const engine::Resolution& mode = modes[static_cast<std::size_t>(index)];
  // Without a stored mode flag the present full-screen state is passed on, and only the size
  // changes.
  engine::Screen::SetResolution(mode.width, mode.height, StoredFlag(Keys::ResolutionMode, engine::Screen::fullScreen() ? 1 : 0));
}

}  // namespace settings
