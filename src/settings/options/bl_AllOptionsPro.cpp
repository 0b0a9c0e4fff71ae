/*
 * Runs the options menu: it binds the widgets, loads the stored settings, reacts to the player's
 * changes and writes the settings back. Awake wires the listeners and builds the resolution list,
 * which must exist before Start, because LoadAndApply clamps the stored index to it. After that a
 * handler typically updates a member, passes the value to the engine and refreshes the labels, and
 * SaveOptions stores the members on disable and on quit. Code that fills dropdowns and sliders
 * does so without notification, so loading does not run the handlers meant for the player's
 * changes.
 */
#include "src/settings/options/bl_AllOptionsPro.h"

#include <algorithm>
#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/settings/options/AllOptionsKeyPro.h"
#include "src/settings/options/bl_BrightnessImage.h"

namespace settings {
namespace {

using Keys = AllOptionsKeyPro;
using engine::DeviceSettings;
using engine::QualitySettings;

// Indexed by CurrentAA_, in parallel with the names below: index 2 means 4 samples and the label
// X4. The index is what gets stored, so reordering the entries changes the meaning of saved
// settings.
constexpr std::array<int, 4> kAntiAliasingSamples = {0, 2, 4, 8};
constexpr std::array<const char*, 4> AntiAliasingNames = {"X0", "X2", "X4", "X8"};
// The order follows the AnisotropicFiltering enum, since AntiStropic casts the index straight to
// it.
constexpr std::array<const char*, 3> AnisotropicNames = {"tkOptDisable", "tkOptEnable", "tkOptForceEnable"};
// The index itself is the engine's vertical sync count: 0, 1 or 2.
constexpr std::array<const char*, 3> VSyncNames = {"tkOptDontSync", "tkOptEveryVBlank", "tkOptEverySecondVBlank"};
// The index itself is the mipmap limit, and each step halves the texture size: 0 is full, 3 is an
// eighth.
constexpr std::array<const char*, 4> TextureQualityNames = {"tkOptFullRes", "tkOptHalfRes", "tkOptQuarterRes",
                                                            "tkOptEighthRes"};
constexpr std::array<const char*, 3> ShadowCascadeNames = {"tkOptNoCascades", "tkOptTwoCascades",
                                                           "tkOptFourCascades"};
// Maps the index to the number of cascades, so index 1 sets 2 and index 2 sets 4. It must stay as
// long as ShadowCascadeNames.
constexpr std::array<int, 3> ShadowCascadeOptions = {0, 2, 4};
// Serves only as the bound when the stored blend weight index is loaded.
constexpr int kBlendWeightChoices = 3;
// The page order ties several things together: the child names under Pages and Tabs, the positions
// in Panels_ and PanelButtons_, the numbers passed to ShowPage, and the title terms, which are
// "tkOptions" plus the name.
constexpr const char* kPages[4] = {"Graphics", "Sound", "Language", "Controls"};

std::string Tr(const char* term) { return engine::Localization::Translate(term); }
const char* EnableTerm(bool on) { return on ? "tkOptEnable" : "tkOptDisable"; }
std::string ModeText(const engine::Resolution& mode) { return std::to_string(mode.width) + " x " + std::to_string(mode.height); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->set_text(text);
}

// Replaces the options and selects one silently. A notifying setter would call the change handlers
// each time the texts are refilled, for instance after a language change.
void Fill(engine::Dropdown& dropdown, const std::vector<std::string>& texts, int value) {
  dropdown.ClearOptions();
  dropdown.AddOptions(texts);
  dropdown.SetValueWithoutNotify(value);
  dropdown.RefreshShownValue();
}

}  // namespace

// Ties paths in the panel's widget tree to members and click handlers. The paths must match the
// layout exactly, and the binding has to be done before Awake, which uses many of these members
// without a null check.
void bl_AllOptionsPro::BindWidgets(engine::WidgetTable& t) {
  using P = bl_AllOptionsPro;
  t.Widget("SettingsPanel", &P::SettingsPanel_);
  t.Widget("SettingsPanel/Title", &P::TitlePanelText_);
  t.Click("SettingsPanel/Close", &P::ShowMenu);
  t.Widget("SettingsPanel/Pages", &P::pagesRoot_);
  t.Widget("SettingsPanel/Tabs", &P::tabsRoot_);
  t.Click("SettingsPanel/Tabs/Graphics", &P::ShowGraphicsPage);
  t.Click("SettingsPanel/Tabs/Sound", &P::ShowSoundPage);
  t.Click("SettingsPanel/Tabs/Language", &P::ShowLanguagePage);
  t.Click("SettingsPanel/Tabs/Controls", &P::ShowControlsPage);

  const std::string g = "SettingsPanel/Pages/Graphics/";
  t.Widget(g + "Quality/Dropdown", &P::QualityDropdown_);
  t.Widget(g + "Quality/Dropdown/Caption", &P::QualityCaption_);
  t.Widget(g + "Resolution/Dropdown", &P::ResolutionDropdown_);
  t.Widget(g + "Resolution/Dropdown/Caption", &P::ResolutionCaption_);
  t.Widget(g + "ScreenMode/Dropdown", &P::FullScreenDropdown_);
  t.Widget(g + "ScreenMode/Dropdown/Caption", &P::FullScreenCaption_);
  t.Widget(g + "ShowFPS/Dropdown", &P::ShowFPSDropdown_);
  t.Widget(g + "ShowFPS/Dropdown/Caption", &P::ShowFPSCaption_);
  t.Widget(g + "AntiAliasing/Value", &P::AntiAliasingText_);
  t.Click(g + "AntiAliasing/Previous", &P::PreviousAntiAliasing);
  t.Click(g + "AntiAliasing/Next", &P::NextAntiAliasing);
  t.Widget(g + "Anisotropic/Value", &P::AnisotropicText_);
  t.Click(g + "Anisotropic/Previous", &P::PreviousAntiStropic);
  t.Click(g + "Anisotropic/Next", &P::NextAntiStropic);
  t.Widget(g + "VSync/Value", &P::vSyncText_);
  t.Click(g + "VSync/Previous", &P::PreviousVSync);
  t.Click(g + "VSync/Next", &P::NextVSync);
  t.Widget(g + "TextureLimit/Value", &P::TextureLimitText_);
  t.Click(g + "TextureLimit/Previous", &P::PreviousTextureQuality);
  t.Click(g + "TextureLimit/Next", &P::NextTextureQuality);
  t.Widget(g + "ShadowCascades/Value", &P::ShadowCascadeText_);
  t.Click(g + "ShadowCascades/Previous", &P::PreviousShadowCascades);
  t.Click(g + "ShadowCascades/Next", &P::NextShadowCascades);
  t.Widget(g + "Shadows/Toggle/Value", &P::ShadowEnebleText_);
  t.Click(g + "Shadows/Toggle", &P::ToggleShadows);
  t.Widget(g + "ShadowDistance/Slider", &P::ShadowDistanceSlider_);
  t.Widget(g + "ShadowDistance/Value", &P::ShadowDistanceText_);
  t.Widget(g + "ShadowProjection/Toggle/Value", &P::ShadowProjectionText_);
  t.Click(g + "ShadowProjection/Toggle", &P::ToggleProjection);
  t.Widget(g + "Reflections/Toggle/Value", &P::RealtimeReflectionText_);
  t.Click(g + "Reflections/Toggle", &P::ToggleReflections);
  t.Widget(g + "LodBias/Slider", &P::LoadBiasSlider_);
  t.Widget(g + "LodBias/Value", &P::LoadBiasText_);
  t.Widget(g + "Brightness/Slider", &P::BrightnessSlider_);
  t.Widget(g + "Brightness/Value", &P::BrightnessText_);

  const std::string s = "SettingsPanel/Pages/Sound/";
  t.Widget(s + "SoundVolume/Slider", &P::SoundVolumenSlider_);
  t.Widget(s + "SoundVolume/Value", &P::SoundVolumenText_);
  t.Widget(s + "MusicVolume/Slider", &P::MusicVolumenSlider_);
  t.Widget(s + "MusicVolume/Value", &P::MusicVolumenText_);
  t.Widget(s + "TotalVolume/Slider", &P::TotalVolumenSlider_);
  t.Widget(s + "TotalVolume/Value", &P::TotalVolumenText_);
  t.Widget(s + "PauseAudio/Toggle/Value", &P::PauseText_);
  t.Click(s + "PauseAudio/Toggle", &P::TogglePauseSound);

  t.Widget("SettingsPanel/Pages/Language/Language/Dropdown", &P::languageDropdown_);
  t.Widget("SettingsPanel/Pages/Language/Language/Dropdown/Caption", &P::languageCaption_);
}

void bl_AllOptionsPro::Awake() {
  // Pages and tabs are looked up by name. One that is not found leaves its slot null, which
  // SwitchPage and ChangeSelectionButton allow for.
  for (std::size_t i = 0; i < Panels_.size(); ++i) {
    if (engine::Transform* page = pagesRoot_->transform().Find(kPages[i])) Panels_[i] = &page->gameObject();
    if (engine::Transform* tab = tabsRoot_->transform().Find(kPages[i])) {
      PanelButtons_[i] = tab->gameObject().GetComponent<engine::Button>();
    }
  }
  // The captions are attached before Start fills the dropdowns, so the selected entry has a label
  // to appear in.
  QualityDropdown_->set_captionText(QualityCaption_.get());
  ResolutionDropdown_->set_captionText(ResolutionCaption_.get());
  FullScreenDropdown_->set_captionText(FullScreenCaption_.get());
  ShowFPSDropdown_->set_captionText(ShowFPSCaption_.get());
  languageDropdown_->set_captionText(languageCaption_.get());
  engine::Listen(QualityDropdown_->onValueChanged(), this, &bl_AllOptionsPro::GameQuality);
  engine::Listen(ResolutionDropdown_->onValueChanged(), this, &bl_AllOptionsPro::Resolution);
  engine::Listen(FullScreenDropdown_->onValueChanged(), this, &bl_AllOptionsPro::FullScreenMode);
  engine::Listen(ShowFPSDropdown_->onValueChanged(), this, &bl_AllOptionsPro::ShowFPS);
  engine::Listen(languageDropdown_->onValueChanged(), this, &bl_AllOptionsPro::ChangeLanguage);
  engine::Listen(ShadowDistanceSlider_->onValueChanged(), this, &bl_AllOptionsPro::ShadowDistance);
  engine::Listen(LoadBiasSlider_->onValueChanged(), this, &bl_AllOptionsPro::SetLodBias);
  engine::Listen(BrightnessSlider_->onValueChanged(), this, &bl_AllOptionsPro::SetBrightness);
  engine::Listen(SoundVolumenSlider_->onValueChanged(), this, &bl_AllOptionsPro::SoundsVolumen);
  engine::Listen(MusicVolumenSlider_->onValueChanged(), this, &bl_AllOptionsPro::MusicVolumen);
  engine::Listen(TotalVolumenSlider_->onValueChanged(), this, &bl_AllOptionsPro::TotalVolumen);
  // The texts in dropdowns and labels are translated when they are set, so a new language means
  // building them again. The captured Ref is tested in case the component is gone when the signal
  // fires.
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<bl_AllOptionsPro>(this)] {
    if (!self) return;
    self->FillDropdowns();
    self->RefreshLabels();
  });
  // May be null when the scene has no such image; SetBrightness checks for that.
  BrightnessImage_ = engine::FindObjectOfType<bl_BrightnessImage>();
  BuildResolutions();
}

