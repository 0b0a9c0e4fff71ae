/*
 * Runs the settings window: clicks on its rows change values kept in DeviceSettings and apply them
 * to audio or frame rate. Awake restores sound and music through the same handlers as the clicks,
 * so buttons, audio and storage agree from the start. The platform link is a chain of callbacks,
 * from LinkWithGooglePlay through OnSignedIn to OnLinkReply or OnLinkError, with platformId_
 * carrying the id along and ShowLinked drawing the outcome. Other windows and pages are opened
 * through their own objects, the address opener or global events.
 */
#include "src/ui/SettingsWindow.h"

#include <cstdint>
#include <string>

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "services/AddressOpener.h"
#include "services/PlatformSignIn.h"
#include "src/backend/account/AccountLinkEvents.h"
#include "src/backend/account/ChooseAccountPanel.h"
#include "src/backend/account/LinkPlatformController.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/services/AmazonController.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/quests/QuestsSettings.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/SupportLinks.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/panels/ControlsSettings.h"
#include "src/ui/widgets/SButton.h"

namespace ui {

namespace {

// Keys of values stored on the device; renaming one would lose what players have saved under it.
constexpr const char* kSettingsKeySFX = "SFX";
constexpr const char* kSettingsKeyMusic = "Music";
constexpr const char* kSettingsKeyFPSmax = "FPSmax";
constexpr const char* kSettingsKeyControlType = "ControlType";
constexpr const char* kSettingsKeyQuestsSetting = "QuestsSetting";

void MuteCategory(const char* category, bool muted) { engine::AudioManager::Get().SetCategoryMuted(category, muted); }

// An address's query part carries only unreserved characters as they are; the rest is escaped,
// so an id can never add a field to the link.
std::string EscapeAddressQuery(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // Unsigned, since a negative char would make c >> 4 a negative index into kHex.
  for (const unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~' || c == ':';
    if (plain) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      // The high four bits, then the low four: a space, 32, gives 2 and 0 and so "%20". A two-byte
      // UTF-8 letter becomes two such groups.
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    }
  }
  return escaped;
}

}  // namespace

void SettingsWindow::BindWidgets(engine::WidgetTable& t) {
  using W = SettingsWindow;
  const std::string rows = "Frame/Rows/";
  t.Widget("", &W::canvasGroup_);
  t.Click("Frame/closeButton", &W::Hide);
  t.Widget("Frame/version", &W::version_);
  // The switch buttons are bound twice: as widgets, so that ShowSwitch can swap them, and as
  // clicks that run the handler.
  t.Widget(rows + "music/musicOnButton", &W::musicOnButton_);
  t.Click(rows + "music/musicOnButton", &W::MusicOn);
  t.Widget(rows + "music/musicOffButton", &W::musicOffButton_);
  t.Click(rows + "music/musicOffButton", &W::MusicOff);
  t.Widget(rows + "sound/sfxOnButton", &W::sfxOnButton_);
  t.Click(rows + "sound/sfxOnButton", &W::SFXOn);
  t.Widget(rows + "sound/sfxOffButton", &W::sfxOffButton_);
  t.Click(rows + "sound/sfxOffButton", &W::SFXOff);
  t.Widget(rows + "fpsSettings", &W::fpsSettings_);
  t.Click(rows + "fpsSettings/fpsButton", &W::ChangeFPS);
  t.Widget(rows + "fpsSettings/fpsButton/fpsText", &W::fpsText_);
  t.Click(rows + "language/languageButton", &W::OnLanguageClick);
  t.Widget(rows + "language/languageButton/languageName", &W::languageName_);
  t.Click(rows + "controls/controlsButton", &W::ShowControls);
  t.Widget(rows + "controls/controlsButton/Label", &W::controlsButtonText_);
  t.Click(rows + "quests/questsButton", &W::ShowQuestsSettings);
  t.Widget(rows + "quests/questsButton/Label", &W::questsButtonText_);
  t.Widget(rows + "linkGooglePanel/linkGooglePlayButton", &W::linkGooglePlayButton_);
  t.Click(rows + "linkGooglePanel/linkGooglePlayButton", &W::LinkWithGooglePlay);
  t.Widget(rows + "linkGooglePanel/linkGooglePlayButton/googlePlayConnectBg", &W::googlePlayConnectBg_);
  t.Widget(rows + "linkGooglePanel/linkGooglePlayButton/googlePlayConnectedBg", &W::googlePlayConnectedBg_);
  t.Click(rows + "optionsButton", &W::OpenOptions);
  t.Click(rows + "helpAndSupportButton", &W::OpenSupport);
  t.Click(rows + "policyButton", &W::OpenPolicy);
  t.Click(rows + "termsOfServiceButton", &W::OpenTermsOfService);
  t.Click(rows + "deleteAccountButton", &W::DeleteAccount);
  t.Widget("ControlsSettings", &W::controlsSettings_);
  t.Widget("QuestsSettings", &W::questsSettings_);
}

