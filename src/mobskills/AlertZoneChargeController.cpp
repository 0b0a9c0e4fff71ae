/*
 * Shows and hides a zone object on every client by the master's word. ShowAlertZone and
 * HideAlertZone do nothing elsewhere; on the master they send an RPC to all, itself included, and
 * SetShown switches the object there.
 */
#include "src/mobskills/AlertZoneChargeController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/Health.h"

namespace mobskills {

void AlertZoneChargeController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowRPC", &AlertZoneChargeController::ShowRPC, engine::Sender::Master());
  t.Rpc("HideRPC", &AlertZoneChargeController::HideRPC, engine::Sender::Master());
}

void AlertZoneChargeController::Awake() {
  health_ = GetComponent<player::Health>();
  if (player::Health* health = health_.get()) {
    // Hooked on every client, but HideAlertZone returns on all except the master, so one death
    // sends one hide.
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { HideAlertZone(); });
  }
}

void AlertZoneChargeController::OnDestroy() {
  // The listener captures this and must not outlive the component.
  if (player::Health* health = health_.get()) health->onDie.Unsubscribe(dieListener_);
}

void AlertZoneChargeController::ShowAlertZone() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&AlertZoneChargeController::ShowRPC>(realtime::RpcTarget::All);
}

void AlertZoneChargeController::HideAlertZone() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&AlertZoneChargeController::HideRPC>(realtime::RpcTarget::All);
}

void AlertZoneChargeController::ShowRPC() { SetShown(true); }
void AlertZoneChargeController::HideRPC() { SetShown(false); }

void AlertZoneChargeController::SetShown(bool shown) {
  // Without a zone set, or once it is gone, the call does nothing.
  if (engine::GameObject* zone = alertZone_.get()) zone->SetActive(shown);
}

}  // namespace mobskills
