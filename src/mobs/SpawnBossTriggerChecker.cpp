/*
 * Turns a fresh tap or click into a summon click on the client that owns the hero. Each frame it
 * takes one screen point, casts a ray from the main camera through it and publishes the hit object
 * if it carries the tag. Any step that fails ends the work for that frame.
 */
#include "src/mobs/SpawnBossTriggerChecker.h"

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Ray.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobskills/BossEvents.h"

namespace mobs {

void SpawnBossTriggerChecker::Update() {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  engine::Vector2 pointer;
  // Touch comes before the mouse: while a finger is down the mouse is not read, and a held or
  // moving first touch returns here, so one tap publishes once.
  if (engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    pointer = touch.position;
  } else if (engine::Input::GetMouseButtonDown(0)) {
    pointer = engine::Input::mousePosition();
  } else {
    return;
  }
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(pointer, 0));
  // The mask below holds the TipUI bit alone, so colliders on other layers can't block the ray.
  engine::RaycastHit hit;
  // The summon ring's collider is a trigger.
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, kReach, 1u << engine::PhysicsLayers::TipUI,
                                engine::QueryTriggerInteraction::Collide) ||
      !hit.collider) {
    return;
  }
  engine::GameObject* target = &hit.collider->gameObject();
  if (!target->CompareTag(kSpawnBossTag)) return;
  core::GlobalEventManager::Get().GetEvent<mobskills::OnSpawnBossClickEvent>().Publish(target);
}

}  // namespace mobs