// Settings are loaded before the first page is chosen, and the panel is hidden at the end, which
// matches ShowMenu's expectation that its first call shows it.
void bl_AllOptionsPro::Start() {
  LoadAndApply();
  ChangeWindow(StartWindow_);
  ChangeSelectionButton(PanelButtons_[static_cast<std::size_t>(StartWindow_)].get());
  SettingsPanel_->SetActive(false);
}

void bl_AllOptionsPro::OnDisable() { SaveOptions(); }

// Quitting may be followed by OnDisable as well; saving twice just writes the same members again.
void bl_AllOptionsPro::OnApplicationQuit() { SaveOptions(); }

// Uses the id kept in Awake, so the signal does not hold on to a listener for a destroyed
// component.
void bl_AllOptionsPro::OnDestroy() { engine::Localization::LanguageChanged().Unsubscribe(languageListener_); }

// Collects the display's modes in their given order, leaving out narrow ones and repeats. A width
// equal to kNarrowestOffered is left out too. The search is linear for each mode, which is fine
// for a short list.
std::vector<engine::Resolution> bl_AllOptionsPro::OfferedResolutions() {
  std::vector<engine::Resolution> offered;
  for (const engine::Resolution& mode : engine::Screen::resolutions()) {
    if (mode.width <= kNarrowestOffered) continue;
    if (std::find(offered.begin(), offered.end(), mode) == offered.end()) offered.push_back(mode);
  }
  return offered;
}

