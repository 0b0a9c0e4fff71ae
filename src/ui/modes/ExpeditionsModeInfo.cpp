/*
 * Fills the progress sentence each time the panel opens, so it shows the numbers of that moment.
 * It does not follow changes while open; closing only hides the content.
 */
#include "src/ui/modes/ExpeditionsModeInfo.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/expedition/ExpeditionController.h"

namespace ui {

void ExpeditionsModeInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ExpeditionsModeInfo::content_);
  t.Widget("content/progress", &ExpeditionsModeInfo::progress_);
  t.Click("content/closeButton", &ExpeditionsModeInfo::OnCloseClick);
}

void ExpeditionsModeInfo::Awake() { content_->SetActive(false); }

bool ExpeditionsModeInfo::isShown() const { return content_->activeSelf(); }

void ExpeditionsModeInfo::Open() {
  std::string text = engine::Localization::Translate("tkExpeditionsProgress");
  // The controller's numbers count from zero and the player's from one: expedition 2 and dungeon 0
  // read as 3 and 1. The marks in the translated sentence must be exactly these, or the numbers do
  // not appear.
  engine::Localization::ReplaceAll(text, "[X]", std::to_string(modes::ExpeditionController::GetExpeditionNumber() + 1));
  engine::Localization::ReplaceAll(text, "[Y]", std::to_string(modes::ExpeditionController::GetDungeonNumber() + 1));
  progress_->set_text(std::move(text));
  content_->SetActive(true);
}

void ExpeditionsModeInfo::OnCloseClick() { content_->SetActive(false); }

}  // namespace ui
