/*
 * Switches a hero's model, model parts and health bar on or off through stored references. The Net
 * variants send the matching remote call to all clients, and each receiver runs the plain
 * HidePlayer or ShowPlayer on its own copy. A new model event refreshes the references, while the
 * local hero entering a door triggers the networked hide.
 */
#include "src/run/PlayerVisibilityController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/DoorEvents.h"
#include "src/player/hero/HeroModelData.h"

namespace run {

namespace {
void SetActiveIfAlive(const engine::Ref<engine::GameObject>& object, bool active) {
  // The reference is tested first, so an object that was not set yet or is already gone is
  // skipped.
  if (object) object->SetActive(active);
}
}  // namespace

void PlayerVisibilityController::BindMethods(engine::MethodTable& t) {
  t.Rpc("HidePlayer", &PlayerVisibilityController::HidePlayer, engine::Sender::Owner());
  t.Rpc("ShowPlayer", &PlayerVisibilityController::ShowPlayer, engine::Sender::Owner());
}

void PlayerVisibilityController::Awake() {
  subs_.Add<dungeon::MyHeroEnterDoorEvent>(this, &PlayerVisibilityController::OnMyHeroEnterDoor);
  subs_.Add<player::NewModelInstantiateEvent>(this, &PlayerVisibilityController::OnNewModelInstantiate);
}

void PlayerVisibilityController::HidePlayer() {
  SetActiveIfAlive(playerModel_, false);
  SetActiveIfAlive(hpBar_, false);
}

void PlayerVisibilityController::ShowPlayer() {
  SetActiveIfAlive(playerModel_, true);
  SetActiveIfAlive(hpBar_, true);
}

template <auto Method>
void PlayerVisibilityController::SendToAll() {
  // Method is a template argument, so the remote call is picked at compile time and must be one
  // that BindMethods registers. Without a view nothing is sent, and nothing changes locally
  // either.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<Method>(realtime::RpcTarget::All);
}

void PlayerVisibilityController::HidePlayerNet() { SendToAll<&PlayerVisibilityController::HidePlayer>(); }
void PlayerVisibilityController::ShowPlayerNet() { SendToAll<&PlayerVisibilityController::ShowPlayer>(); }

void PlayerVisibilityController::SetModelPartsActive(bool active) {
  for (const auto& part : modelParts_) SetActiveIfAlive(part, active);
  SetActiveIfAlive(hpBar_, active);
}

void PlayerVisibilityController::HideModelParts() { SetModelPartsActive(false); }
void PlayerVisibilityController::ShowModelParts() { SetModelPartsActive(true); }

void PlayerVisibilityController::OnNewModelInstantiate(player::HeroModelData* const& model) {
  const auto* view = GetComponent<realtime::NetworkView>();
  // The event can carry the model of another hero, so the owner's view ID must match this object's
  // view before the references are replaced.
  if (!model || !view || model->GetOwnerViewID() != view->viewID()) return;
  playerModel_ = &model->gameObject();
  modelParts_ = model->GetModelParts();
}

void PlayerVisibilityController::OnMyHeroEnterDoor() {
  const auto* view = GetComponent<realtime::NetworkView>();
  // The other clients hold copies of this hero too; the ownership test keeps them from sending a
  // hide that is registered for the owner as sender.
  if (gameObject().activeInHierarchy() && view && view->isMine()) HidePlayerNet();
}

}  // namespace run
