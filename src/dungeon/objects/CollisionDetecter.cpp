/*
 * Tracks which player-layer objects are inside the trigger, adding on entry and erasing on exit by
 * object identity. Both events also sweep out references whose object has been destroyed, so the
 * list cannot pile up dead entries while heroes come and go.
 */
#include "src/dungeon/objects/CollisionDetecter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"

namespace dungeon {

void CollisionDetecter::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (go.layer() != engine::PhysicsLayers::Player) return;
  DropEmpty();
  // A hero with two colliders is in the set once.
  if (!Contains(&go)) players_.emplace_back(&go);
}

void CollisionDetecter::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  if (go.layer() != engine::PhysicsLayers::Player) return;
  std::erase_if(players_, [&go](const engine::Ref<engine::GameObject>& held) { return held.get() == &go; });
  DropEmpty();
}

bool CollisionDetecter::Contains(const engine::GameObject* go) const {
  // The null test is needed because a destroyed hero's entry also reads as null, so a null
  // argument would match it.
  return go && std::any_of(players_.begin(), players_.end(),
                           [go](const engine::Ref<engine::GameObject>& held) { return held.get() == go; });
}

void CollisionDetecter::DropEmpty() {
  std::erase_if(players_, [](const engine::Ref<engine::GameObject>& held) { return !held; });
}

}  // namespace dungeon
