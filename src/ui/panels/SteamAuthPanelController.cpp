/*
 * Drives the connection panel from two sources: game-server request results and the room service's
 * joined lobby. Their handlers record the outcome in shared flags, and a joined lobby leaves the
 * panel up while the game server still counts as failing. Coroutines cover the timed parts:
 * waiting for the server, waiting for a connection and rechecking a recovery. Closing goes through
 * HideMainPanel, which also publishes the end of the problem and activates the start menu.
 */
#include "src/ui/panels/SteamAuthPanelController.h"

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "services/DesktopStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/ConnectionProblemPanelController.h"
#include "src/ui/gamepad/GamepadPressButtonController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/run/OnRequestFinishedEvent.h"
#include "src/ui/ConnectionProblemEvent.h"
#include "src/ui/MainMenuControler.h"

namespace ui {
namespace {

// Held through ClientStatic and not in the panel, so the flag can be read and set without a panel
// instance.
struct LeftFromGameRun {
  bool left = false;
};

bool RoomServiceConnected() { return realtime::RealtimeClient::Get().connected(); }

void Show(const engine::Ref<engine::CanvasGroup>& group, bool shown) { group->SetShown(shown); }

// A shown button has the pad; one hidden gives it back.
void ShowWithPad(const engine::Ref<engine::CanvasGroup>& group, GamepadPressButtonController* pad, bool shown) {
  group->SetShown(shown);
  GamepadWindowManager* manager = GamepadWindowManager::Get();
  // Without a manager or a pad controller the button is still shown or hidden; only the pad
  // handover is skipped.
  if (!manager || !pad) return;
  if (shown) {
    manager->SetWindowController(pad);
  } else {
    manager->ReturnFrom(pad);
  }
}

void PublishProblem(bool shown) {
  core::GlobalEventManager::Get().GetEvent<core::ConnectionProblemEvent>().Publish(shown);
}

}  // namespace

void SteamAuthPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SteamAuthPanelController::canvasGroup_);
  t.Widget("Spinner", &SteamAuthPanelController::spinner_);
  t.Widget("NoConnection", &SteamAuthPanelController::noConnectionCanvasGroup_);
  t.Widget("Authorization", &SteamAuthPanelController::autorizationCanvasGroup_);
  t.Widget("ServerLost", &SteamAuthPanelController::serverLostTextCanvasGr_);
  // One widget path fills both the canvas group and the pad controller and takes the click, so the
  // three bindings must keep the same path. The exit button is bound the same way.
  t.Widget("ReconnectButton", &SteamAuthPanelController::buttonReconnectCanvasGr_);
  t.Widget("ReconnectButton", &SteamAuthPanelController::reconnectPad_);
  t.Click("ReconnectButton", &SteamAuthPanelController::TryToReconnect);
  t.Widget("ExitButton", &SteamAuthPanelController::exitButtonCanvasGr_);
  t.Widget("ExitButton", &SteamAuthPanelController::exitPad_);
  t.Click("ExitButton", &SteamAuthPanelController::ExitGame);
  t.Widget("ConnectionProblem", &SteamAuthPanelController::conectionProblemPanel_);
  t.Click("ConnectionProblem/Frame/ReconnectButton", &SteamAuthPanelController::ShowReconnectPanel);
}

bool SteamAuthPanelController::IsLeftFromGameRun() { return engine::ClientStatic<LeftFromGameRun>().left; }
void SteamAuthPanelController::SetLeftFromGameRun(bool left) { engine::ClientStatic<LeftFromGameRun>().left = left; }

void SteamAuthPanelController::Awake() {
  subs_.Add<core::OnRequestFinishedEvent>(this, &SteamAuthPanelController::OnServerRequest);
  for (const auto* group : {&noConnectionCanvasGroup_, &serverLostTextCanvasGr_, &buttonReconnectCanvasGr_,
                            &exitButtonCanvasGr_}) {
    Show(*group, false);
  }
  conectionProblemPanel_->Hide();
  // Only the desktop build signs in behind the panel; elsewhere it waits for a problem.
  const bool desktop = services::DesktopStore::Get().IsInitialized();
  // With the desktop store initialised the panel opens at once with the authorization text and the
  // spinner; otherwise all three start off.
  Show(canvasGroup_, desktop);
  Show(autorizationCanvasGroup_, desktop);
  SetProgress(desktop);
}

