/*
 * Fills the profile texts from the stored account data and keeps them current through global
 * events. Awake subscribes first and then catches up if the data is already loaded. OnPrefsReady
 * writes the whole panel, while level, language and name events touch only the parts they concern.
 */
#include "src/social/ui/PlayerPanel.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/social/NameEntryEvents.h"
#include "src/social/PlayerName.h"
#include "src/ui/LanguageEvents.h"

namespace social {

void PlayerPanel::BindWidgets(engine::WidgetTable& t) {
  using P = PlayerPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("nickname", &P::nickname_);
  t.Widget("id", &P::id_);
  t.Widget("lvl", &P::lvl_);
  t.Widget("changeNameButton", &P::changeNameButton_);
  t.Click("changeNameButton", &P::OnChangeNameClick);
}

void PlayerPanel::Awake() {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &PlayerPanel::OnPrefsReady);
  subs_.Add<backend::OnAccountLevelUpdateEvent>(this, &PlayerPanel::UpdateLevel);
  subs_.Add<ConfirmNameEvent>(this, &PlayerPanel::OnConfirmName);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &PlayerPanel::UpdateLevel);
  // The menu is built after the store loaded.
  if (backend::NetworkPrefs::IsReady()) OnPrefsReady();
}

void PlayerPanel::Show() { canvasGroup_->SetShown(true); }

void PlayerPanel::Hide() { canvasGroup_->SetShown(false); }

void PlayerPanel::OnPrefsReady() {
  // The button is turned off first, so a repeated call with a real name also hides it.
  changeNameButton_->SetActive(false);
  const std::string name = PlayerName::GetName();
  if (name.empty() || name == "Guest") {
    changeNameButton_->SetActive(true);
    nickname_->set_text("Guest");
  } else {
    nickname_->set_text(name);
  }
  id_->set_text("#" + backend::NetworkPrefs::accountID());
  UpdateLevel();
}

void PlayerPanel::UpdateLevel() {
  // Levels count from 0 in the account and from 1 on screen, so level 0 shows as 1. A language
  // change runs this too, because the translated word is part of the text.
  lvl_->set_text(engine::Localization::Translate("tkLvl") + " " + std::to_string(backend::AccountLevel::GetCurLevel() + 1));
}

void PlayerPanel::OnConfirmName(const std::string& name) {
  nickname_->set_text(name);
  changeNameButton_->SetActive(false);
}

void PlayerPanel::OnChangeNameClick() {
  // The click only publishes a request, and only while the stored value is 0; the nickname changes
  // when ConfirmNameEvent arrives.
  if (backend::NetworkPrefs::GetInt("NicknameChanged") == 0) {
    core::GlobalEventManager::Get().GetEvent<OnClickChangePlayerName>().Publish();
  }
}

}  // namespace social
