/*
 * Lets the player type a new name and announces it once it passes the name rule. A click on change
 * name opens the panel with the confirmation over it: yes uncovers the input, no closes
 * everything. The tutorial opens the input directly and gives it the focus. Showing and hiding
 * also enter and remove the panel in the main menu's list of active screens, so later code should
 * use Show and Hide as a pair.
 */
#include "src/social/ui/NameEnteringPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/NameEntryEvents.h"
#include "src/social/NameRule.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace social {

void NameEnteringPanel::BindWidgets(engine::WidgetTable& t) {
  using P = NameEnteringPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("window/inputField", &P::inputField_);
  t.Widget("window/warning", &P::warningText_);
  t.Click("window/confirmButton", &P::Confirm);
  t.Widget("confirmPanel", &P::confirmPanelCnavasGroup_);
  t.Click("confirmPanel/frame/yesButton", &P::Yes);
  t.Click("confirmPanel/frame/noButton", &P::No);
}

void NameEnteringPanel::Awake() {
  // The group is hidden directly instead of through Hide, since the panel has not yet been added
  // to the active screens.
  canvasGroup_->SetShown(false);
  ShowConfirm(false);
  warningText_->gameObject().SetActive(false);
  subs_.Add<social::OnClickChangePlayerName>(this, &NameEnteringPanel::OnChangeNameClick);
  subs_.Add<OnMainMenuTutorialStartEvent>(this, &NameEnteringPanel::OnTutorialStart);
}

void NameEnteringPanel::Show() {
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void NameEnteringPanel::Hide() {
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

bool NameEnteringPanel::isShown() const { return canvasGroup_->shown(); }

bool NameEnteringPanel::isConfirmShown() const { return confirmPanelCnavasGroup_->shown(); }

void NameEnteringPanel::ShowConfirm(bool shown) { confirmPanelCnavasGroup_->SetShown(shown); }

void NameEnteringPanel::OnChangeNameClick() {
  Show();
  ShowConfirm(true);
}

// No menu screen is restored over the tutorial in this build, so the name step always shows.
void NameEnteringPanel::OnTutorialStart() {
  Show();
  inputField_->ActivateInputField();
}

// Removes only the confirmation; the panel opened beneath it by OnChangeNameClick stays up for
// typing.
void NameEnteringPanel::Yes() { ShowConfirm(false); }

void NameEnteringPanel::No() {
  ShowConfirm(false);
  Hide();
}

void NameEnteringPanel::Confirm() {
  const std::string name = inputField_->text();
  // An empty input is ignored without a warning, and the panel stays open.
  if (name.empty()) return;
  // The login's rule: no name carries the messaging separators or markup to other players.
  if (const std::string warning = NameRule::Warning(name); !warning.empty()) {
    warningText_->SetTerm(warning);
    warningText_->gameObject().SetActive(true);
    // A refused name leaves the panel open with the typed text, and neither the preference nor the
    // event is touched.
    return;
  }
  warningText_->gameObject().SetActive(false);
  if (backend::TutorialManager::IsPassed()) {
    backend::NetworkPrefs::SetInt("NicknameChanged", 1);
  } else {
    backend::NetworkPrefs::GetInt("NicknameChangedTutorial", 1);
  }
  // Subscribers get the name while the panel is still shown; it closes only after Publish returns.
  core::GlobalEventManager::Get().GetEvent<ConfirmNameEvent>().Publish(name);
  Hide();
}

}  // namespace social
