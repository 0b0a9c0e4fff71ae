/*
 * Runs the lock and new-mode mark shared by the mode entries, leaving the mode's own answers to
 * virtual methods. Awake sets the first state, Start raises the mark if it is due, and panel
 * events keep both current. The stored key decides whether a mode still counts as new.
 */
#include "src/ui/modes/LockedModeButton.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {

void LockedModeButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("LockPanel", &LockedModeButton::lockPanel_);
  t.Widget("LockPanel/Description", &LockedModeButton::lockDescription_);
  t.Widget("Alert", &LockedModeButton::alert_);
}

void LockedModeButton::Awake() {
  subs_.Add<OnGameModeButtonClickEvent>(this, &LockedModeButton::OnGameModeButtonClick);
  subs_.Add<modes::OnGameModeCloseClick>(this, &LockedModeButton::OnGameModeClose);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<LockedModeButton>(this)] {
    // The reference is tested first, so a language change that finds the button gone does nothing.
    if (self) self->SetLockDescriptionText();
  });
  // The mark starts hidden; Start, which runs after Awake, may raise it.
  alert_->SetActive(false);
  UpdateUI();
  SetLockDescriptionText();
}

void LockedModeButton::OnDestroy() { engine::Localization::LanguageChanged().Unsubscribe(languageListener_); }

void LockedModeButton::Start() { RaiseNewModeAlert(); }

void LockedModeButton::OnModeUnlock() {
  UpdateUI();
  SetLockDescriptionText();
  RaiseNewModeAlert();
}

void LockedModeButton::RaiseNewModeAlert() {
  // Once the key is stored, neither Start nor a later unlock raises the mark again.
  if (!IsUnlock() || backend::NetworkPrefs::HasKey(OpenedAlertKey())) return;
  alert_->SetActive(true);
  AnnounceNewMode();
}

bool LockedModeButton::isLockShown() const { return lockPanel_->activeSelf(); }
bool LockedModeButton::isAlertShown() const { return alert_->activeSelf(); }

void LockedModeButton::OnGameModeButtonClick() {
  UpdateUI();
  SetLockDescriptionText();
  // Storing the key does not hide a mark already raised; that waits for OnGameModeClose.
  if (IsUnlock() && !backend::NetworkPrefs::HasKey(OpenedAlertKey())) backend::NetworkPrefs::SetInt(OpenedAlertKey(), 1);
}

void LockedModeButton::OnGameModeClose() { alert_->SetActive(false); }

}  // namespace ui
