/*
 * Picks an aim target for the local hero by gathering the mobs in range, testing each for a clear
 * line past walls, and taking the nearest of those in sight. Hidden mobs are considered only if no
 * mob is visible.
 */
#include "src/skills/attackobjects/AutoTargetController.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"

namespace skills {

namespace {
constexpr float kSightRadius = 0.3f;
// Sight is checked from this world height, whatever the hero's.
constexpr float kSightHeight = 1.5f;

// Returns nullptr for an empty list. On a tie the earlier candidate stays: distances 4, 2, 2 give
// the second.
engine::GameObject* Nearest(const std::vector<engine::GameObject*>& candidates, engine::Vector3 from) {
  engine::GameObject* nearest = nullptr;
  float best = 0;
  for (engine::GameObject* candidate : candidates) {
    const float distance = glm::length(candidate->transform().position() - from);
    if (nearest && best <= distance) continue;
    nearest = candidate;
    best = distance;
  }
  return nearest;
}
}  // namespace

AutoTargetController& AutoTargetController::Get() { return engine::Singleton<AutoTargetController>::Get(); }

engine::GameObject* AutoTargetController::GetTarget(float distance) {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  if (!hero) return nullptr;
  const engine::Vector3 from = hero->transform().position();
  std::vector<engine::GameObject*> candidates;
  std::vector<engine::GameObject*> visible;
  constexpr std::uint32_t walls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobsInRadius(from, distance, nullptr)) {
    engine::GameObject& go = mob->gameObject();
    candidates.push_back(&go);
    const engine::Vector3 to = go.transform().position() - from;
    const float length = glm::length(to);
    engine::RaycastHit hit;
    // A mob at the hero's own position counts as visible, since dividing by a length near zero
    // gives no usable direction. Otherwise the cast runs parallel to the line from hero to mob:
    // hero (0, 0, 0) and mob (3, 0, 4) give direction (0.6, 0, 0.8) for 5 units, starting at (0,
    // 1.5, 0).
    if (length < 1e-5f || !engine::Physics::SphereCast(engine::Vector3(from.x, kSightHeight, from.z), kSightRadius, to / length,
                                                       hit, length, walls, engine::QueryTriggerInteraction::Ignore)) {
      visible.push_back(&go);
    }
  }
  // A visible mob 6 units away is chosen over a hidden one at 2.
  return Nearest(visible.empty() ? candidates : visible, from);
}

}  // namespace skills