void bl_AllOptionsPro::BuildResolutions() {
  curResolutions_ = OfferedResolutions();
  // The dropdown shows each mode once, so the default is its place in that list.
  const auto current = std::find(curResolutions_.begin(), curResolutions_.end(), engine::Screen::currentResolution());
  if (current != curResolutions_.end()) DefaultResolution_ = static_cast<int>(current - curResolutions_.begin());
  // If the current mode is not offered, the earlier default stays and is clamped here. With five
  // modes the range is 0 to 4; with none, max keeps the upper bound at 0, so clamp does not get a
  // bound below its lower one.
  DefaultResolution_ = std::clamp(DefaultResolution_, 0, std::max(0, static_cast<int>(curResolutions_.size()) - 1));
}

// Steps an index around a ring of modulus entries. wrap is the index reached when stepping back
// from 0, so it should be modulus - 1. With modulus 4 and wrap 3, next turns 3 into 0 and previous
// turns 0 into 3. The case of 0 is separate because -1 % 4 is -1 in C++, which would be an invalid
// array index.
int bl_AllOptionsPro::Cycle(int current, int modulus, int wrap, bool next) {
  if (next) return (current + 1) % modulus;
  return current == 0 ? wrap : (current - 1) % modulus;
}

// Reads a stored index and forces it into 0 to count - 1, so the callers can use it on their
// tables. With a count of 4, a stored 7 becomes 3, is logged and is written back, so the message
// does not return at the next launch. A count of 0 gives 0, which is then not a valid element.
int bl_AllOptionsPro::LoadIndex(const char* key, int fallback, int count) {
  const int last = std::max(0, count - 1);
  const int stored = DeviceSettings::GetInt(key, fallback);
  const int index = std::clamp(stored, 0, last);
  // A fallback that had to be clamped is not written: without the key nothing was stored, and
  // creating it would make a default look like a choice.
  if (index != stored && DeviceSettings::HasKey(key)) {
    engine::Log::Error(std::string("Options: the stored ") + key + " " + std::to_string(stored) +
                       " is out of range; " + std::to_string(index) + " is used and stored");
    DeviceSettings::SetInt(key, index);
  }
  return index;
}

