/*
 * Holds the boss's sphere point at one world rotation and applies the master's commands to each
 * client's own sphere list. EnableColliders and ClearSpheres check for the master and send; the
 * RPC methods do the work locally on every client.
 */
#include "src/mobskills/SpherePointController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace mobskills {

void SpherePointController::BindMethods(engine::MethodTable& t) {
  t.Rpc("DisableSpheresCollidersRPC", &SpherePointController::DisableSpheresCollidersRPC, engine::Sender::Master());
  t.Rpc("ClearSpheresRPC", &SpherePointController::ClearSpheresRPC, engine::Sender::Master());
}

engine::Transform& SpherePointController::point() const {
  engine::GameObject* point = point_.get();
  return point ? point->transform() : transform();
}

void SpherePointController::Awake() { rotation_ = point().rotation(); }

void SpherePointController::LateUpdate() {
  // Runs after the frame's Update calls, undoing the turn the child inherited from the boss.
  // Without the check, point() would fall back to the boss and freeze its own rotation.
  if (point_) point().set_rotation(rotation_);
}

void SpherePointController::EnableColliders(bool isEnable) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&SpherePointController::DisableSpheresCollidersRPC>(realtime::RpcTarget::All, isEnable);
  }
}

void SpherePointController::ClearSpheres() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&SpherePointController::ClearSpheresRPC>(realtime::RpcTarget::All);
}

void SpherePointController::DisableSpheresCollidersRPC(bool isEnable) {
  // Having a list is itself the mark that it was taken, so even an empty one is not gathered
  // again.
  if (!colliders_) {
    colliders_.emplace();
    for (const engine::Ref<engine::GameObject>& sphere : spheres_) {
      if (engine::GameObject* go = sphere.get()) {
        if (auto* capsule = go->GetComponent<engine::CapsuleCollider>()) colliders_->emplace_back(capsule);
      }
    }
  }
  for (const engine::Ref<engine::CapsuleCollider>& collider : *colliders_) {
    // A trigger does not block, so solid (true) means isTrigger false.
    if (engine::CapsuleCollider* capsule = collider.get()) capsule->set_isTrigger(!isEnable);
  }
}

void SpherePointController::ClearSpheresRPC() {
  for (const engine::Ref<engine::GameObject>& sphere : spheres_) {
    if (engine::GameObject* go = sphere.get()) go->transform().SetParent(nullptr, true);
  }
  spheres_.clear();
  // The collider list is separate from spheres_, so it still reaches the released spheres and
  // makes them solid again. The check keeps a clear without an earlier switch from building a
  // list.
  if (colliders_) DisableSpheresCollidersRPC(true);
  colliders_.reset();
}

}  // namespace mobskills
