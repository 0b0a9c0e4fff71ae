/*
 * Turns a failed invitation into a popup. OnInviteFail picks the sentence by the reason in the
 * event and opens the window, which then stays up until either of its buttons calls Hide.
 */
#include "src/ui/menu/VersionMismatchPanel.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/social/GroupEvents.h"
#include "src/social/PlayerTerm.h"

namespace ui {

void VersionMismatchPanel::BindWidgets(engine::WidgetTable& t) {
  using P = VersionMismatchPanel;
  t.Widget("window", &P::window_);
  t.Widget("window/description", &P::description_);
  t.Click("window/closeButton", &P::Hide);
  t.Click("window/okButton", &P::Hide);
}

// The window starts closed, whatever state its layout gives it, and the subscription lasts until
// OnDestroy.
void VersionMismatchPanel::Awake() {
  subs_.Add<social::OnPlayerInviteFailEvent>(this, &VersionMismatchPanel::OnInviteFail);
  window_->SetActive(false);
}

void VersionMismatchPanel::OnDestroy() { subs_.Clear(); }

void VersionMismatchPanel::Hide() { window_->SetActive(false); }

bool VersionMismatchPanel::isShown() const { return window_->activeSelf(); }

void VersionMismatchPanel::OnInviteFail(const std::pair<std::string, std::string>& fail) {
  const auto& [reason, player] = fail;
  if (reason == "ownLowVersion") {
    description_->set_text(engine::Localization::Translate("tkYouHaveOlderVersion"));
  } else if (reason == "playerLowVersion") {
    description_->set_text(social::PlayerTerm::Translate("tkPlayerHasOlderVersion", player, "#FDE006FF"));
  } else {
    // Any other reason leaves the window and its text as they were, so a sentence already on
    // screen stays.
    return;
  }
  window_->SetActive(true);
}

}  // namespace ui