void bl_AllOptionsPro::GameQuality(int level) {
  // Selecting the current level again does nothing, so listeners of onQualityChange hear of real
  // changes only.
  if (level == CurrentQuality_) return;
  CurrentQuality_ = level;
  QualitySettings::SetQualityLevel(level);
  onQualityChange_.Invoke();
}

void bl_AllOptionsPro::AntiStropic(bool next) {
  // Three choices, so stepping back from 0 lands on 2.
  CurrentAS_ = Cycle(CurrentAS_, 3, 2, next);
  QualitySettings::set_anisotropicFiltering(static_cast<QualitySettings::AnisotropicFiltering>(CurrentAS_));
  RefreshLabels();
}

void bl_AllOptionsPro::AntiAliasing(bool next) {
  CurrentAA_ = Cycle(CurrentAA_, 4, 3, next);
  // The engine takes the sample count, not the index, hence the table.
  QualitySettings::set_antiAliasing(kAntiAliasingSamples[static_cast<std::size_t>(CurrentAA_)]);
  RefreshLabels();
}

void bl_AllOptionsPro::VSyncCount(bool next) {
  CurrentVSC_ = Cycle(CurrentVSC_, 3, 2, next);
  // No table is needed, as index and count are the same number.
  QualitySettings::set_vSyncCount(CurrentVSC_);
  RefreshLabels();
}

void bl_AllOptionsPro::TextureQuality(bool next) {
  // Every limit both ways, the eighth included.
  CurrentTL_ = Cycle(CurrentTL_, 4, 3, next);
  QualitySettings::set_globalTextureMipmapLimit(CurrentTL_);
  RefreshLabels();
}

void bl_AllOptionsPro::ShadowCascades(bool next) {
  // Every cascade option both ways, four included.
  CurrentSC_ = Cycle(CurrentSC_, 3, 2, next);
  // Index and cascade count differ, so the index goes through ShadowCascadeOptions: 2 sets 4
  // cascades.
  QualitySettings::set_shadowCascades(ShadowCascadeOptions[static_cast<std::size_t>(CurrentSC_)]);
  RefreshLabels();
}

void bl_AllOptionsPro::ShowFPS(int value) {
  // 0 hides and 1 shows, as in the dropdown's order; other values flip the present state.
  const bool show = value == 0 ? false : value == 1 ? true : !_showFPS_;
  if (show == _showFPS_) return;
  _showFPS_ = show;
  // Keeps the dropdown in step when the change came from a flip. The silent setter prevents this
  // handler from being called again.
  ShowFPSDropdown_->SetValueWithoutNotify(show ? 1 : 0);
  ShowFPSDropdown_->RefreshShownValue();
}

void bl_AllOptionsPro::FullScreenMode(int value) {
  // Same scheme as ShowFPS: 0 is windowed, 1 is full screen, and other values flip the state.
  const bool full = value == 0 ? false : value == 1 ? true : !useFullScreen_;
  if (full == useFullScreen_) return;
  useFullScreen_ = full;
  FullScreenDropdown_->SetValueWithoutNotify(full ? 1 : 0);
  FullScreenDropdown_->RefreshShownValue();
  // The engine takes size and full-screen flag in one call, so changing the flag goes through
  // ApplyResolution.
  ApplyResolution();
}

