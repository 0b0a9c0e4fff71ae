/*
 * Holds the login at a name prompt until the account has a usable name. The login event either
 * finds a stored name and moves on, or shows the panel; applying a typed name checks it, stores it
 * and then moves on. Both paths end with the same event, but only a newly typed name sends
 * NameEnterEvent first.
 */
#include "src/social/ui/NameEnteringPanelController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/NameEntryEvents.h"
#include "src/social/NameRule.h"

namespace social {

void NameEnteringPanelController::BindWidgets(engine::WidgetTable& t) {
  using P = NameEnteringPanelController;
  t.Widget("", &P::canvasGroup_);
  t.Widget("window/nameField", &P::nameField_);
  t.Widget("window/warningText", &P::warningText_);
  t.Click("window/applyButton", &P::EnterTheText);
}

void NameEnteringPanelController::Awake() {
  canvasGroup_->SetShown(false);
  ShowWarning({});
  subs_.Add<core::LoginEvent>(this, &NameEnteringPanelController::OnLoginEvent);
}

bool NameEnteringPanelController::isShown() const { return canvasGroup_->shown(); }

std::string NameEnteringPanelController::warning() const { return warningTerm_; }

// The term is kept beside the widget so that warning() can report it. An empty term hides the text
// and is never passed to SetTerm.
void NameEnteringPanelController::ShowWarning(const std::string& term) {
  warningTerm_ = term;
  warningText_->gameObject().SetActive(!term.empty());
  if (!term.empty()) warningText_->SetTerm(term);
}

void NameEnteringPanelController::OnLoginEvent() {
  ShowWarning({});
  // The presence of the key is what counts, not its value. inputName_ is not filled on this path,
  // as it holds only a name typed here.
  if (backend::NetworkPrefs::HasKey("PlayerName")) {
    canvasGroup_->SetShown(false);
    core::GlobalEventManager::Get().GetEvent<core::LoginNameEnteredEvent>().Publish();
    return;
  }
  canvasGroup_->SetShown(true);
}

void NameEnteringPanelController::EnterTheText() {
  const std::string text = nameField_->text();
  // There is no separate test for empty text, so whether it is accepted rests entirely on
  // NameRule.
  if (const std::string warning = NameRule::Warning(text); !warning.empty()) {
    ShowWarning(warning);
    return;
  }
  ShowWarning({});
  inputName_ = text;
  // Stored before either event, so subscribers can already read the name, and a later login that
  // finds the key skips the prompt.
  backend::NetworkPrefs::SetString("PlayerName", text);
  core::NameEnterEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::NameEnterEvent>().Publish(&args);
  canvasGroup_->SetShown(false);
  core::GlobalEventManager::Get().GetEvent<core::LoginNameEnteredEvent>().Publish();
}

}  // namespace social
