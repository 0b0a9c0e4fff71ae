/*
 * Shows a warning area on every client for a time the master gives. ShowAlertZone sends the RPC,
 * whose receiver turns the area on and starts HideLater to turn it off; a newly instantiated
 * object starts with it hidden.
 */
#include "src/skills/attackobjects/ChargeAlertZone.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace skills {

void ChargeAlertZone::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowAlertZoneRPC", &ChargeAlertZone::ShowAlertZoneRPC, engine::Sender::Master());
}

void ChargeAlertZone::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (engine::GameObject* zone = alertZone_.get()) zone->SetActive(false);
}

void ChargeAlertZone::ShowAlertZone(float time) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&ChargeAlertZone::ShowAlertZoneRPC>(realtime::RpcTarget::All, time);
}

void ChargeAlertZone::ShowAlertZoneRPC(float time) {
  engine::GameObject* zone = alertZone_.get();
  // The finite check is needed beside the sign check: NaN <= 0 is false, so NaN would otherwise
  // get through to the wait.
  if (!zone || !std::isfinite(time) || time <= 0) return;
  zone->SetActive(true);
  StartCoroutine(HideLater(time));
}

engine::Routine ChargeAlertZone::HideLater(float time) {
  co_await engine::WaitForSeconds{time};
  if (engine::GameObject* zone = alertZone_.get()) zone->SetActive(false);
}

}  // namespace skills
