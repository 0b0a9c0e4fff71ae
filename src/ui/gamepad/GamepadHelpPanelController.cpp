/*
 * Opens and closes the help card, keeping the HUD's window count, the card's visibility and the
 * pad's current selection in step with isWindowOpen_. Update reads the keys and calls ShowHelp or
 * HideHelp; each returns early when the card is already in the wanted state, so one opening is
 * counted once and taken back once.
 */
#include "src/ui/gamepad/GamepadHelpPanelController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/hud/HUDManager.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"
#include "src/ui/gamepad/PadActions.h"

namespace ui {

void GamepadHelpPanelController::BindWidgets(engine::WidgetTable& t) {
  using C = GamepadHelpPanelController;
  t.Widget("PadHints/StartTooltip", &C::startTooltip_);
  t.Widget("Help", &C::card_);
  t.Widget("Help/Frame", &C::cardSelection_);
  t.Widget("Help/Frame/psHelpImg", &C::psHelpImg_);
  t.Widget("Help/Frame/xboxHelpImg", &C::xboxHelpImg_);
  t.Widget("Help/Frame/Close", &C::close_);
  t.Click("Help/Frame/Close", &C::HideHelp);
}

void GamepadHelpPanelController::Awake() {
  if (cardSelection_ && close_) {
    cardSelection_->SetNavigation(Navigation::upDown);
    cardSelection_->AddButton(close_);
  }
  // Hides the card whatever alpha the layout gave it, matching isWindowOpen_, which starts false.
  ShowCard(false);
  subs_.Add<core::GameMenuActiveEvent>(this, &GamepadHelpPanelController::OnGameMenuActive);
}

void GamepadHelpPanelController::OnGameMenuActive(bool active) { isGameMenuActive_ = active; }

void GamepadHelpPanelController::ShowHelp() {
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  // With a HUD, a count of 1 from another window keeps the card closed; without one, only
  // isWindowOpen_ decides.
  if (isWindowOpen_ || (hud && hud->windowsOpenCount() != 0)) return;
  isWindowOpen_ = true;
  if (hud) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (startTooltip_) startTooltip_->SetActive(false);
  ShowCard(true);
  if (GamepadWindowManager* pad = GamepadWindowManager::Get()) pad->SetWindowController(cardSelection_);
}

void GamepadHelpPanelController::HideHelp() {
  // Update calls this on each frame without a pad, so this check keeps the HUD's count from being
  // lowered for a card that was not open.
  if (!isWindowOpen_) return;
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
  isWindowOpen_ = false;
  ShowCard(false);
  if (GamepadWindowManager* pad = GamepadWindowManager::Get()) pad->ReturnFrom(cardSelection_);
}

void GamepadHelpPanelController::ShowCard(bool shown) {
  if (card_) {
    // Alpha alone would leave an invisible card that still catches clicks, so interaction and
    // raycasts change with it.
    card_->set_alpha(shown ? 1.0f : 0.0f);
    card_->set_interactable(shown);
    card_->set_blocksRaycasts(shown);
  }
  const bool playStation = engine::Input::gamepadFamily() == engine::GamepadFamily::PlayStation;
  if (psHelpImg_) psHelpImg_->SetActive(shown && playStation);
  if (xboxHelpImg_) xboxHelpImg_->SetActive(shown && !playStation);
}

void GamepadHelpPanelController::Update() {
  if (!engine::Input::gamepadConnected()) {
    // The card speaks of a pad that has gone.
    HideHelp();
    return;
  }
  // Comes after the connection check, so losing the pad closes the card even while the game menu
  // is open.
  if (isGameMenuActive_) return;
  const engine::InputActions& actions = engine::InputActions::Get();
  if (actions.GetActionDown(PadActions::kHelp)) {
    if (isWindowOpen_) {
      HideHelp();
    } else {
      ShowHelp();
    }
  } else if (isWindowOpen_ && actions.GetActionDown(PadActions::kBack)) {
    HideHelp();
  }
}

}  // namespace ui