bool SteamAuthPanelController::isShown() const { return canvasGroup_->alpha() > 0; }
bool SteamAuthPanelController::isProblemShown() const { return conectionProblemPanel_->isShown(); }
bool SteamAuthPanelController::isReconnectShown() const { return buttonReconnectCanvasGr_->alpha() > 0; }
bool SteamAuthPanelController::isNoConnectionShown() const { return noConnectionCanvasGroup_->alpha() > 0; }
bool SteamAuthPanelController::isAuthorisationShown() const { return autorizationCanvasGroup_->alpha() > 0; }
bool SteamAuthPanelController::isServerLostShown() const { return serverLostTextCanvasGr_->alpha() > 0; }
bool SteamAuthPanelController::isExitShown() const { return exitButtonCanvasGr_->alpha() > 0; }
bool SteamAuthPanelController::isProgress() const { return spinner_->activeSelf(); }

void SteamAuthPanelController::SetProgress(bool progress) { spinner_->SetActive(progress); }

void SteamAuthPanelController::OnServerRequest(core::OnRequestFinishedEventArgs* const& args) {
  // The previous result is kept to spot the change from failing to good. The flag starts true, so
  // the first good request also counts as a recovery.
  const bool wasError = isGameServerError_;
  isGameServerError_ = args->isRequestError;
  if (!isGameServerError_) {
    // A lobby joined while the server still failed left the panel up: the server's recovery
    // closes it once it holds.
    if (wasError && lobbyJoined_ && isShown()) WaitAndCheckGameServer();
    return;
  }
  // After a run a failure raises the problem window instead of starting the 20 s wait, and only
  // while the room service itself is connected and has no problem pending.
  if (IsLeftFromGameRun()) {
    if (RoomServiceConnected() && !isPhotonProblem_) ShowConnectionProblemPanel();
    return;
  }
  // Failures arriving during a stored wait do not start another, so they do not extend its time
  // limit.
  if (!waitForOurServerResponce_) waitForOurServerResponce_ = StartCoroutine(WaitForResponse());
}

void SteamAuthPanelController::ShowConnectionProblemPanel() {
  // The flag outlasts the window: hiding the window leaves it set, so repeated failures raise it
  // once until a joined lobby or SetActive(false) clears the flag.
  if (isActive_) return;
  isActive_ = true;
  conectionProblemPanel_->Show();
  PublishProblem(true);
}

void SteamAuthPanelController::HideConnectionProblemPanel() { conectionProblemPanel_->Hide(); }

engine::Routine SteamAuthPanelController::WaitForResponse() {
  const float start = engine::Time::time();
  // The error flag is polled, not signalled: with a 2 s interval a recovery 5 s into the wait is
  // noticed at about 6 s. If the server keeps failing, the loop gives up after about ten waits.
  while (engine::Time::time() - start < serverWaitTime && isGameServerError_) {
    co_await engine::WaitForSeconds{serverCheckInterval};
  }
  // Cleared before the exit routine starts, because that routine stops whatever coroutine the
  // handle still names, which could be this one.
  EndWaitForResponse();
  if (isGameServerError_) {
    // A server still failing leads to the exit button at once. A recovered one closes the panel
    // only if the room service is connected too; otherwise the panel stays for OnJoinedLobby to
    // close.
    StartCoroutine(WaitAndShowExitButton(0));
  } else if (RoomServiceConnected() && MainMenuControler::startCount() > 0) {
    HideConnectionProblemPanel();
    HideMainPanel();
  }
}

// The wait ends by itself; only another caller stops it.
void SteamAuthPanelController::EndWaitForResponse() { waitForOurServerResponce_ = {}; }

engine::Routine SteamAuthPanelController::WaitAndShowExitButton(float delay) {
  // A pending server wait is dropped first, so it cannot later close the panel or bring up the
  // exit button a second time.
  if (waitForOurServerResponce_) StopCoroutine(waitForOurServerResponce_);
  EndWaitForResponse();
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  SetProgress(false);
  Show(autorizationCanvasGroup_, false);
  Show(serverLostTextCanvasGr_, true);
  ShowWithPad(exitButtonCanvasGr_, exitPad_.get(), true);
}

