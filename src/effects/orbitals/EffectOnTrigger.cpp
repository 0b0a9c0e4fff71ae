/*
 * Reports mobs touched by a frost or lightning ball to the OrbitalsController given through Set,
 * naming them by network view id. The touch itself applies no effect.
 */
#include "src/effects/orbitals/EffectOnTrigger.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/effects/orbitals/OrbitalsController.h"

namespace effects {

void EffectOnTrigger::Set(OrbitalsController& controller) { orbitalsController_ = engine::Ref<OrbitalsController>(&controller); }

void EffectOnTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != engine::PhysicsLayers::Mob) return;
  OrbitalsController* controller = orbitalsController_.get();
  // The id is what the controller sends to other clients, so a mob without a view cannot be
  // reported.
  const auto* view = other.gameObject().GetComponentInParent<realtime::NetworkView>();
  if (!controller || !view) return;
  if (orbitObject_ == OrbitObjectType::lightningball) controller->ApplyLightningballEffect(view->viewID());
  if (orbitObject_ == OrbitObjectType::frostball) controller->ApplyFrosballEffect(view->viewID());
}

}  // namespace effects
