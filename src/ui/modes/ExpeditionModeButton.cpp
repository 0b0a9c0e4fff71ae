#include "src/ui/modes/ExpeditionModeButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/ExpeditionController.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/modes/ExpeditionsModeInfo.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/modes/LockDescription.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {

void ExpeditionModeButton::BindWidgets(engine::WidgetTable& t) {
  t.Click("Button", &ExpeditionModeButton::OnButtonClick);
  t.Click("Info", &ExpeditionModeButton::OnInfoClick);
  t.Widget("LockPanel", &ExpeditionModeButton::lockPanel_);
  t.Widget("LockPanel/Description", &ExpeditionModeButton::lockDescription_);
  t.Widget("Alert", &ExpeditionModeButton::alert_);
}

void ExpeditionModeButton::Awake() {
  subs_.Add<OnGameModeButtonClickEvent>(this, &ExpeditionModeButton::OnGameModeButtonClick);
  subs_.Add<modes::OnGameModeCloseClick>(this, &ExpeditionModeButton::OnGameModeClose);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<ExpeditionModeButton>(this)] {
    if (self) self->SetLockDescriptionText();
  });
  alert_->SetActive(false);
  UpdateUI();
  SetLockDescriptionText();
}

void ExpeditionModeButton::Start() { RaiseAlert(); }

void ExpeditionModeButton::OnDestroy() { engine::Localization::LanguageChanged().Unsubscribe(languageListener_); }

bool ExpeditionModeButton::isLockShown() const { return lockPanel_->activeSelf(); }
bool ExpeditionModeButton::isAlertShown() const { return alert_->activeSelf(); }

void ExpeditionModeButton::RaiseAlert() {
  if (!modes::ExpeditionController::isUnlock() || backend::NetworkPrefs::HasKey(openedAlertKey)) return;
  if (GameModeButton* modesButton = GameModeButton::Get()) modesButton->ShowExpeditionAlert();
  alert_->SetActive(true);
  core::GlobalEventManager::Get().GetEvent<run::OnNewModeOpenEvent>().Publish(run::GameModeType::expedition);
}

void ExpeditionModeButton::OnButtonClick() {
  if (!modes::ExpeditionController::isUnlock() || social::GroupController::isInGroup()) return;
  core::GlobalEventManager::Get().GetEvent<OnExpeditionButtonClickEvent>().Publish();
  run::GameModeController::SaveLastMode();
}

void ExpeditionModeButton::OnGameModeButtonClick() {
  UpdateUI();
  SetLockDescriptionText();
  if (modes::ExpeditionController::isUnlock() && !backend::NetworkPrefs::HasKey(openedAlertKey)) {
    backend::NetworkPrefs::SetInt(openedAlertKey, 1);
  }
}

void ExpeditionModeButton::OnGameModeClose() { alert_->SetActive(false); }

void ExpeditionModeButton::OnInfoClick() {
  if (ExpeditionsModeInfo* info = engine::FindObjectOfType<ExpeditionsModeInfo>()) info->Open();
}

void ExpeditionModeButton::UpdateUI() {
  const bool inParty = social::GroupController::isInGroup();
  lockPanel_->SetActive(!modes::ExpeditionController::isUnlock() || inParty);
  if (modes::ExpeditionController::isUnlock() && inParty) {
    lockDescription_->set_text(engine::Localization::Translate("tkNotAvailableInGroupGame"));
  }
}

void ExpeditionModeButton::SetLockDescriptionText() {
  if (social::GroupController::isInGroup()) return;
  lockDescription_->set_text(LockDescription("tkOpenExpeditionModeDescription"));
}

}  // namespace ui
