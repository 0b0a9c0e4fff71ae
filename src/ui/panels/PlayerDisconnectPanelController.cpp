/*
 * Builds and shows a notice that a named player was disconnected or left, and hides it again on
 * the button. Showing it again replaces the text.
 */
#include "src/ui/panels/PlayerDisconnectPanelController.h"

#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void PlayerDisconnectPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PlayerDisconnectPanelController::canvasGroup_);
  t.Widget("Frame/text", &PlayerDisconnectPanelController::text_);
  t.Click("Frame/button", &PlayerDisconnectPanelController::Hide);
}

void PlayerDisconnectPanelController::Awake() {
  // Player names go into this label, so markup typed into a name must appear as plain characters
  // and not as formatting.
  text_->set_richText(false);
  canvasGroup_->SetShown(false);
}

void PlayerDisconnectPanelController::Show(const std::string& playerName, bool disconnected) {
  using engine::Localization;
  // The sentence is joined from first part, name and second part with single spaces; only the last
  // part depends on the reason.
  text_->set_text(Localization::Translate("tkDisconnectPartFirst") + " " + playerName + " " +
                  Localization::Translate(disconnected ? "tkDisconnectPartSecond" : "tkLeavePartSecond"));
  canvasGroup_->SetShown(true);
}

void PlayerDisconnectPanelController::Hide() { canvasGroup_->SetShown(false); }

bool PlayerDisconnectPanelController::isShown() const { return canvasGroup_->shown(); }

}  // namespace ui