void bl_AllOptionsPro::Resolution(int index) {
  // Rejects the present mode and indices outside the offered list, so CurrentRS_ stays usable as
  // an index.
  if (index == CurrentRS_ || index < 0 || index >= static_cast<int>(curResolutions_.size())) return;
  CurrentRS_ = index;
  // From here on SaveOptions stores the mode, and the next launch applies it.
  resolutionChosen_ = true;
  ApplyResolution();
}

void bl_AllOptionsPro::ApplyResolution() {
  // Reached with an empty list, where LoadIndex still yields 0.
  if (CurrentRS_ >= static_cast<int>(curResolutions_.size())) return;
  const engine::Resolution& mode = curResolutions_[static_cast<std::size_t>(CurrentRS_)];
  engine::Screen::SetResolution(mode.width, mode.height, useFullScreen_);
  StartCoroutine(ReleaseCursor());
}

// Frees the cursor for two frames around a resolution change and then puts back the lock state it
// had found.
engine::Routine bl_AllOptionsPro::ReleaseCursor() {
  const engine::CursorLockMode lock = engine::Input::cursorLockState();
  engine::Input::set_cursorLockState(engine::CursorLockMode::None);
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  engine::Input::set_cursorLockState(lock);
}

void bl_AllOptionsPro::ChangeLanguage(int index) {
  const std::vector<std::string>& languages = engine::Localization::Languages();
  // The dropdown index is a position in the engine's language list, because FillDropdowns adds the
  // entries in that order.
  if (index < 0 || index >= static_cast<int>(languages.size())) return;
  const std::string& language = languages[static_cast<std::size_t>(index)];
  // Choosing the current language again neither sets it nor raises onLanguageChange_.
  if (language == engine::Localization::CurrentLanguage()) return;
  engine::Localization::SetCurrentLanguage(language);
  onLanguageChange_.Invoke();
}

void bl_AllOptionsPro::PauseSound(bool paused) {
  _isPauseSound_ = paused;
  // The state is kept and shown even when no audio manager exists; the volume handlers below
  // follow the same pattern.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().set_listenerPaused(paused);
  RefreshLabels();
}

void bl_AllOptionsPro::SoundsVolumen(float volume) {
  // Volumes are fractions, with 1 as full volume. This handler serves both the slider and
  // LoadAndApply, so the member, the audio category and the label change together.
  _sound_volumen_ = volume;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().SetCategoryVolume("sounds", volume);
  SetVolumeLabel(SoundVolumenText_.get(), volume);
}

void bl_AllOptionsPro::MusicVolumen(float volume) {
  _music_volumen_ = volume;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().SetCategoryVolume("music", volume);
  SetVolumeLabel(MusicVolumenText_.get(), volume);
}

void bl_AllOptionsPro::TotalVolumen(float volume) {
  _total_volumen_ = volume;
  // The total goes to the global volume instead of a category, next to the separate sound and
  // music values.
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().set_globalVolume(volume);
  SetVolumeLabel(TotalVolumenText_.get(), volume);
}

void bl_AllOptionsPro::SetVolumeLabel(engine::Text* label, float volume) {
  // The fraction is shown as a percentage with at least two digits: 1 becomes 100% and 0.05
  // becomes 05%.
  if (label) label->set_text(engine::Format("{0:00}%", volume * 100));
}

void bl_AllOptionsPro::SetBrightness(float value) {
  // Without a brightness image the value is not taken over, so the member keeps what was loaded
  // and SaveOptions writes that back.
  if (!BrightnessImage_) return;
  _brightness_ = value;
  BrightnessImage_->SetValue(value);
  // Moves the slider as well, for calls that do not come from it, and silently, so the handler
  // does not call itself.
  BrightnessSlider_->SetValueWithoutNotify(value);
  RefreshLabels();
}

void bl_AllOptionsPro::SetLodBias(float bias) {
  QualitySettings::set_lodBias(bias);
  _lodBias_ = bias;
  RefreshLabels();
}

void bl_AllOptionsPro::ShadowDistance(float metres) {
  // While shadows are off the engine's distance stays at 0 and the new value is only remembered.
  // Setting 80 then changes the label now, and the distance itself once SetShadowEnable turns
  // shadows on.
  if (_shadowEnable_) QualitySettings::set_shadowDistance(metres);
  cacheShadowDistance_ = metres;
  RefreshLabels();
}

void bl_AllOptionsPro::SetShadowEnable(bool on) {
  // Off is expressed as distance 0, so the player's distance must survive in cacheShadowDistance_.
  // Saving 0 in its place would lose it when shadows are turned on again.
  QualitySettings::set_shadowDistance(on ? cacheShadowDistance_ : 0);
  _shadowEnable_ = on;
  RefreshLabels();
}