SettingsWindow* SettingsWindow::Get() { return engine::Singleton<SettingsWindow>::Remembered().get(); }

bool SettingsWindow::SFXStateOn() {
  // The first read stores 1, so effects start switched on and the key exists afterwards.
  if (!engine::DeviceSettings::HasKey(kSettingsKeySFX)) engine::DeviceSettings::SetInt(kSettingsKeySFX, 1);
  return engine::DeviceSettings::GetInt(kSettingsKeySFX) != 0;
}

void SettingsWindow::SetSFXState(bool on) {
  engine::DeviceSettings::SetInt(kSettingsKeySFX, on ? 1 : 0);
  MuteCategory("sounds", !on);
}

// A missing key reads as off and is not written here; Awake then stores the 0 through MusicOff.
bool SettingsWindow::MusicStateOn() { return engine::DeviceSettings::GetInt(kSettingsKeyMusic, 0) != 0; }

void SettingsWindow::SetMusicState(bool on) {
  engine::DeviceSettings::SetInt(kSettingsKeyMusic, on ? 1 : 0);
  MuteCategory("music", !on);
}

// Applies and stores the rate, unlike Awake, which only applies it, so a player who never chose a
// rate keeps following the quality default.
void SettingsWindow::SetFPS(int fps) {
  engine::Application::set_targetFrameRate(fps);
  engine::DeviceSettings::SetInt(kSettingsKeyFPSmax, fps);
}

void SettingsWindow::SetControllerType(heroes::ControlType type) {
  // Stored as the enum's number, so renumbering its values would change what saved settings mean.
  engine::DeviceSettings::SetInt(kSettingsKeyControlType, static_cast<int>(type));
}

int SettingsWindow::GetControlType() { return engine::DeviceSettings::GetInt(kSettingsKeyControlType, 0); }

void SettingsWindow::SetQuestsSetting(int setting) { engine::DeviceSettings::SetInt(kSettingsKeyQuestsSetting, setting); }

int SettingsWindow::GetQuestsSetting() { return engine::DeviceSettings::GetInt(kSettingsKeyQuestsSetting, 0); }

void SettingsWindow::Awake() {
  engine::Singleton<SettingsWindow>::Remembered() = this;
  // Hidden directly rather than through Hide, as this window has not been added to the active
  // screens yet.
  canvasGroup_->SetShown(false);
  version_->set_text("v." + backend::GameVersion::Get());
  if (SFXStateOn()) {
    SFXOn();
  } else {
    SFXOff();
  }
  if (MusicStateOn()) {
    MusicOn();
  } else {
    MusicOff();
  }
  const settings::GameQualitySettings& quality = settings::GameQualityController::settings();
  if (quality.isChangingFPSOn) {
    // A stored rate wins over the quality default. When changing the rate is off, the row is
    // hidden and the rate is left as it is.
    engine::Application::set_targetFrameRate(engine::DeviceSettings::GetInt(kSettingsKeyFPSmax, quality.defaultFPS));
    fpsText_->set_text(std::to_string(engine::Application::targetFrameRate()));
  } else {
    fpsSettings_->SetActive(false);
  }
  UpdateLanguageName();
  ShowLinked(backend::LinkPlatformController::IsLinked());
  if (ControlsSettings* controls = controlsSettings_.get()) controls->SetButtonText(controlsButtonText_.get());
  if (progression::QuestsSettings* quests = questsSettings_.get()) quests->SetButtonText(questsButtonText_.get());
  subs_.Add<OnLanguageChangeEvent>(this, &SettingsWindow::UpdateLanguageName);
  subs_.Add<backend::OnAccountRelinkEvent>(this, &SettingsWindow::OnAccountRelink);
}

