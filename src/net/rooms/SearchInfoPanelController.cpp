/*
 * Writes the search panel's state line and timer; state terms are translated on each call, and
 * both texts are skipped while their references are unset.
 */
#include "src/net/rooms/SearchInfoPanelController.h"

#include <cmath>

#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"

namespace net {

void SearchInfoPanelController::SetPanelText(std::string text) {
  if (panelText_) panelText_->set_text(std::move(text));
}

void SearchInfoPanelController::SetGameSearchText() { SetPanelText(GetTranslate(gameSearchLocalizeKey_)); }
void SearchInfoPanelController::SetGameFoundText() { SetPanelText(GetTranslate(gameFoundLocalizeKey_)); }
void SearchInfoPanelController::SetGameStartText() { SetPanelText(GetTranslate(gameStartLocalizeKey_) + " "); }

// Both parts are floored so that formatting cannot round the seconds up to 60: 119.9 splits into 1
// and 59 and shows 1:59.
void SearchInfoPanelController::ShowTimer(float seconds) {
  const float minutes = std::floor(seconds / 60.0f);
  const float rest = std::floor(seconds - minutes * 60.0f);
  SetTimerText(engine::Format("{0:0}:{1:00}", minutes, rest));
}

void SearchInfoPanelController::SetTimerText(const std::string& text) {
  if (timerText_) timerText_->set_text(text);
}

std::string SearchInfoPanelController::GetTranslate(const std::string& term) {
  return engine::Localization::Translate(term);
}

}  // namespace net
