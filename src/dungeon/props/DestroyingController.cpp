/*
 * Handles an explosion in two passes, each an overlap query on one layer followed by a loop over
 * the shared hits_ list. Loose pieces are pushed directly through their bodies, while props are
 * broken through DestroyableObject. Force falls off linearly with distance in both. Each pass
 * empties the list, so the next one starts without old colliders.
 */
#include "src/dungeon/props/DestroyingController.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "src/dungeon/props/DestroyableObject.h"

namespace dungeon {

namespace {
constexpr float kSamePointDistance = 0.00001f;
constexpr std::uint32_t kPiecesMask = 1u << engine::PhysicsLayers::Pieces;
constexpr std::uint32_t kPropsMask = 1u << engine::PhysicsLayers::Destroyable;

// Held per client through ClientStatic; once the reference is empty, Get searches again.
struct DestroyingControllerCache {
  engine::Ref<DestroyingController> controller;
};
}  // namespace

DestroyingController& DestroyingController::Get() {
  engine::Ref<DestroyingController>& cached = engine::ClientStatic<DestroyingControllerCache>().controller;
  if (!cached) cached = engine::FindObjectOfType<DestroyingController>();
  if (!cached) cached = &engine::GameObject::Create("DestroyingController").AddComponent<DestroyingController>();
  return *cached;
}

void DestroyingController::ExplodeArea(engine::Vector3 center, float radius, float force, float peaceRadius, float peaceForce) {
  // Pieces are queried before any prop breaks, so this push reaches only the debris that already
  // lay there.
  engine::Physics::OverlapSphere(center, peaceRadius, hits_, kPiecesMask);
  PushPieces(center, peaceRadius, peaceForce);
  engine::Physics::OverlapSphere(center, radius, hits_, kPropsMask);
  BreakProps(center, radius, force);
}

void DestroyingController::PushPieces(engine::Vector3 center, float peaceRadius, float peaceForce) {
  for (engine::Collider* collider : hits_) {
    engine::Rigidbody* body = collider->attachedRigidbody();
    if (!body) continue;
    const engine::Vector3 offset = collider->transform().position() - center;
    const float distance = glm::length(offset);
    // A piece at the very centre has no direction; zero gives it no push and avoids a division by
    // zero.
    const engine::Vector3 direction = distance <= kSamePointDistance ? engine::Vector3(0) : offset / distance;
    // With radius 5 and force 100, a piece 2 away gets 3 * 100 = 300, and one at the edge gets 0.
    body->AddForce((peaceRadius - distance) * direction * peaceForce);
  }
  hits_.clear();
}

void DestroyingController::BreakProps(engine::Vector3 center, float radius, float force) {
  for (engine::Collider* collider : hits_) {
    auto* prop = collider->GetComponent<DestroyableObject>();
    if (!prop) {
      engine::Log::Error("cun't find DestroyableObject component");
      continue;
    }
    // With radius 5 and force 50, a prop 2 away breaks with 150. A large prop can touch the sphere
    // while its origin lies outside; the value is then negative, and DestroyNow raises it to 0, so
    // the prop breaks without a push.
    prop->DestroyNow((radius - glm::distance(center, prop->transform().position())) * force);
  }
  hits_.clear();
}

}  // namespace dungeon
