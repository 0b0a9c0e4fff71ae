#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Resolution.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Slider;
class Text;
class WidgetTable;
}  // namespace engine

namespace settings {

class bl_BrightnessImage;

// The options panel: graphics, sound, language and controls pages. It reads the choices kept on
// the device when it starts, applies each change to the engine, and writes them back when it is
// disabled or the game quits.
class bl_AllOptionsPro final : public engine::Component {
 public:
  static constexpr int DefaultQuality = 3;
  static constexpr int DefaultAntiAliasing = 1;
  static constexpr int DefaultAnisoTropic = 1;
  static constexpr int DefaultVSync = 1;
  static constexpr int DefaultBlendWeight = 1;
  static constexpr int DefaultShadowDistance = 40;
  static constexpr int DefaultBrightness = 1;
  static constexpr int DefaultLoadBias = 1;
  // Modes this wide or narrower are not offered.
  static constexpr int kNarrowestOffered = 1000;

  static void BindWidgets(engine::WidgetTable& t);
  // The modes offered and stored by index: the supported ones wider than kNarrowestOffered, each once.
  static std::vector<engine::Resolution> OfferedResolutions();
  // A stored index outside 0..count-1 is logged, clamped and stored again.
  static int LoadIndex(const char* key, int fallback, int count);

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The direction flag of the cycling operations: true for the next choice, false for the previous.
  void GameQuality(int level);
  void AntiStropic(bool next);
  void AntiAliasing(bool next);
  void VSyncCount(bool next);
  void TextureQuality(bool next);
  void ShadowCascades(bool next);
  // 0 off, 1 on, anything else toggles.
  void ShowFPS(int value);
  void FullScreenMode(int value);
  void Resolution(int index);
  void ApplyResolution();
  // The index of a language in the localisation's list, as the language dropdown offers them.
  void ChangeLanguage(int index);
  void PauseSound(bool paused);
  // 0..1, as the sliders give them.
  void SoundsVolumen(float volume);
  void MusicVolumen(float volume);
  void TotalVolumen(float volume);
  void SetBrightness(float value);
  void SetLodBias(float bias);
  void ShadowDistance(float metres);
  void SetShadowEnable(bool on);
  void SetRealTimeReflection(bool on);
  void ShadowProjectionType(bool stableFit);

  // Shows the page a quarter of a second later.
  void ChangeWindow(int page);
  void ChangeSelectionButton(engine::Button* tab);
  // Shows the panel when hidden, hides it when shown.
  void ShowMenu();
  bool isShow() const { return Show_; }
  void LoadAndApply();
  void SaveOptions() const;

  engine::UiEvent<>& onQualityChange() { return onQualityChange_; }
  engine::UiEvent<>& onLanguageChange() { return onLanguageChange_; }
  // Each ShowMenu, with whether the panel now shows.
  engine::UiEvent<bool>& onShowChange() { return onShowChange_; }
  // Each tab marked as chosen, by a click or at the start.
  engine::UiEvent<engine::Button*>& onTabChange() { return onTabChange_; }
  // The tab buttons in page order.
  const std::array<engine::Ref<engine::Button>, 4>& tabButtons() const { return PanelButtons_; }
  engine::Button* GetStartTab() const { return PanelButtons_[static_cast<std::size_t>(StartWindow_)].get(); }

  int CurrentQuality() const { return CurrentQuality_; }
  int CurrentAA() const { return CurrentAA_; }
  int CurrentAS() const { return CurrentAS_; }
  int CurrentVSC() const { return CurrentVSC_; }
  int CurrentTL() const { return CurrentTL_; }
  int CurrentSC() const { return CurrentSC_; }
  int CurrentRS() const { return CurrentRS_; }
  int DefaultResolution() const { return DefaultResolution_; }
  float cacheShadowDistance() const { return cacheShadowDistance_; }
  float brightness() const { return _brightness_; }
  bool realtimeReflection() const { return _realtimeReflection_; }
  bool isPauseSound() const { return _isPauseSound_; }
  float soundVolumen() const { return _sound_volumen_; }
  float musicVolumen() const { return _music_volumen_; }
  float totalVolumen() const { return _total_volumen_; }
  const std::vector<engine::Resolution>& curResolutions() const { return curResolutions_; }

 private:
  static int Cycle(int current, int modulus, int wrap, bool next);
  void BuildResolutions();
  void FillDropdowns();
  void RefreshLabels();
  void SetVolumeLabel(engine::Text* label, float volume);
  engine::Routine SwitchPage(int page);
  engine::Routine ReleaseCursor();

