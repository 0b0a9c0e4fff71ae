/*
 * Drives the menu's button for the mode panel: whether it shows, which mode's icon it wears and
 * which new-mode marks it carries. UpdateUI reads the controllers afresh and keeps no state, so it
 * can run at any time after binding; it runs when the store is ready, a frame after an unlock and
 * when the panel closes. The marks are separate: other code raises them through Get and the Show
 * methods, and clicks and closing clear them.
 */
#include "src/ui/modes/GameModeButton.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/run/HardModeController.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {
namespace {

// Holds the current button for Get. A Ref is used so that the holder does not own the button.
struct GameModeButtonInstance {
  engine::Ref<GameModeButton> button;
};

}  // namespace

void GameModeButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Content", &GameModeButton::content_);
  t.Widget("Content/Icon", &GameModeButton::image_);
  t.Click("Content", &GameModeButton::OnButtonClick);
  t.Widget("Content/HardModeAlert", &GameModeButton::hardModeAlert_);
  t.Widget("Content/ExpeditionAlert", &GameModeButton::expeditionAlert_);
  t.Widget("Content/TimeModeAlert", &GameModeButton::timeModeAlert_);
  t.Widget("Content/SurvivalModeAlert", &GameModeButton::survivalModeAlert_);
}

// Null until a button has woken, so callers have to check, as ExpeditionModeButton does.
GameModeButton* GameModeButton::Get() { return engine::ClientStatic<GameModeButtonInstance>().button.get(); }

void GameModeButton::Awake() {
  // The button that wakes last takes the place, so a menu built again replaces the earlier one.
  engine::ClientStatic<GameModeButtonInstance>().button = this;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GameModeButton::UpdateUI);
  subs_.Add<modes::OnGameModeCloseClick>(this, &GameModeButton::OnGameModeClose);
  subs_.Add<run::OnGameModeUnlockEvent>(this, &GameModeButton::OnGameModeUnlock);
  // Marks start hidden whatever the layout says; one raised before this point would be cleared.
  for (engine::GameObject* alert : {hardModeAlert_.get(), expeditionAlert_.get(), timeModeAlert_.get(),
                                    survivalModeAlert_.get()}) {
    alert->SetActive(false);
  }
}

// The menu opens after the store's readiness, which the button then no longer hears.
void GameModeButton::Start() {
  if (backend::NetworkPrefs::IsReady()) UpdateUI();
}

// The mode in the event is not needed, since UpdateUI asks every controller itself.
void GameModeButton::OnGameModeUnlock(const run::GameModeType&) { StartCoroutine(WaitAndUpdate()); }

// Every hearer of the unlock, the mode controllers that record it among them, has run by then.
engine::Routine GameModeButton::WaitAndUpdate() {
  co_await engine::NextFrame{};
  UpdateUI();
}

void GameModeButton::UpdateUI() {
  // One unlocked mode besides adventure is enough to show the button; with adventure alone there
  // is nothing to choose.
  content_->SetActive(run::HardModeController::IsUnlock() || modes::ExpeditionController::isUnlock() ||
                      modes::TimeModeController::isUnlock() || modes::SurvivalModeController::IsUnlock());
  switch (run::GameModeController::GetMode()) {
    case run::GameModeType::hard:
      image_->set_sprite(hardModeIcon);
      break;
    case run::GameModeType::time:
      image_->set_sprite(timeModeIcon);
      break;
    case run::GameModeType::survival:
      image_->set_sprite(survivalModeIcon);
      break;
    // Every other mode, expedition included, gets the adventure icon.
    default:
      image_->set_sprite(adventureModeIcon);
      break;
  }
}

// The click only announces itself and clears marks; opening the panel is left to the event's
// hearers.
void GameModeButton::OnButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnGameModeButtonClickEvent>().Publish();
  HideAlerts();
}

// The survival mark stays until the panel closes.
void GameModeButton::HideAlerts() {
  expeditionAlert_->SetActive(false);
  hardModeAlert_->SetActive(false);
  timeModeAlert_->SetActive(false);
}

// The mode may have been changed in the panel, so the icon is read again here. This is also the
// one place after Awake that clears the survival mark.
void GameModeButton::OnGameModeClose() {
  UpdateUI();
  HideAlerts();
  survivalModeAlert_->SetActive(false);
}

// These only raise a mark. Raising one twice changes nothing, and the button itself still shows
// only by UpdateUI's rule.
void GameModeButton::ShowTimeModeAlert() { timeModeAlert_->SetActive(true); }
void GameModeButton::ShowSurvivalModeAlert() { survivalModeAlert_->SetActive(true); }
void GameModeButton::ShowExpeditionAlert() { expeditionAlert_->SetActive(true); }
void GameModeButton::ShowHardModeAlert() { hardModeAlert_->SetActive(true); }

bool GameModeButton::isContentShown() const { return content_->activeSelf(); }
const std::string& GameModeButton::icon() const { return image_->sprite(); }

// Reads the mark's own flag, not whether the button around it is shown. Modes without a mark, such
// as adventure, answer false.
bool GameModeButton::isAlertShown(run::GameModeType mode) const {
  switch (mode) {
    case run::GameModeType::hard:
      return hardModeAlert_->activeSelf();
    case run::GameModeType::expedition:
      return expeditionAlert_->activeSelf();
    case run::GameModeType::time:
      return timeModeAlert_->activeSelf();
    case run::GameModeType::survival:
      return survivalModeAlert_->activeSelf();
    default:
      return false;
  }
}

}  // namespace ui
