/*
 * Drives the deletion dialog from the opening event to the server's answer. The event resets the
 * windows and shows the panel, the first button swaps description for confirmation, and Confirm
 * sends the request once the typed word matches. Visibility of the whole panel goes through its
 * CanvasGroup, while the windows inside are switched as objects. Only a reply with code 0 clears
 * local data; the other outcomes are logged and leave it alone.
 */
#include "src/backend/account/DeleteAccountPanel.h"

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLinkEvents.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"

namespace backend {

namespace {

// The three values change together: alpha 0 alone would leave an unseen panel that still catches
// clicks.
void SetDeletePanelShown(engine::CanvasGroup& group, bool shown) {
  group.set_alpha(shown ? 1.0f : 0.0f);
  group.set_blocksRaycasts(shown);
  group.set_interactable(shown);
}

}  // namespace

// Both close buttons lead to Hide, so leaving at either step closes the whole panel.
void DeleteAccountPanel::BindWidgets(engine::WidgetTable& t) {
  using P = DeleteAccountPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("descriptionWindow", &P::descriptionWindow_);
  t.Widget("descriptionWindow/deleteAccountButton", &P::deleteAccountButton_);
  t.Click("descriptionWindow/deleteAccountButton", &P::ShowConfirmation);
  t.Widget("descriptionWindow/closeButtonInDescription", &P::closeButtonInDescription_);
  t.Click("descriptionWindow/closeButtonInDescription", &P::Hide);
  t.Widget("confirmationWindow", &P::confirmationWindow_);
  t.Widget("confirmationWindow/inputField", &P::inputField_);
  t.Widget("confirmationWindow/confirmButton", &P::confirmButton_);
  t.Click("confirmationWindow/confirmButton", &P::Confirm);
  t.Widget("confirmationWindow/closeButtonInConfirmation", &P::closeButtonInConfirmation_);
  t.Click("confirmationWindow/closeButtonInConfirmation", &P::Hide);
  t.Widget("waitingPanel", &P::waitingPanel_);
}

void DeleteAccountPanel::Awake() {
  // Hiding through the CanvasGroup leaves the object active; the subscription below is what brings
  // the panel back.
  Hide();
  subs_.Add<OnDeleteAccountButtonClickEvent>(this, &DeleteAccountPanel::OnDeleteAccountButtonClick);
}

void DeleteAccountPanel::OnDeleteAccountButtonClick() {
  // Set on every opening, so a panel closed at the confirmation step starts again with the
  // description.
  waitingPanel_->SetActive(false);
  descriptionWindow_->SetActive(true);
  confirmationWindow_->SetActive(false);
  Show();
}

void DeleteAccountPanel::Show() { SetDeletePanelShown(*canvasGroup_, true); }

void DeleteAccountPanel::Hide() { SetDeletePanelShown(*canvasGroup_, false); }

void DeleteAccountPanel::ShowConfirmation() {
  descriptionWindow_->SetActive(false);
  confirmationWindow_->SetActive(true);
}

void DeleteAccountPanel::Confirm() {
  // The match is exact: "Delete" or "delete " does nothing, and no message is shown.
  if (inputField_->text() != confirmText) return;
  ClientNetworking* client = LoginController::client();
  if (!client) {
    engine::Log::Error("DeleteAccountError: not logged in");
    return;
  }
  // The reply may come after the panel is destroyed, so the callbacks hold a Ref and test it
  // instead of capturing this.
  engine::Ref<DeleteAccountPanel> self(this);
  client->sendRequest(
      "deleteAccount", {LoginController::session()},
      [self](const engine::Json& result) {
        if (DeleteAccountPanel* panel = self.get()) panel->OnDeleteReply(result);
      },
      [self](int, const engine::Json&) {
        if (DeleteAccountPanel* panel = self.get()) panel->OnDeleteError();
      });
}

// Handles a reply that arrived, which may still be a refusal; a request that failed goes to
// OnDeleteError.
void DeleteAccountPanel::OnDeleteReply(const engine::Json& result) {
  waitingPanel_->SetActive(false);
  // A reply without a code, or one that is no object, gives null. That is not equal to 0, so
  // nothing is wiped on an unclear answer.
  const engine::Json code = result.is_object() ? result.value("code", engine::Json()) : engine::Json();
  if (code == 0) {
    engine::Log::Info("DeleteAccountSuccess");
    // The deleted account's unconfirmed writes must not reach the account this device gets next.
    NetworkPrefs::ReloadPrefs();
    engine::DeviceSettings::DeleteAll();
    // Saved before quitting, so that the wipe is on the device when the process ends.
    engine::DeviceSettings::Save();
    engine::Application::Quit();
    return;
  }
  engine::Log::Error("DeleteAccountError code: " + code.dump());
}

// Local settings and the session are left untouched, and the panel stays open, so the player can
// press confirm again.
void DeleteAccountPanel::OnDeleteError() {
  waitingPanel_->SetActive(false);
  engine::Log::Error("DeleteAccountError");
}

}  // namespace backend