void bl_AllOptionsPro::SetRealTimeReflection(bool on) {
  QualitySettings::set_realtimeReflectionProbes(on);
  _realtimeReflection_ = on;
  RefreshLabels();
}

void bl_AllOptionsPro::ShadowProjectionType(bool stableFit) {
  // The flag picks one of two projections: true is the stable fit, false the close fit. The same
  // flag selects the label and is what gets stored.
  QualitySettings::set_shadowProjection(stableFit ? QualitySettings::ShadowProjection::StableFit
                                                  : QualitySettings::ShadowProjection::CloseFit);
  shadowProjection_ = stableFit;
  RefreshLabels();
}

// Rewrites the option labels from the members, so handlers can call it without saying what
// changed. The Current members index the name tables unchecked, which relies on LoadIndex and
// Cycle keeping them in range. The volume labels are not included; SetVolumeLabel writes those.
void bl_AllOptionsPro::RefreshLabels() {
  SetText(AnisotropicText_, Tr(AnisotropicNames[static_cast<std::size_t>(CurrentAS_)]));
  SetText(AntiAliasingText_, AntiAliasingNames[static_cast<std::size_t>(CurrentAA_)]);
  SetText(vSyncText_, Tr(VSyncNames[static_cast<std::size_t>(CurrentVSC_)]));
  SetText(TextureLimitText_, Tr(TextureQualityNames[static_cast<std::size_t>(CurrentTL_)]));
  SetText(ShadowCascadeText_, Tr(ShadowCascadeNames[static_cast<std::size_t>(CurrentSC_)]));
  SetText(ShadowEnebleText_, Tr(EnableTerm(_shadowEnable_)));
  SetText(RealtimeReflectionText_, Tr(EnableTerm(_realtimeReflection_)));
  SetText(ShadowProjectionText_, Tr(shadowProjection_ ? "tkOptStableFit" : "tkOptCloseFit"));
  SetText(PauseText_, Tr(_isPauseSound_ ? "tkOptOn" : "tkOptOff"));
  SetText(ShadowDistanceText_, engine::Format("{0:F0}m", cacheShadowDistance_));
  SetText(LoadBiasText_, engine::Format("{0:F2}", _lodBias_));
  SetText(BrightnessText_, engine::Format("{0:F0}%", _brightness_ * 100));
  if (TitlePanelText_) TitlePanelText_->set_text(Tr((std::string("tkOptions") + kPages[shownPage_]).c_str()));
}

void bl_AllOptionsPro::FillDropdowns() {
  std::vector<std::string> qualities;
  // The term is built from the engine's level name, so a new quality level needs a translation
  // under "tkQuality" plus that name.
  for (const std::string& name : QualitySettings::names()) qualities.push_back(Tr(("tkQuality" + name).c_str()));
  Fill(*QualityDropdown_, qualities, CurrentQuality_);
  std::vector<std::string> modes;
  for (const engine::Resolution& mode : curResolutions_) modes.push_back(ModeText(mode));
  Fill(*ResolutionDropdown_, modes, CurrentRS_);
  // Until a mode is picked the window keeps its size, so that is what the row shows, also when the
  // display offers no such mode (a portrait window, a display that lists only its own size).
  const engine::Resolution window = engine::Screen::currentResolution();
  const bool windowOffered = CurrentRS_ < static_cast<int>(curResolutions_.size()) &&
                             curResolutions_[static_cast<std::size_t>(CurrentRS_)] == window;
  // Must come after Fill, whose refresh puts the selected option's text into the caption and would
  // overwrite this one. Only the caption changes; the list and the selected index stay.
  if (!resolutionChosen_ && !windowOffered) ResolutionCaption_->set_text(ModeText(window));
  Fill(*FullScreenDropdown_, {Tr("tkOptWindowed"), Tr("tkOptFullScreen")}, useFullScreen_ ? 1 : 0);
  Fill(*ShowFPSDropdown_, {Tr("tkOptHide"), Tr("tkOptShow")}, _showFPS_ ? 1 : 0);
  std::vector<std::string> languages;
  int current = 0;
  for (const std::string& language : engine::Localization::Languages()) {
    // The size before the push is the position this language is about to get. If the current
    // language is not in the list, the first entry is selected.
    if (language == engine::Localization::CurrentLanguage()) current = static_cast<int>(languages.size());
    languages.push_back(Tr(("tkLanguage" + language).c_str()));
  }
  Fill(*languageDropdown_, languages, current);
}

