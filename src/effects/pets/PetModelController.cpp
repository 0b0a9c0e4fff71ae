/*
 * Shows and hides a pet's model parts together with its health bar, and keeps one visibility flag
 * that is written to the network stream. Receivers act only when the streamed flag differs from
 * their own. Showing can be delayed by a coroutine, and a later show or hide replaces the one that
 * is waiting.
 */
#include "src/effects/pets/PetModelController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "src/effects/pets/PetHealth.h"

namespace effects {

void PetModelController::BindMethods(engine::MethodTable& t) {
  // The pet's owner, the client that summoned it, decides when it shows.
  t.Rpc("ShowModelRPC", &PetModelController::ShowModelRPC, engine::Sender::Owner());
}

void PetModelController::Awake() { health_ = GetComponent<PetHealth>(); }

void PetModelController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  ignoreNetVisibility_ = false;
  if (isHideOnStart_) HideModel();
}

void PetModelController::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(isVisible_);
    return;
  }
  // Taken from the stream before the checks, so that an ignored update is still consumed and later
  // reads stay in step.
  const engine::Value value = stream.ReceiveNext();
  const bool* visible = value.as<bool>();
  if (!visible || ignoreNetVisibility_ || *visible == isVisible_) return;
  if (*visible) {
    ShowModel(0);
  } else {
    HideModel();
  }
}

void PetModelController::SetPartsActive(bool active) {
  for (const engine::Ref<engine::GameObject>& part : modelParts_) {
    if (engine::GameObject* go = part.get()) go->SetActive(active);
  }
}

void PetModelController::HideModel() {
  // A delayed show left running would bring the model back after this hide.
  if (showRoutine_) StopCoroutine(showRoutine_);
  showRoutine_ = {};
  if (PetHealth* health = health_.get()) health->HideHpBar();
  SetPartsActive(false);
  isVisible_ = false;
}

void PetModelController::ShowModel(float delay) {
  if (showRoutine_) StopCoroutine(showRoutine_);
  showRoutine_ = StartCoroutine(ShowLater(delay));
}

engine::Routine PetModelController::ShowLater(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  showRoutine_ = {};
  if (PetHealth* health = health_.get()) health->ShowHpBar();
  SetPartsActive(true);
  // Set only once the delay is over, so until then the stream goes on sending the previous state.
  isVisible_ = true;
}

void PetModelController::ShowModelForNet(float delay) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PetModelController::ShowModelRPC>(realtime::RpcTarget::All, delay);
}

void PetModelController::ShowModelRPC(float delay) { ShowModel(delay); }

// Switches the model object alone: the parts, the health bar and isVisible_ stay as they are, so
// this change is not streamed.
void PetModelController::EnableModelObject() {
  if (engine::GameObject* model = modelObject_.get()) model->SetActive(true);
}

void PetModelController::DisableModelObject() {
  if (engine::GameObject* model = modelObject_.get()) model->SetActive(false);
}

}  // namespace effects
