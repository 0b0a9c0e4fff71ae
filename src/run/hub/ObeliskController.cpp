/*
 * Turns the party's activation into a rise on every client and brings heroes who arrive later to
 * the same state. The trigger's listener sends ActivateObeliskRPC, the model starts its rise, and
 * the model's onAppearFinish raises the shared active flag. That flag outlives the component, so
 * Start reads it to choose between a fast replay and a full reset with a fresh trigger
 * subscription. Setup has to precede Start, which works on the linked objects; the end of a game
 * resets everything.
 */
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
#include "src/run/hub/ObeliskModelController.h"

namespace run {

namespace {
// Held outside the component so that a controller created at a later hub visit still finds it in
// Start.
struct ObeliskState {
  bool isObeliskActive = false;
};
ObeliskState& State() { return engine::ClientStatic<ObeliskState>(); }
}  // namespace

void ObeliskController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ActivateObeliskRPC", &ObeliskController::ActivateObeliskRPC, engine::Sender::Owner());
  t.Rpc("UpdateObeliskStateRPC", &ObeliskController::UpdateObeliskStateRPC, engine::Sender::Owner());
}

bool ObeliskController::isObeliskActive() { return State().isObeliskActive; }

void ObeliskController::Setup(const Links& links) {
  interactTrigger_ = links.interactTrigger;
  interact_ = links.interact;
  // Setup may run again, so the old model is released before its pointer and id are overwritten;
  // otherwise its rise would still set the flag.
  if (modelController_) modelController_->onAppearFinish().Unsubscribe(appearId_);
  modelController_ = links.modelController;
  // The flag goes up only when the rise ends. Until then IsRising covers the gap, and the model
  // relies on the flag still being false to recognise a first rise.
  if (modelController_) appearId_ = modelController_->onAppearFinish().Subscribe([] { State().isObeliskActive = true; });
}

void ObeliskController::OnDestroy() {
  if (modelController_) modelController_->onAppearFinish().Unsubscribe(appearId_);
}

bool ObeliskController::IsRising() const { return modelController_ && modelController_->isAppearAnimationRun(); }

void ObeliskController::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // Every client registers the view under the same fixed id, 939, so an RPC finds this scene
  // object on each of them.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view->set_synchronizePosition(false);
  subs_.Add<core::EndGameEvent>(this, &ObeliskController::OnEndGame);
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &ObeliskController::OnNetworkPlayerCreate);
}

void ObeliskController::Start() {
  if (State().isObeliskActive) {
    if (interact_) interact_->Deactivate();
    if (modelController_) {
      // Portals are closed before the replay because the replay opens only unfinished ones, and a
      // locker lifted earlier leaves its portal as it finds it.
      modelController_->ClosePortals();
      modelController_->FastReplay();
    }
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
  // Both tests are needed: the flag rejects a repeat once the obelisk is up, IsRising one that
  // comes during the rise.
  if (State().isObeliskActive || IsRising()) return;
  if (interact_) interact_->Deactivate();
  if (modelController_) modelController_->StartAppear();
}

void ObeliskController::ResetObelisk() {
  engine::Log::Info("Reset obelisk");
  State().isObeliskActive = false;
  net::CitadelPortals::ResetPortals();
  if (modelController_) modelController_->ResetModel();
}

void ObeliskController::OnEndGame(core::EndGameEventArgs* const&) { ResetObelisk(); }

void ObeliskController::OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Only the master answers, and not for its own hero, whose client already holds this state.
  if (!client.isMasterClient() || !args || !args->view || args->view->ownerActorNr() == client.localActorNumber()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    // A rise in progress counts as active, since the newcomer may have missed the activation RPC.
    // The message goes to all others with the hero's view id, and the receivers filter by it.
    view->RPC<&ObeliskController::UpdateObeliskStateRPC>(realtime::RpcTarget::Others, State().isObeliskActive || IsRising(),
                                                      args->view->viewID());
  }
}

void ObeliskController::UpdateObeliskStateRPC(bool active, std::int32_t heroViewId) {
  const engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  const auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
  // A false answer needs no action, and a client whose obelisk is already up or rising keeps its
  // own course.
  if (!view || view->viewID() != heroViewId || !active || State().isObeliskActive || IsRising()) return;
  engine::Log::Info("The obelisk is already up in this hub room");
  // Must be set before FastReplay: without an animator the rise ends inside that call, and the
  // model would otherwise take it for a first rise and emit onAppearFinish.
  State().isObeliskActive = true;
  if (interact_) interact_->Deactivate();
  if (modelController_) {
    modelController_->ShowAllPortals();
    modelController_->FastReplay();
  }
}

}  // namespace run
