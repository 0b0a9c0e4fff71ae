/*
 * Plays a pet's departure and arrival around its owner's teleports. Only the owning client listens
 * to the game events; it turns them into remote calls, and every client then runs the same timed
 * sequence of effect and model change. Both sequences share one handle, so starting either one
 * stops the other.
 */
#include "src/effects/pets/PetTeleportController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "src/effects/pets/PetModelController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/PlayerTeleportEvents.h"

namespace effects {

void PetTeleportController::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartTeleportRPC", &PetTeleportController::StartTeleportRPC, engine::Sender::Owner());
  t.Rpc("EndTeleportRPC", &PetTeleportController::EndTeleportRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &PetTeleportController::OnDespawned);
}

void PetTeleportController::Awake() {
  modelController_ = GetComponent<PetModelController>();
  petAnimmator_ = GetComponent<player::PlayerAnimator>();
}

void PetTeleportController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The effect is switched off on every client, before the ownership check that ends this method
  // for the others.
  SetFx(false);
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  // Subscribing on the owner alone keeps the remote calls to one per event; otherwise each client
  // would send its own.
  subs_.Add<core::PlayerStartTeleportToCitadelOrLevelEvent>(this, &PetTeleportController::OnOwnerStartTeleport);
  subs_.Add<core::PlayerCreateEvent>(this, &PetTeleportController::OnPlayerCreate);
}

void PetTeleportController::OnDespawned() { subs_.Clear(); }

void PetTeleportController::OnOwnerStartTeleport() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PetTeleportController::StartTeleportRPC>(realtime::RpcTarget::All);
}

void PetTeleportController::OnPlayerCreate(core::PlayerCreateEventArgs* args) {
  // Only the creation of a new player matters here. The model is then shown at once on all
  // clients, without the teleport effect.
  if (!args || !args->isNewPlayer) return;
  if (PetModelController* model = modelController_.get()) model->ShowModelForNet(0);
}

void PetTeleportController::OnPlayerAppear() {
  // The sender is among the receivers, so the owner's own copy also plays the arrival through
  // EndTeleportRPC.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PetTeleportController::EndTeleportRPC>(realtime::RpcTarget::All);
}

void PetTeleportController::StartTeleportRPC() { StartTeleport(); }

void PetTeleportController::EndTeleportRPC() { EndTeleport(); }

void PetTeleportController::StartTeleport() {
  if (sequence_) StopCoroutine(sequence_);
  sequence_ = StartCoroutine(HideSequence());
}

void PetTeleportController::EndTeleport() {
  if (sequence_) StopCoroutine(sequence_);
  sequence_ = StartCoroutine(ShowSequence());
}

// Timeline: effect and animator flag on at 0 s, model hidden at 1 s, effect and flag off at 3 s.
// The effect is thus already playing when the model disappears and lasts two seconds longer.
engine::Routine PetTeleportController::HideSequence() {
  SetTeleportFlag(true);
  SetFx(true);
  co_await engine::WaitForSeconds{kHideDelay};
  if (PetModelController* model = modelController_.get()) model->HideModel();
  co_await engine::WaitForSeconds{kFxOffDelay};
  SetFx(false);
  SetTeleportFlag(false);
  sequence_ = {};
}

// The same timing as HideSequence, with the model appearing at 1 s under the effect that ends at 3
// s.
engine::Routine PetTeleportController::ShowSequence() {
  SetFx(true);
  co_await engine::WaitForSeconds{kHideDelay};
  if (PetModelController* model = modelController_.get()) model->ShowModel(0);
  co_await engine::WaitForSeconds{kFxOffDelay};
  SetFx(false);
  sequence_ = {};
}

void PetTeleportController::SetFx(bool on) {
  if (engine::GameObject* fx = teleportFx_.get()) fx->SetActive(on);
}

void PetTeleportController::SetTeleportFlag(bool on) {
  player::PlayerAnimator* animator = petAnimmator_.get();
  // The pet may lack the PlayerAnimator or its inner animator; the flag is then skipped and the
  // rest of the sequence goes on.
  if (engine::Animator* a = animator ? animator->animator() : nullptr) a->SetBool("isTeleport", on);
}

}  // namespace effects
