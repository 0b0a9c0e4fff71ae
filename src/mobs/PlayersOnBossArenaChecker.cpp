/*
 * Gathers heroes by a physics overlap on each Update and remembers their Health through refs. An
 * entry stays after its hero walks out of the sphere, until Clear, so the list means "seen since
 * the last Clear".
 */
#include "src/mobs/PlayersOnBossArenaChecker.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/player/health/Health.h"

namespace mobs {

void PlayersOnBossArenaChecker::Update() {
  const auto found = engine::Physics::OverlapSphere(transform().position(), radius_, 1u << engine::PhysicsLayers::Player);
  for (engine::Collider* collider : found) {
    engine::GameObject& go = collider->gameObject();
    if (!go.CompareTag("Player")) continue;
    player::Health* health = player::Health::GetHealth(&go);
    if (!health) continue;
    // The same hero is found again on every frame, so its Health is compared with the stored ones
    // first.
    const bool known = std::any_of(players_.begin(), players_.end(), [&](const auto& p) { return p.get() == health; });
    if (!known) players_.emplace_back(health);
  }
}

std::vector<player::Health*> PlayersOnBossArenaChecker::GetPlayers() const {
  std::vector<player::Health*> out;
  for (const auto& p : players_) {
    // Skips refs whose Health no longer exists; isDead is not tested here.
    if (player::Health* health = p.get()) out.push_back(health);
  }
  return out;
}

}  // namespace mobs
