/*
 * Keeps a reconnect panel in step with the state of the game server, driven by the events it
 * subscribes to in Awake. Failed requests, a stuck start-up and a refused session each have their
 * own flag, so the end of one need not hide a panel that another still needs. Show and Hide are
 * the only places that animate the window and move the gamepad's selection. Reconnect picks its
 * action from the flags, then leaves the button off until ReconnectTimer ends.
 */
#include "src/backend/startup/ServerDownPanel.h"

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
// One value per client, outside the component, so it outlasts a destroyed panel. Being local to
// this file, the type gives this panel a flag of its own.
struct ServerAuthErrorFlag {
  bool serverAuthError = false;
};
bool& AuthError() { return engine::ClientStatic<ServerAuthErrorFlag>().serverAuthError; }
}  // namespace

void ServerDownPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &ServerDownPanel::canvasGroup_);
  t.Widget("Window", &ServerDownPanel::window_);
  t.Widget("Window/Frame", &ServerDownPanel::padSelection_);
  t.Widget("Window/Frame/descriptionText", &ServerDownPanel::descriptionText_);
  t.Widget("Window/Frame/descriptionText", &ServerDownPanel::description_);
  t.Widget("Window/Frame/reconnectButton", &ServerDownPanel::reconnectButton_);
  t.Click("Window/Frame/reconnectButton", &ServerDownPanel::Reconnect);
}

void ServerDownPanel::SetAuthError() { AuthError() = true; }
bool ServerDownPanel::serverAuthError() { return AuthError(); }

void ServerDownPanel::Awake() {
  // The window starts hidden before any handler is subscribed, so a later Show animates from the
  // hidden state that shown_ = false stands for.
  window_->HideInstantly();
  padSelection_->AddButton(reconnectButton_.get());
  subs_.Add<OnServerRequestErrorEvent>(this, &ServerDownPanel::OnRequestError);
  subs_.Add<OnServerRequestCompleteEvent>(this, &ServerDownPanel::OnRequestComplete);
  subs_.Add<OnReauthFailureEvent>(this, &ServerDownPanel::OnReauthFailure);
  subs_.Add<OnReauthSuccessEvent>(this, &ServerDownPanel::OnReauthSuccess);
  subs_.Add<OnEasyMobileInitFail>(this, &ServerDownPanel::OnEasyMobileInitFailed);
  subs_.Add<ServerDownEvent>(this, &ServerDownPanel::OnServerDown);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ServerDownPanel::OnStoreReady);
}

void ServerDownPanel::Start() {
  // Catches a refusal recorded before this component started.
  if (AuthError()) Show();
}

// Several causes may show it at once; it animates in and out once.
void ServerDownPanel::Show() {
  if (shown_) return;
  shown_ = true;
  window_->PlayShowAnimation();
  if (ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get()) pad->SetWindowController(padSelection_.get());
}

void ServerDownPanel::Hide() {
  // Recovery events may arrive with no panel up; returning here keeps the pad selection from being
  // given back without having been taken.
  if (!shown_) return;
  shown_ = false;
  window_->PlayHideAnimation();
  if (ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get()) pad->ReturnFrom(padSelection_.get());
}

void ServerDownPanel::OnRequestError() {
  // Only the first error of a row counts; further ones change nothing until a request completes.
  if (serverConnectionError_) return;
  serverConnectionError_ = true;
  Show();
}

void ServerDownPanel::OnRequestComplete() {
  if (!serverConnectionError_) return;
  serverConnectionError_ = false;
  // A server that answers now and then has not yet let the start-up through.
  if (!serverDown_) Hide();
}

void ServerDownPanel::OnServerDown() {
  serverDown_ = true;
  Show();
}

void ServerDownPanel::OnStoreReady() {
  // Example: the server goes down, a request fails, then one completes. The panel stays, as
  // serverDown_ is still set, and it hides here once the store is ready.
  if (!serverDown_) return;
  serverDown_ = false;
  if (!serverConnectionError_) Hide();
}

void ServerDownPanel::OnReauthFailure() {
  // An open connection error takes precedence, so this failure leaves the per-client flag as it
  // was.
  if (serverConnectionError_) return;
  AuthError() = true;
  Show();
}

void ServerDownPanel::OnReauthSuccess() {
  if (!AuthError()) return;
  AuthError() = false;
  Hide();
}

void ServerDownPanel::OnEasyMobileInitFailed() {
  Show();
  reconnectButton_->gameObject().SetActive(false);
}

void ServerDownPanel::Reconnect() {
  // Restarting the timer gives each click the full wait.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(ReconnectTimer());
  // Connection trouble is handled before a refused session: when both are set, only the reconnect
  // event goes out.
  if (serverConnectionError_ || serverDown_) {
    core::GlobalEventManager::Get().GetEvent<OnTryDataServerReconnectEvent>().Publish();
  } else if (AuthError()) {
    NetworkPrefs::SetInt("ReauthTest", 0);
  }
  description_->SetTerm("tkReconnecting");
  reconnectButton_->gameObject().SetActive(false);
}

engine::Routine ServerDownPanel::ReconnectTimer() {
  co_await engine::WaitForSeconds{reconnectTime_};
  // The handle is dropped so that the next Reconnect does not stop a coroutine that has already
  // ended.
  timer_ = {};
  reconnectButton_->gameObject().SetActive(true);
  description_->SetTerm("tkReconnectFailed");
}

}  // namespace backend
