/*
 * Switches a boss's two hand meshes off and on, in step on every client. Each public Hide or Show
 * call goes through Send, which lets only the master broadcast the matching RPC, and the receivers
 * then toggle just the mesh, so the hand objects themselves stay active. SetHands has to come
 * before Start, which passes both objects to the behaviour tree.
 */
#include "src/mobskills/MechanogolemHandsController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace mobskills {

void MechanogolemHandsController::BindMethods(engine::MethodTable& t) {
  t.Rpc("HideRightHandRPC", &MechanogolemHandsController::HideRightHandRPC, engine::Sender::Master());
  t.Rpc("HideLeftHandRPC", &MechanogolemHandsController::HideLeftHandRPC, engine::Sender::Master());
  t.Rpc("ShowRightHandRPC", &MechanogolemHandsController::ShowRightHandRPC, engine::Sender::Master());
  t.Rpc("ShowLeftHandRPC", &MechanogolemHandsController::ShowLeftHandRPC, engine::Sender::Master());
}

void MechanogolemHandsController::SetHands(engine::GameObject* rightHand, engine::GameObject* leftHand) {
  rightHand_ = rightHand;
  leftHand_ = leftHand;
  // The meshes are looked up once, here. A hand that is null or has no MeshShape leaves its
  // reference empty, and its Hide and Show receivers then do nothing.
  rightRenderer_ = rightHand ? rightHand->GetComponent<engine::MeshShape>() : nullptr;
  leftRenderer_ = leftHand ? leftHand->GetComponent<engine::MeshShape>() : nullptr;
}

void MechanogolemHandsController::Start() {
  if (auto* tree = GetComponent<engine::bt::BehaviourTree>()) {
    tree->SetVariableValue("rightHand", rightHand_);
    tree->SetVariableValue("leftHand", leftHand_);
  }
}

// The receiver is a template argument, so the four senders share one master check. The master's
// own meshes also change only through the RPC, so without a NetworkView nothing changes even
// locally.
template <void (MechanogolemHandsController::*Rpc)()>
void MechanogolemHandsController::Send() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<Rpc>(realtime::RpcTarget::All);
}

void MechanogolemHandsController::HideRightHand() { Send<&MechanogolemHandsController::HideRightHandRPC>(); }
void MechanogolemHandsController::HideLeftHand() { Send<&MechanogolemHandsController::HideLeftHandRPC>(); }
void MechanogolemHandsController::ShowRightHand() { Send<&MechanogolemHandsController::ShowRightHandRPC>(); }
void MechanogolemHandsController::ShowLeftHand() { Send<&MechanogolemHandsController::ShowLeftHandRPC>(); }

void MechanogolemHandsController::HideRightHandRPC() {
  if (engine::MeshShape* shape = rightRenderer_.get()) shape->set_enabled(false);
}
void MechanogolemHandsController::HideLeftHandRPC() {
  if (engine::MeshShape* shape = leftRenderer_.get()) shape->set_enabled(false);
}
void MechanogolemHandsController::ShowRightHandRPC() {
  if (engine::MeshShape* shape = rightRenderer_.get()) shape->set_enabled(true);
}
void MechanogolemHandsController::ShowLeftHandRPC() {
  if (engine::MeshShape* shape = leftRenderer_.get()) shape->set_enabled(true);
}

// False also means that the hand has no mesh, so it does not prove that a hide has arrived.
bool MechanogolemHandsController::isShown(bool isRightHand) const {
  const engine::MeshShape* shape = isRightHand ? rightRenderer_.get() : leftRenderer_.get();
  return shape && shape->enabled();
}

}  // namespace mobskills
