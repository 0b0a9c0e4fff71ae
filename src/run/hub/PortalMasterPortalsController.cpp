/*
 * Opens the hub portal that belongs to a portal stone, on all clients. OpenPortal runs on the
 * carrier's client, finds the entry for the stone and sends the portal object's name;
 * OpenPortalRPC looks that name up in the receiver's own list and activates the object. A receiver
 * acts only if it still sees the sender's hero with a stone, so the caller must clear the stone
 * after the call, not before.
 */
#include "src/run/hub/PortalMasterPortalsController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/run/GameManager.h"

namespace run {

namespace {
// Whether the hero of that player carries a portal stone on this client.
bool CarriesStone(std::int32_t actor) {
  // The first hero owned by that actor decides; a player with no hero here counts as carrying
  // nothing.
  for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
    const auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
    if (!view || view->ownerActorNr() != actor) continue;
    const auto* stone = hero->GetComponent<player::PlayerPortalStone>();
    return stone && stone->IsPlayerHasPortalStone();
  }
  return false;
}
}  // namespace

// The carrier is known only on arrival, so the handler checks the sender's hero.
void PortalMasterPortalsController::BindMethods(engine::MethodTable& t) {
  t.Rpc("OpenPortalRPC", &PortalMasterPortalsController::OpenPortalRPC, engine::Sender::Anyone());
}

void PortalMasterPortalsController::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // The fixed id gives this view the same number on each client, so the call finds its counterpart
  // there.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view->set_synchronizePosition(false);
}

void PortalMasterPortalsController::OpenPortal(const std::string& portalName) {
  for (const Portal& entry : portals_) {
    // An entry whose object is gone is passed over, so a later one for the same stone can still
    // serve.
    if (!entry.IsThisPortal(portalName) || !entry.GetPortal()) continue;
    if (auto* view = GetComponent<realtime::NetworkView>()) {
      view->RPC<&PortalMasterPortalsController::OpenPortalRPC>(realtime::RpcTarget::All, entry.GetPortal()->name());
    }
    return;
  }
  engine::Log::Error("PortalMasterPortalsController: no portal for the stone \"" + portalName + "\"");
}

void PortalMasterPortalsController::OpenPortalRPC(const std::string& portalObjectName) {
  const std::int32_t sender = realtime::RealtimeClient::Get().messageInfo().senderActor;
  if (!CarriesStone(sender)) {
    engine::Log::Error("OpenPortalRPC: player " + std::to_string(sender) + " carries no portal stone; ignored");
    return;
  }
  for (const Portal& entry : portals_) {
    if (entry.GetPortal() && entry.GetPortal()->name() == portalObjectName) {
      entry.GetPortal()->SetActive(true);
      return;
    }
  }
}

}  // namespace run