void SettingsWindow::OnDestroy() {
  // A newer window may have taken the slot before this one is destroyed, and its entry must stay.
  if (engine::Singleton<SettingsWindow>::Remembered().get() == this) engine::Singleton<SettingsWindow>::Remembered() = {};
}

void SettingsWindow::Show() {
  canvasGroup_->SetShown(true);
  // Show and Hide must name the same canvas group, or the manager would go on listing a window
  // that is no longer visible.
  MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void SettingsWindow::Hide() {
  canvasGroup_->SetShown(false);
  MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

// The group is tested first, so a window whose widget is not bound counts as hidden.
bool SettingsWindow::isShown() const { return canvasGroup_ && canvasGroup_->shown(); }

// Either button may be null. The one shown is for the opposite action: with music on, the off
// button is visible.
void SettingsWindow::ShowSwitch(SButton* shown, SButton* hidden) {
  if (shown) shown->gameObject().SetActive(true);
  if (hidden) hidden->gameObject().SetActive(false);
}

void SettingsWindow::MusicOn() {
  ShowSwitch(musicOffButton_.get(), musicOnButton_.get());
  SetMusicState(true);
}

void SettingsWindow::MusicOff() {
  ShowSwitch(musicOnButton_.get(), musicOffButton_.get());
  SetMusicState(false);
}

void SettingsWindow::SFXOn() {
  ShowSwitch(sfxOffButton_.get(), sfxOnButton_.get());
  SetSFXState(true);
}

void SettingsWindow::SFXOff() {
  ShowSwitch(sfxOnButton_.get(), sfxOffButton_.get());
  SetSFXState(false);
}

void SettingsWindow::ChangeFPS() {
  // Toggles on the running rate, not the stored one: 30 gives 60, and anything else, such as 60 or
  // 45, gives 30.
  SetFPS(engine::Application::targetFrameRate() == 30 ? 60 : 30);
  fpsText_->set_text(std::to_string(engine::Application::targetFrameRate()));
}

void SettingsWindow::OnLanguageClick() {
  // The click changes nothing here; the row's name follows later, when OnLanguageChangeEvent runs
  // UpdateLanguageName.
  core::GlobalEventManager::Get().GetEvent<OnLanguageButtonClickEvent>().Publish();
}

void SettingsWindow::ShowControls() {
  if (ControlsSettings* controls = controlsSettings_.get()) controls->Show();
}

void SettingsWindow::ShowQuestsSettings() {
  if (progression::QuestsSettings* quests = questsSettings_.get()) quests->Show();
}

void SettingsWindow::OpenOptions() {
  if (settings::bl_AllOptionsPro* options = engine::Singleton<settings::bl_AllOptionsPro>::Get()) options->ShowMenu();
}

void SettingsWindow::OpenSupport() {
  std::string subject = "From_Player_with_id:_" + backend::NetworkPrefs::accountID();
  if (backend::AmazonController::IsActive()) subject += "_amazon";
  // The subject alone is escaped, as the link's own separators must stay literal. With id 7 it is
  // "From_Player_with_id:_7", which passes unchanged because the colon and underscore count as
  // plain; an "&" in an id would become "%26".
  services::AddressOpener::Get().Open("mailto:" + SupportLinks::Get().supportMail + "?subject=" + EscapeAddressQuery(subject) +
                                      "&body=");
}

void SettingsWindow::OpenPolicy() { services::AddressOpener::Get().Open(SupportLinks::Get().privacyPolicyPage); }

void SettingsWindow::OpenTermsOfService() {
  services::AddressOpener::Get().Open(SupportLinks::Get().termsOfServicePage);
}

void SettingsWindow::DeleteAccount() {
  core::GlobalEventManager::Get().GetEvent<backend::OnDeleteAccountButtonClickEvent>().Publish();
}

void SettingsWindow::UpdateLanguageName() {
  const std::string& language = engine::Localization::CurrentLanguage();
  languageName_->set_text("");
  // Russian has a literal of its own, given as UTF-8 bytes so that it does not depend on the
  // source file's encoding; other languages show the name the localization reports.
  languageName_->set_text(language == "Russian" ? "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9" : language);
}

// Sets all three parts from one flag, so the two backgrounds exclude each other and the button
// takes clicks only while unlinked.
void SettingsWindow::ShowLinked(bool linked) {
  googlePlayConnectBg_->SetActive(!linked);
  googlePlayConnectedBg_->SetActive(linked);
  linkGooglePlayButton_->SetInteractable(!linked);
}

void SettingsWindow::LinkWithGooglePlay() {
  if (backend::LinkPlatformController::IsLinked()) return;
  // Not clickable while the sign-in and the link are under way.
  linkGooglePlayButton_->SetInteractable(false);
  // The answer can come after the window is gone, so the callback holds a Ref and tests it instead
  // of capturing a bare pointer.
  services::PlatformSignIn::Get().Authenticate([self = engine::Ref<SettingsWindow>(this)](bool success) {
    if (SettingsWindow* window = self.get()) window->OnSignedIn(success);
  });
}

void SettingsWindow::OnSignedIn(bool success) {
  if (!success) {
    engine::Log::Info("Social.localUser.Authenticate: false");
    // Turns the button back on, so that the player can try again.
    ShowLinked(false);
    return;
  }
  // Kept in a member because OnLinkReply needs it once the server has answered.
  platformId_ = services::PlatformSignIn::Get().userId();
  engine::Log::Info("Google play ID: " + platformId_);
  backend::LoginController* login = engine::Singleton<backend::LoginController>::Get();
  if (!login || !backend::LoginController::client()) {
    // Takes the same path as a server error, with a reply built in the shape OnLinkError reads: an
    // "error" object holding a "message".
    OnLinkError(0, engine::Json{{"error", {{"message", "no login"}}}});
    return;
  }
  engine::Ref<SettingsWindow> self(this);
  login->LinkGooglePlayID(
      platformId_,
      [self](const engine::Json& result) {
        if (SettingsWindow* window = self.get()) window->OnLinkReply(result);
      },
      [self](int code, const engine::Json& reply) {
        if (SettingsWindow* window = self.get()) window->OnLinkError(code, reply);
      });
}

void SettingsWindow::OnLinkReply(const engine::Json& result) {
  // A missing field, or a reply that is no object, gives null. Null does not equal 0, so a reply
  // without a code counts as a failure, as does one whose data is the string "1".
  const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
  const engine::Json data = result.is_object() ? result.value("data", engine::Json()) : engine::Json();
  if (code != 0 || !data.is_number_integer()) {
    engine::Log::Error("Platform link: the reply carries no game success with an integer \"data\": " + result.dump());
    OnLinkError(0, result);
    return;
  }
  engine::Log::Info("Platform link succsess");
  const std::int64_t value = data.get<std::int64_t>();
  engine::Log::Info("val: " + std::to_string(value));
  // Code 0 with data 1 leads to the choice of account; code 0 with data 0, or any other integer,
  // goes on to store the id and show the link.
  if (value == 1) {
    // Another game account owns the platform account: the player chooses; the button waits
    // unlinked until a relink succeeds.
    ShowLinked(false);
    if (auto* panel = engine::FindObjectOfType<backend::ChooseAccountPanel>(true)) {
      // The id goes in before the panel opens, so it is there when the player chooses.
      panel->SetID(platformId_);
      panel->Open();
    } else {
      engine::Log::Error("Platform link: no choose-account panel in this scene");
    }
    return;
  }
  // Written only after the server's success; OnLinkError deletes the same key.
  engine::DeviceSettings::SetString(backend::LinkPlatformController::googlePlayIDKey, platformId_);
  ShowLinked(true);
}

void SettingsWindow::OnLinkError(int code, const engine::Json& reply) {
  // Each level is looked into only if it is an object, so an error sent as plain text still
  // reaches the log, with a null message beside it.
  const engine::Json error = reply.is_object() ? reply.value("error", engine::Json()) : engine::Json();
  const engine::Json message = error.is_object() ? error.value("message", engine::Json()) : engine::Json();
  engine::Log::Info("Platform link error");
  engine::Log::Info("Error: " + std::to_string(code) + " Message: " + error.dump() + " " + message.dump());
  // A failed attempt also drops an id stored earlier, so that storage agrees with the unlinked
  // button.
  engine::DeviceSettings::DeleteKey(backend::LinkPlatformController::googlePlayIDKey);
  ShowLinked(false);
}

void SettingsWindow::OnAccountRelink(const bool& success) {
  // A failed relink leaves the row as it stands; a successful one reads the link state anew
  // instead of assuming it.
  if (success) ShowLinked(backend::LinkPlatformController::IsLinked());
}

}  // namespace ui
