/*
 * Shows one of two messages, connection failed or disconnected, in a shared canvas group. Failures
 * show at once, while a disconnect flagged through the static setter waits for the next screen
 * fade-out event. The flags live outside the panel, so callers can set them without an instance.
 */
#include "src/ui/panels/PhotonConnectionProblemPanel.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/run/SceneChanger.h"

namespace ui {

namespace {
struct ConnectionProblemFlags {
  bool isDisconnectedFromPhoton = false;
  bool isManualDisonnect = false;
};
// Returns a reference, so the setters and handlers change the same stored flags.
ConnectionProblemFlags& Flags() { return engine::ClientStatic<ConnectionProblemFlags>(); }
}  // namespace

void PhotonConnectionProblemPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PhotonConnectionProblemPanel::canvasGroup_);
  t.Widget("Frame/disconnectPanel", &PhotonConnectionProblemPanel::disconnectPanel_);
  t.Widget("Frame/connectionFailedPanel", &PhotonConnectionProblemPanel::connectionFailedPanel_);
  t.Click("Frame/OkButton", &PhotonConnectionProblemPanel::Hide);
  t.Click("Frame/retryButton", &PhotonConnectionProblemPanel::Hide);
}

void PhotonConnectionProblemPanel::SetAsDisconnectedFromPhoton() { Flags().isDisconnectedFromPhoton = true; }
void PhotonConnectionProblemPanel::SetAsManualDisconnect() { Flags().isManualDisonnect = true; }

void PhotonConnectionProblemPanel::Awake() {
  canvasGroup_->SetShown(false);
  subs_.Add<net::OnFailedConnectToPhoton>(this, &PhotonConnectionProblemPanel::OnFailedConnect);
  subs_.Add<run::OnScreenChangerFadeOutEvent>(this, &PhotonConnectionProblemPanel::OnFadeOut);
}

void PhotonConnectionProblemPanel::OnFailedConnect() {
  // The screen may still be faded from a scene change, so it is unfaded before the message is
  // shown.
  if (run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get()) fader->UnfadeScreen();
  Show(false);
}

void PhotonConnectionProblemPanel::OnDisconnectedFromPhoton() {
  // The manual mark is good for one disconnect. It is read and then cleared: after one
  // SetAsManualDisconnect the first disconnect stays silent and the next one shows the failure
  // message.
  const bool manual = Flags().isManualDisonnect;
  Flags().isManualDisonnect = false;
  if (!manual) OnFailedConnect();
}

void PhotonConnectionProblemPanel::OnFadeOut() {
  // Fade-outs are ordinary events; only one that follows SetAsDisconnectedFromPhoton shows the
  // message, and clearing the flag keeps later fades quiet.
  if (!Flags().isDisconnectedFromPhoton) return;
  Flags().isDisconnectedFromPhoton = false;
  Show(true);
}

void PhotonConnectionProblemPanel::Show(bool disconnect) {
  disconnectPanel_->SetActive(disconnect);
  connectionFailedPanel_->SetActive(!disconnect);
  canvasGroup_->SetShown(true);
}

void PhotonConnectionProblemPanel::Hide() { canvasGroup_->SetShown(false); }

bool PhotonConnectionProblemPanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }
// Hide leaves the two child panels as they were, so a child's active state counts only while the
// group is visible.
bool PhotonConnectionProblemPanel::isDisconnectShown() const { return isShown() && disconnectPanel_->activeSelf(); }
bool PhotonConnectionProblemPanel::isConnectionFailedShown() const {
  return isShown() && connectionFailedPanel_->activeSelf();
}

}  // namespace ui
