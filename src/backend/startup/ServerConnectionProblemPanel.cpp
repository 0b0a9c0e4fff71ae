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

namespace backend {

namespace {
struct ServerAuthErrorFlag {
  bool serverAuthError = false;
};
bool& AuthError() { return engine::ClientStatic<ServerAuthErrorFlag>().serverAuthError; }
}  // namespace

void ServerConnectionProblemPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ServerConnectionProblemPanel::canvasGroup_);
  t.Widget("Frame/descriptionText", &ServerConnectionProblemPanel::descriptionText_);
  t.Widget("Frame/descriptionText", &ServerConnectionProblemPanel::description_);
  t.Widget("Frame/reconnectButton", &ServerConnectionProblemPanel::reconnectButton_);
  t.Click("Frame/reconnectButton", &ServerConnectionProblemPanel::Reconnect);
}

void ServerConnectionProblemPanel::SetAuthError() { AuthError() = true; }
bool ServerConnectionProblemPanel::serverAuthError() { return AuthError(); }

bool ServerConnectionProblemPanel::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0.0f; }

void ServerConnectionProblemPanel::Awake() {
  Hide();
  subs_.Add<OnServerRequestErrorEvent>(this, &ServerConnectionProblemPanel::OnRequestError);
  subs_.Add<OnServerRequestCompleteEvent>(this, &ServerConnectionProblemPanel::OnRequestComplete);
  subs_.Add<OnReauthFailureEvent>(this, &ServerConnectionProblemPanel::OnReauthFailure);
  subs_.Add<OnReauthSuccessEvent>(this, &ServerConnectionProblemPanel::OnReauthSuccess);
  subs_.Add<OnEasyMobileInitFail>(this, &ServerConnectionProblemPanel::OnEasyMobileInitFailed);
  subs_.Add<ServerDownEvent>(this, &ServerConnectionProblemPanel::OnServerDown);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ServerConnectionProblemPanel::OnStoreReady);
}

void ServerConnectionProblemPanel::Start() {
  if (AuthError()) Show();
}

void ServerConnectionProblemPanel::Show() {
  canvasGroup_->set_alpha(1.0f);
  canvasGroup_->set_interactable(true);
  canvasGroup_->set_blocksRaycasts(true);
}

void ServerConnectionProblemPanel::Hide() {
  canvasGroup_->set_alpha(0.0f);
  canvasGroup_->set_interactable(false);
  canvasGroup_->set_blocksRaycasts(false);
}

void ServerConnectionProblemPanel::OnRequestError() {
  if (serverConnectionError_) return;
  serverConnectionError_ = true;
  Show();
}

void ServerConnectionProblemPanel::OnRequestComplete() {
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
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(ReconnectTimer());
  if (serverConnectionError_ || serverDown_) {
    core::GlobalEventManager::Get().GetEvent<OnTryDataServerReconnectEvent>().Publish();
  } else if (AuthError()) {
    NetworkPrefs::SetInt("ReauthTest", 0);
  }
  description_->SetTerm("tkReconnecting");
  reconnectButton_->gameObject().SetActive(false);
}

engine::Routine ServerConnectionProblemPanel::ReconnectTimer() {
  co_await engine::WaitForSeconds{reconnectTime_};
  timer_ = {};
  reconnectButton_->gameObject().SetActive(true);
  description_->SetTerm("tkReconnectFailed");
}

}  // namespace backend
