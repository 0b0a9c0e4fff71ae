#include "src/ui/modes/HardModeButton.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/run/HardModeController.h"
#include "src/ui/modes/HardModeInfo.h"
#include "src/ui/modes/LockDescription.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {

void HardModeButton::BindWidgets(engine::WidgetTable& t) {
  t.Click("Button", &HardModeButton::OnButtonClick);
  t.Click("Info", &HardModeButton::OnInfoClick);
  t.Widget("LockPanel", &HardModeButton::lockPanel_);
  t.Widget("LockPanel/Description", &HardModeButton::lockDescription_);
  t.Widget("Alert", &HardModeButton::alert_);
}

void HardModeButton::Awake() {
  subs_.Add<OnGameModeButtonClickEvent>(this, &HardModeButton::OnGameModeButtonClick);
  subs_.Add<modes::OnGameModeCloseClick>(this, &HardModeButton::OnGameModeClose);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<HardModeButton>(this)] {
    if (self) self->SetLockDescriptionText();
  });
  alert_->SetActive(false);
  UpdateUI();
  SetLockDescriptionText();
}

void HardModeButton::OnDestroy() { engine::Localization::LanguageChanged().Unsubscribe(languageListener_); }

bool HardModeButton::isLockShown() const { return lockPanel_->activeSelf(); }
bool HardModeButton::isAlertShown() const { return alert_->activeSelf(); }

void HardModeButton::OnButtonClick() {
  if (!run::HardModeController::IsUnlock()) return;
  core::WorldsData::SetNewHardmodeMap(0);
  run::GameModeController::SetHardMode();
  core::GlobalEventManager::Get().GetEvent<OnHardModeButtonClickEvent>().Publish();
}

void HardModeButton::OnGameModeButtonClick() {
  UpdateUI();
  SetLockDescriptionText();
  if (run::HardModeController::IsUnlock() && !backend::NetworkPrefs::HasKey(openedAlertKey)) {
    backend::NetworkPrefs::SetInt(openedAlertKey, 1);
  }
}

void HardModeButton::OnGameModeClose() { alert_->SetActive(false); }

void HardModeButton::UpdateUI() { lockPanel_->SetActive(!run::HardModeController::IsUnlock()); }

void HardModeButton::SetLockDescriptionText() { lockDescription_->set_text(LockDescription("tkOpenHardModeDescription")); }

void HardModeButton::OnInfoClick() {
  if (HardModeInfo* info = engine::FindObjectOfType<HardModeInfo>()) info->Open();
}

}  // namespace ui
