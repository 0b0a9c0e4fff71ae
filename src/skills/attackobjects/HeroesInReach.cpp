/*
 * Finds and hurts heroes around a point or along a swept sphere. Each client deals only with its
 * own hero, and the master also with bots, so an attack that runs on every client doesn't hurt the
 * same one several times over. Damage measures distance through LocalHero and Bots, while the two
 * line methods cast against the Player layer. The damage is dealt under player id -1, with the
 * owner object passed along.
 */
#include "src/skills/attackobjects/HeroesInReach.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace skills {

namespace {
// Compares squares to spare the root, and the edge counts as inside: an offset of (3, 0, 4)
// against radius 5 gives 25 <= 25.
bool Within(const engine::GameObject& hero, engine::Vector3 center, float radius) {
  const engine::Vector3 d = hero.transform().position() - center;
  return glm::dot(d, d) <= radius * radius;
}
}  // namespace

// Null when there is no hero, it is out of reach or it has no PlayerHealth. Unlike Bots, this does
// not look at whether the hero is dead.
player::PlayerHealth* HeroesInReach::LocalHero(engine::Vector3 center, float radius) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero || !Within(*hero, center, radius)) return nullptr;
  return hero->GetComponent<player::PlayerHealth>();
}

std::vector<player::PlayerHealth*> HeroesInReach::Bots(engine::Vector3 center, float radius) {
  std::vector<player::PlayerHealth*> found;
  // Off the master the list is empty, so callers can loop over it without asking who is master.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return found;
  for (bots::Bot* bot : bots::BotsController::GetAllBots()) {
    if (!bot || !Within(bot->gameObject(), center, radius)) continue;
    auto* health = bot->GetComponent<player::PlayerHealth>();
    if (health && !health->isDead()) found.push_back(health);
  }
  return found;
}

void HeroesInReach::Damage(engine::Vector3 center, float radius, int damage, engine::GameObject* owner) {
  if (player::PlayerHealth* hero = LocalHero(center, radius)) {
    hero->Damage(damage, -1, owner, engine::Vector3(0), false, false, nullptr);
  }
  // Bots returns a finished list, so the damage is dealt after the walk over the controller's bots
  // and cannot disturb it.
  for (player::PlayerHealth* bot : Bots(center, radius)) {
    bot->Damage(damage, -1, owner, engine::Vector3(0), false, false, nullptr);
  }
}

void HeroesInReach::DamageAlong(engine::Vector3 start, engine::Vector3 end, float radius, int damage, engine::GameObject* owner,
                                engine::Vector3 force, bool withBots) {
  const engine::Vector3 along = end - start;
  const float length = glm::length(along);
  // A line without length has no direction to sweep, so nobody is hurt, not even a hero standing
  // on the point.
  if (length <= 1e-5f) return;
  const std::vector<engine::RaycastHit> hits =
      engine::Physics::SphereCastAll(start, radius, along / length, length, 1u << engine::PhysicsLayers::Player);
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const bool bots = withBots && realtime::RealtimeClient::Get().isMasterClient();
  std::vector<player::PlayerHealth*> struck;
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    engine::GameObject& target = hit.collider->gameObject();
    if (&target != hero && !(bots && bots::BotsController::IsBot(&target))) continue;
    auto* health = player::PlayerHealth::GetPlayerHealth(&target);
    // One hero can be hit through several colliders; struck lets each health take the damage once
    // per call, however many hits lead to it.
    if (!health || health->isDead() || std::find(struck.begin(), struck.end(), health) != struck.end()) continue;
    struck.push_back(health);
    health->Damage(damage, -1, owner, force, false, false, nullptr);
  }
}

void HeroesInReach::DamageFirstAlong(engine::Vector3 start, engine::Vector3 end, float radius, int damage,
                                     engine::GameObject* owner, bool withBots) {
  const engine::Vector3 along = end - start;
  const float length = glm::length(along);
  if (length <= 1e-5f) return;
  engine::RaycastHit hit;
  // Only the first thing met counts. If that is another client's hero, the checks below end the
  // call here and nobody behind it is hurt, whereas DamageAlong goes on down the line.
  if (!engine::Physics::SphereCast(start, radius, along / length, hit, length, 1u << engine::PhysicsLayers::Player)) return;
  if (!hit.collider) return;
  engine::GameObject& target = hit.collider->gameObject();
  const bool bot = withBots && realtime::RealtimeClient::Get().isMasterClient() && bots::BotsController::IsBot(&target);
  if (&target != run::GameManager::Get().GetCurrentPlayer() && !bot) return;
  auto* health = player::PlayerHealth::GetPlayerHealth(&target);
  if (health && !health->isDead()) health->Damage(damage, -1, owner, engine::Vector3(0), false, false, nullptr);
}

void HeroesInReach::PlayNearHero(const char* sound, engine::Vector3 at) {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero || !engine::AudioManager::Exists()) return;
  // Measured from this client's hero, so each client decides for itself whether it hears the
  // sound; at exactly kHearingDistance it still plays.
  if (glm::distance(hero->transform().position(), at) > kHearingDistance) return;
  engine::AudioManager::Get().PlayAt(sound, at);
}

}  // namespace skills