void SteamAuthPanelController::OnJoinedLobby() {
  // Stopping the reconnect wait keeps its timeout from bringing back the no-connection text and
  // the reconnect button after the lobby was reached.
  if (reconnectWait_) StopCoroutine(reconnectWait_);
  reconnectWait_ = {};
  isActive_ = false;
  isPhotonProblem_ = false;
  lobbyJoined_ = true;
  // The lobby is recorded before this return, so that OnServerRequest can close the panel once the
  // server recovers.
  if (isGameServerError_) return;
  HideConnectionProblemPanel();
  HideMainPanel();
}

void SteamAuthPanelController::WaitAndCheckGameServer() { StartCoroutine(CheckGameServerLater()); }

engine::Routine SteamAuthPanelController::CheckGameServerLater() {
  // The recovery has to last one interval: a request that fails meanwhile sets the error flag
  // again, and the panel stays up.
  co_await engine::WaitForSeconds{serverCheckInterval};
  // Another check may have closed it already.
  if (isGameServerError_ || (!isShown() && !isProblemShown())) co_return;
  HideConnectionProblemPanel();
  HideMainPanel();
}

void SteamAuthPanelController::ShowReconnectPanel() {
  HideConnectionProblemPanel();
  ShowMainPanel();
  // The room service is checked first, so when both sides are down the player gets the reconnect
  // button. isPhotonProblem_ then stays set until a lobby is joined, which keeps OnServerRequest
  // from raising the problem window.
  if (!RoomServiceConnected()) {
    isPhotonProblem_ = true;
    ShowWithPad(buttonReconnectCanvasGr_, reconnectPad_.get(), true);
    Show(autorizationCanvasGroup_, false);
  } else if (isGameServerError_) {
    // Only the game server is failing, so there is nothing to reconnect: the spinner runs until
    // the wait ends in a closed panel or the exit button.
    SetProgress(true);
    StartCoroutine(WaitForResponse());
  } else {
    ShowWithPad(buttonReconnectCanvasGr_, reconnectPad_.get(), true);
    Show(autorizationCanvasGroup_, false);
  }
}

void SteamAuthPanelController::TryToReconnect() {
  ShowWithPad(buttonReconnectCanvasGr_, reconnectPad_.get(), false);
  Show(noConnectionCanvasGroup_, false);
  Show(autorizationCanvasGroup_, true);
  SetProgress(true);
  // The handle is kept so that OnJoinedLobby can cancel the timeout.
  reconnectWait_ = StartCoroutine(WaitForConnect());
}

engine::Routine SteamAuthPanelController::WaitForConnect() {
  // The menu makes the actual connection; without one, this routine just runs into its timeout.
  if (MainMenuControler* menu = engine::FindObjectOfType<MainMenuControler>()) menu->ConnectToPhoton();
  co_await engine::WaitForSeconds{connectWaitTime};
  // Getting here means no lobby was joined within 10 s, since OnJoinedLobby would have stopped the
  // routine. The player gets the no-connection text and the button for another try.
  reconnectWait_ = {};
  SetProgress(false);
  Show(autorizationCanvasGroup_, false);
  Show(noConnectionCanvasGroup_, true);
  ShowWithPad(buttonReconnectCanvasGr_, reconnectPad_.get(), true);
}

void SteamAuthPanelController::ShowMainPanel() { Show(canvasGroup_, true); }

void SteamAuthPanelController::HideMainPanel() {
  HideConnectionProblemPanel();
  // Hiding both buttons through ShowWithPad also returns the pad from their controllers, so a
  // hidden button does not keep it.
  ShowWithPad(buttonReconnectCanvasGr_, reconnectPad_.get(), false);
  ShowWithPad(exitButtonCanvasGr_, exitPad_.get(), false);
  Show(canvasGroup_, false);
  SetProgress(false);
  // Published on each close, even when no problem was announced before, so listeners must accept a
  // repeated false.
  PublishProblem(false);
  if (MainMenuControler* menu = engine::FindObjectOfType<MainMenuControler>()) menu->ActivateStartMenu();
}

void SteamAuthPanelController::ExitGame() { engine::Application::Quit(); }

}  // namespace ui
