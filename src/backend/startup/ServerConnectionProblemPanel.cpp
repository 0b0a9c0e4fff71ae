/*
 * Shows a panel with a reconnect button when an event reports trouble with the game server, and
 * hides it when an event reports recovery. Two member flags and one per-client flag remember which
 * trouble is open, and a recovery handler does nothing unless its own flag was set. BindWidgets
 * has to run before Awake, which already uses the bound window and button. A click leads to
 * Reconnect, which asks for another try and starts the timer that brings the button back.
 */
#include "src/backend/startup/ServerConnectionProblemPanel.h"

#include "engine/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/rpc/ServerRequestEvents.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/startup/ServerConnectionEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/JoystickSelectUIButtonController.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace backend {

namespace {
// Held in the client's static state and not in the panel, so a refused session is still known to a
// panel created later. The type is local to this file, so the flag of ServerDownPanel is a
// separate one.
struct ServerAuthErrorFlag {
  bool serverAuthError = false;
};
bool& AuthError() { return engine::ClientStatic<ServerAuthErrorFlag>().serverAuthError; }
}  // namespace

void ServerConnectionProblemPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &ServerConnectionProblemPanel::canvasGroup_);
  t.Widget("Window", &ServerConnectionProblemPanel::window_);
  t.Widget("Window/Frame", &ServerConnectionProblemPanel::padSelection_);
  t.Widget("Window/Frame/descriptionText", &ServerConnectionProblemPanel::descriptionText_);
  t.Widget("Window/Frame/descriptionText", &ServerConnectionProblemPanel::description_);
  t.Widget("Window/Frame/reconnectButton", &ServerConnectionProblemPanel::reconnectButton_);
  t.Click("Window/Frame/reconnectButton", &ServerConnectionProblemPanel::Reconnect);
}

void ServerConnectionProblemPanel::SetAuthError() { AuthError() = true; }
bool ServerConnectionProblemPanel::serverAuthError() { return AuthError(); }

void ServerConnectionProblemPanel::Awake() {
  window_->HideInstantly();
  padSelection_->AddButton(reconnectButton_.get());
  subs_.Add<OnServerRequestErrorEvent>(this, &ServerConnectionProblemPanel::OnRequestError);
  subs_.Add<OnServerRequestCompleteEvent>(this, &ServerConnectionProblemPanel::OnRequestComplete);
  subs_.Add<OnReauthFailureEvent>(this, &ServerConnectionProblemPanel::OnReauthFailure);
  subs_.Add<OnReauthSuccessEvent>(this, &ServerConnectionProblemPanel::OnReauthSuccess);
  subs_.Add<OnEasyMobileInitFail>(this, &ServerConnectionProblemPanel::OnEasyMobileInitFailed);
  subs_.Add<ServerDownEvent>(this, &ServerConnectionProblemPanel::OnServerDown);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ServerConnectionProblemPanel::OnStoreReady);
}

void ServerConnectionProblemPanel::Start() {
  // A refusal from before this panel subscribed reached no handler here; the kept flag makes up
  // for it.
  if (AuthError()) Show();
}

// Several causes may show it at once; it animates in and out once.
void ServerConnectionProblemPanel::Show() {
  // The guard also pairs the pad calls: one SetWindowController here for one ReturnFrom in Hide.
  if (shown_) return;
  shown_ = true;
  window_->PlayShowAnimation();
  if (ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get()) pad->SetWindowController(padSelection_.get());
}

void ServerConnectionProblemPanel::Hide() {
  if (!shown_) return;
  shown_ = false;
  window_->PlayHideAnimation();
  if (ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get()) pad->ReturnFrom(padSelection_.get());
}

void ServerConnectionProblemPanel::OnRequestError() {
  if (serverConnectionError_) return;
  serverConnectionError_ = true;
  Show();
}

void ServerConnectionProblemPanel::OnRequestComplete() {
  // Successful requests are the normal case, so without an earlier error this must not touch a
  // panel shown for another cause.
  if (!serverConnectionError_) return;
  serverConnectionError_ = false;
  // A server that answers now and then has not yet let the start-up through.
  if (!serverDown_) Hide();
}

void ServerConnectionProblemPanel::OnServerDown() {
  serverDown_ = true;
  Show();
}

void ServerConnectionProblemPanel::OnStoreReady() {
  if (!serverDown_) return;
  serverDown_ = false;
  if (!serverConnectionError_) Hide();
}

void ServerConnectionProblemPanel::OnReauthFailure() {
  // While a connection error is open the panel is already up, and the failure is not recorded as a
  // refused session.
  if (serverConnectionError_) return;
  AuthError() = true;
  Show();
}

void ServerConnectionProblemPanel::OnReauthSuccess() {
  if (!AuthError()) return;
  AuthError() = false;
  Hide();
}

void ServerConnectionProblemPanel::OnEasyMobileInitFailed() {
  Show();
  reconnectButton_->gameObject().SetActive(false);
}

void ServerConnectionProblemPanel::Reconnect() {
  // A timer left from an earlier click would bring the button back too early for this try.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(ReconnectTimer());
  if (serverConnectionError_ || serverDown_) {
    core::GlobalEventManager::Get().GetEvent<OnTryDataServerReconnectEvent>().Publish();
  } else if (AuthError()) {
    // With only the session refused there is no reconnect event to send; a write is put through
    // the store's queue instead.
    NetworkPrefs::SetInt("ReauthTest", 0);
  }
  description_->SetTerm("tkReconnecting");
  reconnectButton_->gameObject().SetActive(false);
}

// Gives a try reconnectTime_ seconds. Hiding the panel does not stop it, so the button is active
// again for the next showing.
engine::Routine ServerConnectionProblemPanel::ReconnectTimer() {
  co_await engine::WaitForSeconds{reconnectTime_};
  timer_ = {};
  reconnectButton_->gameObject().SetActive(true);
  description_->SetTerm("tkReconnectFailed");
}

}  // namespace backend
