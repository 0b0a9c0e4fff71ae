#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/ControlType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace backend {
class ChooseAccountPanel;
}

namespace progression {
class QuestsSettings;
}

namespace ui {

class ControlsSettings;
class SButton;

// The main menu's settings screen: music and sound switches, the frame-rate switch, language,
// controls and quest tracker choices, the platform account link, support and legal pages, account
// deletion and the version. Its static accessors keep the device choices other code reads too.
class SettingsWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The window that registered itself last; null where the scene has none.
  static SettingsWindow* Get();

  // The device-local "SFX", stored as 1 first when it is unset.
  static bool SFXStateOn();
  // Stores the switch and mutes or unmutes the sound effects.
  static void SetSFXState(bool on);
  // The device-local "Music" (off when unset).
  static bool MusicStateOn();
  // Stores the switch and mutes or unmutes the music.
  static void SetMusicState(bool on);
  // Sets the target frame rate and stores it under "FPSmax".
  static void SetFPS(int fps);
  static void SetControllerType(heroes::ControlType type);
  // The stored "ControlType" as it is kept (0 when unset), unknown values included.
  static int GetControlType();
  static void SetQuestsSetting(int setting);
  static int GetQuestsSetting();

  void Show();
  void Hide();
  bool isShown() const;
  void MusicOn();
  void MusicOff();
  void SFXOn();
  void SFXOff();
  void ChangeFPS();
  // Signs in to the platform and asks the server to tie its player id to this account.
  void LinkWithGooglePlay();
  // The server's answer to the link. Only a game success with an integer "data" is one: 1 offers
  // the choose-account panel, any other value stores the tie; anything else fails the link.
  void OnLinkReply(const engine::Json& result);
  void OnLinkError(int code, const engine::Json& reply);

  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowControls();
  void ShowQuestsSettings();
  void OpenOptions();
  void OnLanguageClick();
  void OpenSupport();
  void OpenPolicy();
  void OpenTermsOfService();
  void DeleteAccount();
  void UpdateLanguageName();
  void OnSignedIn(bool success);
  void OnAccountRelink(const bool& success);
  // The link button's look: linked (and no longer clickable) or unlinked and clickable.
  void ShowLinked(bool linked);
  void ShowSwitch(SButton* shown, SButton* hidden);

  engine::Ref<SButton> musicOnButton_;
  engine::Ref<SButton> musicOffButton_;
  engine::Ref<SButton> sfxOnButton_;
  engine::Ref<SButton> sfxOffButton_;
  engine::Ref<SButton> linkGooglePlayButton_;
  engine::Ref<engine::Text> fpsText_;
  engine::Ref<engine::Text> version_;
  engine::Ref<engine::Text> languageName_;
  engine::Ref<engine::Text> controlsButtonText_;
  engine::Ref<engine::Text> questsButtonText_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> fpsSettings_;
  engine::Ref<engine::GameObject> googlePlayConnectBg_;
  engine::Ref<engine::GameObject> googlePlayConnectedBg_;
  engine::Ref<ControlsSettings> controlsSettings_;
  engine::Ref<progression::QuestsSettings> questsSettings_;
  // The player id a link in flight ties.
  std::string platformId_;
  core::Subscriptions subs_;
};

}  // namespace ui