// Reads the stored values or their defaults into the members, then brings audio, sliders,
// language, quality, dropdowns and labels up to date. The indices come first, because PauseSound
// already refreshes the labels and those index the name tables.
void bl_AllOptionsPro::LoadAndApply() {
  // The window's present state is the fallback for full screen, so a device without a stored mode
  // keeps what it has.
  isFullScreenDefault_ = engine::Screen::fullScreen() ? 1 : 0;
  CurrentAA_ = LoadIndex(Keys::AntiAliasing, DefaultAntiAliasing, static_cast<int>(kAntiAliasingSamples.size()));
  CurrentAS_ = LoadIndex(Keys::AnisoTropic, DefaultAnisoTropic, static_cast<int>(AnisotropicNames.size()));
  CurrentBW_ = LoadIndex(Keys::BlendWeight, DefaultBlendWeight, kBlendWeightChoices);
  CurrentQuality_ = LoadIndex(Keys::QualityLevel, DefaultQuality, static_cast<int>(QualitySettings::names().size()));
  // The presence of the key, not its value, says whether the player ever picked a mode. That
  // decides below if the window is resized.
  resolutionChosen_ = DeviceSettings::HasKey(Keys::ResolutionScreen);
  CurrentRS_ = LoadIndex(Keys::ResolutionScreen, DefaultResolution_, static_cast<int>(curResolutions_.size()));
  CurrentVSC_ = LoadIndex(Keys::VSyncCount, DefaultVSync, static_cast<int>(VSyncNames.size()));
  CurrentTL_ = LoadIndex(Keys::TextureLimit, 0, static_cast<int>(TextureQualityNames.size()));
  CurrentSC_ = LoadIndex(Keys::ShadowCascade, 0, static_cast<int>(ShadowCascadeOptions.size()));
  _showFPS_ = Keys::IntToBool(DeviceSettings::GetInt(Keys::ShowFPS, 0));
  // Held in locals because the volume handlers called further down set the members themselves.
  const float sound = DeviceSettings::GetFloat(Keys::SoundVolumen, 1);
  const float music = DeviceSettings::GetFloat(Keys::MusicVolumen, 1);
  const float total = DeviceSettings::GetFloat(Keys::TotalVolumen, 1);
  cacheShadowDistance_ = DeviceSettings::GetFloat(Keys::ShadowDistance, DefaultShadowDistance);
  shadowProjection_ = Keys::IntToBool(DeviceSettings::GetInt(Keys::ShadowProjection, 0));
  PauseSound(Keys::IntToBool(DeviceSettings::GetInt(Keys::PauseAudio, 0)));
  useFullScreen_ = Keys::IntToBool(DeviceSettings::GetInt(Keys::ResolutionMode, isFullScreenDefault_));
  _shadowEnable_ = Keys::IntToBool(DeviceSettings::GetInt(Keys::ShadowEnable, 0));
  _brightness_ = DeviceSettings::GetFloat(Keys::Brightness, DefaultBrightness);
  _realtimeReflection_ = Keys::IntToBool(DeviceSettings::GetInt(Keys::RealtimeReflection, 1));
  _lodBias_ = DeviceSettings::GetFloat(Keys::LoadBias, DefaultLoadBias);
  _hudScale_ = DeviceSettings::GetFloat(Keys::HudScale, _hudScale_);

  // The stored volumes reach the audio and the sliders as they were kept.
  SoundsVolumen(sound);
  MusicVolumen(music);
  TotalVolumen(total);
  SoundVolumenSlider_->SetValueWithoutNotify(sound);
  MusicVolumenSlider_->SetValueWithoutNotify(music);
  TotalVolumenSlider_->SetValueWithoutNotify(total);
  ShadowDistanceSlider_->SetValueWithoutNotify(cacheShadowDistance_);
  LoadBiasSlider_->SetValueWithoutNotify(_lodBias_);
  BrightnessSlider_->SetValueWithoutNotify(_brightness_);

  // Without a stored choice the loading scene's language stays.
  if (const std::optional<std::string> language = DeviceSettings::FindString(Keys::CurrentLanguage)) {
    // A stored language that is no longer offered is ignored, and the current one stays.
    if (engine::Localization::HasLanguage(*language)) engine::Localization::SetCurrentLanguage(*language);
  }
  // Called directly and not through GameQuality, which would return at once because
  // CurrentQuality_ already holds this level. It also means that loading raises no quality event.
  QualitySettings::SetQualityLevel(CurrentQuality_);
  // Follows the language choice, as the texts are translated while the lists are filled.
  FillDropdowns();
  // A device without a chosen mode keeps its window as it is.
  if (resolutionChosen_) ApplyResolution();
  RefreshLabels();
}

