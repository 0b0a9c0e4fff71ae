/*
 * Shows the result of a finished run and passes it on to the leaderboard. Awake hides the window,
 * Show stores the wave and score and reveals it, and the button's handler sends the stored values
 * on with the typed name. Visibility lives in the canvas group alone, and the board has to be set
 * before the button can open it.
 */
#include "src/modes/tournament/TournamentEndWindowController.h"

#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/tournament/LeaderboardController.h"

namespace modes {

void TournamentEndWindowController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TournamentEndWindowController::canvasGroup_);
  t.Widget("frame/waveText", &TournamentEndWindowController::waveText_);
  t.Widget("frame/scoreText", &TournamentEndWindowController::scoreText_);
  t.Widget("frame/nameInput", &TournamentEndWindowController::nameInput_);
  t.Click("frame/leaderboardButton", &TournamentEndWindowController::ShowLidderBoard);
}

void TournamentEndWindowController::Awake() {
  if (!canvasGroup_) return;
  canvasGroup_->set_alpha(0.0f);
  // Zero alpha alone would leave an unseen window still catching clicks, so input is switched off
  // as well.
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
}

void TournamentEndWindowController::set_leaderboardController(LeaderboardController* board) { leaderboardController_ = board; }

bool TournamentEndWindowController::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0.0f; }

void TournamentEndWindowController::Show(int wave, int score) {
  // Kept for ShowLidderBoard, which runs later from the button and takes no arguments.
  wave_ = wave;
  score_ = score;
  if (canvasGroup_) {
    canvasGroup_->set_alpha(1.0f);
    canvasGroup_->set_interactable(true);
    canvasGroup_->set_blocksRaycasts(true);
  }
  if (waveText_) waveText_->set_text(engine::Format(engine::Localization::Translate("tkTournamentWavesLasted"), wave));
  if (scoreText_) scoreText_->set_text(engine::Format(engine::Localization::Translate("tkTournamentScore"), score));
}

void TournamentEndWindowController::ShowLidderBoard() {
  const std::string name = nameInput_ ? nameInput_->text() : std::string();
  // Only a zero-length name is refused; one made of spaces passes.
  if (name.empty()) {
    engine::Log::Info("Empty name");
    return;
  }
  if (!leaderboardController_) {
    engine::Log::Error("TournamentEndWindowController: no leaderboard");
    return;
  }
  leaderboardController_->Show(name, wave_, score_);
}

}  // namespace modes
