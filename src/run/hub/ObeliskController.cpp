#include "src/run/hub/ObeliskController.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/Trigger.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelEndPointInteract.h"
#include "src/run/hub/PortalToLevel.h"

namespace run {

namespace {
struct ObeliskState {
  bool isObeliskActive = false;
};
ObeliskState& State() { return engine::ClientStatic<ObeliskState>(); }

void Show(const engine::Ref<PortalToLevel>& portal, bool shown) {
  if (portal) portal->gameObject().SetActive(shown);
}
}  // namespace

void ObeliskController::BindMethods(engine::MethodTable& t) {
  t.Method("ActivateObeliskRPC", &ObeliskController::ActivateObeliskRPC);
  t.Method("UpdateObeliskStateRPC", &ObeliskController::UpdateObeliskStateRPC);
}

bool ObeliskController::isObeliskActive() { return State().isObeliskActive; }

void ObeliskController::Setup(const Links& links) {
  interactTrigger_ = links.interactTrigger;
  interact_ = links.interact;
  portals_.clear();
  for (PortalToLevel* portal : links.portals) portals_.emplace_back(portal);
  finalPortal_ = links.finalPortal;
}

void ObeliskController::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view->set_synchronizePosition(false);
  subs_.Add<core::EndGameEvent>(this, &ObeliskController::OnEndGame);
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &ObeliskController::OnNetworkPlayerCreate);
}

void ObeliskController::Start() {
  if (State().isObeliskActive) {
    if (interact_) interact_->Deactivate();
    UpdateLockers();
    return;
  }
  ResetObelisk();
  if (interact_) interact_->Init();
  engine::Log::Info("Start obelisk interact");
  if (!interactTrigger_) {
    engine::Log::Error("ObeliskController. interactTrigger == null");
    return;
  }
  engine::Log::Info("Subscribe obelisk trigger");
  interactTrigger_->Subscribe(this, &ObeliskController::OnInteractFinish);
  interactTrigger_->set_alreadyWasRun(false);
}

void ObeliskController::OnInteractFinish(std::int32_t) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&ObeliskController::ActivateObeliskRPC>(realtime::RpcTarget::All);
}

void ObeliskController::ActivateObeliskRPC() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.messageInfo().senderActor != client.masterActorNumber()) {
    engine::Log::Error("ActivateObeliskRPC from a player who is not the master; ignored");
    return;
  }
  if (State().isObeliskActive) return;
  State().isObeliskActive = true;
  if (interact_) interact_->Deactivate();
  StartCoroutine(OpenPortals());
}

engine::Routine ObeliskController::OpenPortals() {
  for (const engine::Ref<PortalToLevel>& portal : portals_) {
    Show(portal, true);
    co_await engine::WaitForSeconds{portalsDelay_};
  }
}

void ObeliskController::ResetObelisk() {
  engine::Log::Info("Reset obelisk");
  State().isObeliskActive = false;
  net::CitadelPortals::ResetPortals();
  Show(finalPortal_, false);
  for (const engine::Ref<PortalToLevel>& portal : portals_) Show(portal, false);
}

void ObeliskController::OnEndGame(core::EndGameEventArgs* const&) { ResetObelisk(); }

void ObeliskController::OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient() || !args || !args->view || args->view->ownerActorNr() == client.localActorNumber()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&ObeliskController::UpdateObeliskStateRPC>(realtime::RpcTarget::Others, State().isObeliskActive, args->view->viewID());
  }
}

void ObeliskController::UpdateObeliskStateRPC(bool active, std::int32_t heroViewId) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.messageInfo().senderActor != client.masterActorNumber()) {
    engine::Log::Error("UpdateObeliskStateRPC from a player who is not the master; ignored");
    return;
  }
  const engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  const auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
  if (!view || view->viewID() != heroViewId || !active || State().isObeliskActive) return;
  engine::Log::Info("The obelisk is already up in this hub room");
  State().isObeliskActive = true;
  if (interact_) interact_->Deactivate();
  UpdateLockers();
}

void ObeliskController::UpdateLockers() {
  bool allFinished = true;
  for (const engine::Ref<PortalToLevel>& portal : portals_) {
    const bool finished = portal && net::CitadelPortals::IsPortalFinish(portal->levelNum());
    Show(portal, !finished);
    allFinished = allFinished && finished;
  }
  Show(finalPortal_, false);
  if (allFinished) StartCoroutine(ShowFinalPortal());
}

// The obelisk sinks once every portal is done; the final portal follows.
engine::Routine ObeliskController::ShowFinalPortal() {
  co_await engine::WaitForSeconds{finalPortalDelay_};
  Show(finalPortal_, true);
}

}  // namespace run