// Writes the members, not the widgets, so what is saved is what the handlers accepted. A setting
// added to LoadAndApply needs its line here under the same key and type.
void bl_AllOptionsPro::SaveOptions() const {
  DeviceSettings::SetInt(Keys::AnisoTropic, CurrentAS_);
  DeviceSettings::SetInt(Keys::AntiAliasing, CurrentAA_);
  DeviceSettings::SetInt(Keys::BlendWeight, CurrentBW_);
  DeviceSettings::SetInt(Keys::QualityLevel, CurrentQuality_);
  // Only a mode the player picked: an unpicked one would resize the window of the next launch.
  if (resolutionChosen_) DeviceSettings::SetInt(Keys::ResolutionScreen, CurrentRS_);
  DeviceSettings::SetInt(Keys::VSyncCount, CurrentVSC_);
  DeviceSettings::SetInt(Keys::TextureLimit, CurrentTL_);
  DeviceSettings::SetInt(Keys::ShadowCascade, CurrentSC_);
  DeviceSettings::SetFloat(Keys::SoundVolumen, _sound_volumen_);
  DeviceSettings::SetFloat(Keys::MusicVolumen, _music_volumen_);
  DeviceSettings::SetFloat(Keys::TotalVolumen, _total_volumen_);
  DeviceSettings::SetFloat(Keys::ShadowDistance, cacheShadowDistance_);
  DeviceSettings::SetInt(Keys::ShadowProjection, Keys::BoolToInt(shadowProjection_));
  DeviceSettings::SetInt(Keys::ShowFPS, Keys::BoolToInt(_showFPS_));
  DeviceSettings::SetInt(Keys::PauseAudio, Keys::BoolToInt(_isPauseSound_));
  DeviceSettings::SetInt(Keys::ResolutionMode, Keys::BoolToInt(useFullScreen_));
  DeviceSettings::SetInt(Keys::ShadowEnable, Keys::BoolToInt(_shadowEnable_));
  DeviceSettings::SetFloat(Keys::Brightness, _brightness_);
  DeviceSettings::SetInt(Keys::RealtimeReflection, Keys::BoolToInt(_realtimeReflection_));
  DeviceSettings::SetFloat(Keys::LoadBias, _lodBias_);
  DeviceSettings::SetFloat(Keys::HudScale, _hudScale_);
  // The language has no member of its own; the localization system's current one is saved.
  DeviceSettings::SetString(Keys::CurrentLanguage, engine::Localization::CurrentLanguage());
}

void bl_AllOptionsPro::ChangeWindow(int page) {
  // An index without a page is ignored, so SwitchPage can use it unchecked.
  if (page < 0 || page >= static_cast<int>(Panels_.size())) return;
  StartCoroutine(SwitchPage(page));
}

engine::Routine bl_AllOptionsPro::SwitchPage(int page) {
  // The page changes a quarter of a second after the click, while ShowPage marks the tab at once.
  co_await engine::WaitForSeconds{0.25f};
  for (const engine::Ref<engine::GameObject>& panel : Panels_) {
    if (panel) panel->SetActive(false);
  }
  if (const engine::Ref<engine::GameObject>& shown = Panels_[static_cast<std::size_t>(page)]) shown->SetActive(true);
  // Set together with the visible page and before the refresh, since the title is built from it.
  shownPage_ = page;
  RefreshLabels();
}

// Makes the given tab unclickable and the others clickable, which marks the open page and prevents
// opening it twice. A null tab leaves the found buttons clickable, and onTabChange_ is then raised
// with null.
void bl_AllOptionsPro::ChangeSelectionButton(engine::Button* tab) {
  for (const engine::Ref<engine::Button>& button : PanelButtons_) {
    if (button) button->set_interactable(true);
  }
  if (tab) tab->set_interactable(false);
  onTabChange_.Invoke(tab);
}

void bl_AllOptionsPro::ShowPage(int page) {
  ChangeWindow(page);
  // The array is indexed without a check here, unlike in ChangeWindow, so callers must pass a
  // valid page; the click handlers below use 0 to 3 in the order of kPages.
  ChangeSelectionButton(PanelButtons_[static_cast<std::size_t>(page)].get());
}

void bl_AllOptionsPro::ShowGraphicsPage() { ShowPage(0); }
void bl_AllOptionsPro::ShowSoundPage() { ShowPage(1); }
void bl_AllOptionsPro::ShowLanguagePage() { ShowPage(2); }
void bl_AllOptionsPro::ShowControlsPage() { ShowPage(3); }

void bl_AllOptionsPro::ShowMenu() {
  // Shown and hidden in turn; the panel starts hidden, so the first call shows it.
  SettingsPanel_->SetActive(!Show_);
  Show_ = !Show_;
  // Sent after Show_ has been flipped, so listeners receive the new state: true when the panel has
  // just been shown.
  onShowChange_.Invoke(Show_);
}

}  // namespace settings
