/*
 * Changes how the mob looks on every client: weapon trails shown or hidden, and the model turned
 * invisible and back. The public calls only send a remote call through the mob's NetworkView, and
 * the matching RPC methods do the work on each client that receives it. Going invisible stores
 * each recoloured shape with its old colour in defaultMaterials_, and RestoreMaterials needs that
 * list to undo the change.
 */
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "src/effects/fx/HighlightMob.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

void MobController::SetTrails(std::vector<engine::GameObject*> trails) {
  trails_.assign(trails.begin(), trails.end());
  // Newly set trails start hidden, on this client only and without a remote call.
  ShowTrails(false);
}

void MobController::ActivateTrails() {
  if (!HasTrails()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::ActivateTrailsRPC>(realtime::RpcTarget::All);
}

void MobController::DeactivateTrails() {
  if (!HasTrails()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::DeactivateTrailsRPC>(realtime::RpcTarget::All);
}

void MobController::ActivateTrailsRPC() { ShowTrails(true); }

void MobController::DeactivateTrailsRPC() { ShowTrails(false); }

void MobController::ShowTrails(bool shown) {
  for (const engine::Ref<engine::GameObject>& trail : trails_) {
    // The reference is checked because a trail object may have been destroyed since SetTrails, and
    // one already in the wanted state is left alone.
    if (engine::GameObject* go = trail.get(); go && go->activeSelf() != shown) go->SetActive(shown);
  }
}

void MobController::SetInvisState() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::SetInvisMaterialRPC>(realtime::RpcTarget::All);
}

void MobController::SetDefaultState() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobController::SetDefaultMaterialRPC>(realtime::RpcTarget::All);
}

void MobController::SetInvisMaterialRPC() {
  if (auto* collider = GetComponent<engine::Collider>()) collider->set_enabled(false);
  // A second call keeps the colours remembered by the first.
  if (isInvisible_) return;
  // Set before any shape is touched, so that a repeated call returns above instead of storing the
  // invisible colour as the default one.
  isInvisible_ = true;
  // The colours kept for the way back are the model's own, not a hit flash's.
  if (auto* flash = GetComponent<effects::HighlightMob>()) flash->Clear();
  std::vector<engine::MeshShape*> shapes;
  gameObject().GetComponentsInChildren(shapes, true);
  for (engine::MeshShape* shape : shapes) {
    if (shape->gameObject().layer() != engine::PhysicsLayers::MobModel) continue;
    defaultMaterials_.emplace_back(engine::Ref<engine::MeshShape>(shape), shape->color());
    shape->set_color(invisibleMaterial_);
  }
}

void MobController::SetDefaultMaterialRPC() {
  // A mob that died meanwhile keeps its collider off.
  const player::MobHealth* health = mobHealth_.get();
  // With no health component found, the mob counts as living and its collider comes back on.
  if (auto* collider = GetComponent<engine::Collider>(); collider && !(health && health->isDead())) collider->set_enabled(true);
  RestoreMaterials();
}

void MobController::RestoreMaterials() {
  for (const auto& [shape, color] : defaultMaterials_) {
    if (engine::MeshShape* s = shape.get()) s->set_color(color);
  }
  // The list is emptied together with the flag, so the next invisibility records fresh colours and
  // holds no shape twice.
  defaultMaterials_.clear();
  isInvisible_ = false;
}

}  // namespace mobs