  void NextAntiStropic() { AntiStropic(true); }
  void PreviousAntiStropic() { AntiStropic(false); }
  void NextAntiAliasing() { AntiAliasing(true); }
  void PreviousAntiAliasing() { AntiAliasing(false); }
  void NextVSync() { VSyncCount(true); }
  void PreviousVSync() { VSyncCount(false); }
  void NextTextureQuality() { TextureQuality(true); }
  void PreviousTextureQuality() { TextureQuality(false); }
  void NextShadowCascades() { ShadowCascades(true); }
  void PreviousShadowCascades() { ShadowCascades(false); }
  void ToggleShadows() { SetShadowEnable(!_shadowEnable_); }
  void ToggleReflections() { SetRealTimeReflection(!_realtimeReflection_); }
  void ToggleProjection() { ShadowProjectionType(!shadowProjection_); }
  void TogglePauseSound() { PauseSound(!_isPauseSound_); }
  void ShowGraphicsPage();
  void ShowSoundPage();
  void ShowLanguagePage();
  void ShowControlsPage();
  void ShowPage(int page);

  // The pages and their tab buttons, in the order graphics, sound, language, controls; a page's
  // object name is its title.
  engine::Ref<engine::GameObject> pagesRoot_;
  engine::Ref<engine::GameObject> tabsRoot_;
  std::array<engine::Ref<engine::GameObject>, 4> Panels_;
  std::array<engine::Ref<engine::Button>, 4> PanelButtons_;
  int StartWindow_ = 0;
  int DefaultResolution_ = 7;
  int isFullScreenDefault_ = 0;
  engine::Ref<engine::GameObject> SettingsPanel_;
  engine::Ref<engine::Dropdown> QualityDropdown_;
  engine::Ref<engine::Text> QualityCaption_;
  int CurrentQuality_ = DefaultQuality;
  engine::Ref<engine::Text> AnisotropicText_;
  int CurrentAS_ = DefaultAnisoTropic;
  engine::Ref<engine::Text> AntiAliasingText_;
  int CurrentAA_ = DefaultAntiAliasing;
  engine::Ref<engine::Text> vSyncText_;
  int CurrentVSC_ = DefaultVSync;
  int CurrentBW_ = DefaultBlendWeight;
  engine::Ref<engine::Dropdown> ResolutionDropdown_;
  engine::Ref<engine::Text> ResolutionCaption_;
  int CurrentRS_ = 0;
  bool resolutionChosen_ = false;  // stored or picked; else the screen is left as it is
  engine::Ref<engine::Dropdown> languageDropdown_;
  engine::Ref<engine::Text> languageCaption_;
  engine::Ref<engine::Dropdown> FullScreenDropdown_;
  engine::Ref<engine::Text> FullScreenCaption_;
  bool useFullScreen_ = false;
  engine::Ref<engine::Text> TextureLimitText_;
  int CurrentTL_ = 0;
  engine::Ref<engine::Text> RealtimeReflectionText_;
  bool _realtimeReflection_ = true;
  engine::Ref<engine::Text> LoadBiasText_;
  engine::Ref<engine::Slider> LoadBiasSlider_;
  float _lodBias_ = DefaultLoadBias;
  engine::Ref<engine::Text> ShadowCascadeText_;
  int CurrentSC_ = 2;
  engine::Ref<engine::Dropdown> ShowFPSDropdown_;
  engine::Ref<engine::Text> ShowFPSCaption_;
  bool _showFPS_ = true;
  engine::Ref<engine::Text> ShadowDistanceText_;
  engine::Ref<engine::Slider> ShadowDistanceSlider_;
  float cacheShadowDistance_ = DefaultShadowDistance;
  engine::Ref<engine::Slider> BrightnessSlider_;
  engine::Ref<engine::Text> BrightnessText_;
  float _brightness_ = DefaultBrightness;
  engine::Ref<engine::Text> ShadowProjectionText_;
  bool shadowProjection_ = false;
  engine::Ref<engine::Text> ShadowEnebleText_;
  bool _shadowEnable_ = false;
  engine::Ref<engine::Text> PauseText_;
  bool _isPauseSound_ = false;
  engine::Ref<engine::Text> SoundVolumenText_;
  engine::Ref<engine::Text> MusicVolumenText_;
  engine::Ref<engine::Text> TotalVolumenText_;
  engine::Ref<engine::Slider> SoundVolumenSlider_;
  engine::Ref<engine::Slider> MusicVolumenSlider_;
  engine::Ref<engine::Slider> TotalVolumenSlider_;
  engine::Ref<engine::Text> TitlePanelText_;
  engine::Ref<bl_BrightnessImage> BrightnessImage_;
  float _hudScale_ = 0;
  bool Show_ = false;
  int shownPage_ = 0;
  engine::UiEvent<> onQualityChange_;
  engine::UiEvent<> onLanguageChange_;
  engine::UiEvent<bool> onShowChange_;
  engine::UiEvent<engine::Button*> onTabChange_;
  std::vector<engine::Resolution> curResolutions_;
  float _sound_volumen_ = 1;
  float _music_volumen_ = 1;
  float _total_volumen_ = 1;
  std::uint64_t languageListener_ = 0;
};

}  // namespace settings
