/*
 * Keeps a bot with the living players in a dungeon level by finding the nearest hero and, when
 * that hero stands in a waiting room, a point inside it. TryGetWaitingRoomPoint builds on
 * GetLeadHero and leaves its result in movePoint_.
 */
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace bots {

namespace {
// How far past the hero, towards the room's centre, a waiting room draws the bot.
constexpr float kIntoRoom = 3.0f;

engine::Vector3 Ground(engine::Vector3 v) { return engine::Vector3(v.x, 0.0f, v.z); }
}  // namespace

engine::GameObject* Bot::GetLeadHero() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // TryGetWaitingRoomPoint dereferences the rooms controller unchecked, relying on this test to
  // have returned no hero without one.
  if (!director || !engine::Singleton<dungeon::RoomsController>::Get()) return nullptr;
  director->FillAllPlayers(heroes_);
  const engine::Vector3 at = Ground(transform().position());
  engine::GameObject* nearest = nullptr;
  float best = 0.0f;
  for (engine::GameObject* hero : heroes_) {
    const auto* health = hero->GetComponent<player::PlayerHealth>();
    if (BotsController::IsBot(hero) || !health || health->isDead()) continue;
    const float d = glm::distance(at, Ground(hero->transform().position()));
    if (!nearest || d < best) {
      nearest = hero;
      best = d;
    }
  }
  return nearest;
}

bool Bot::TryGetWaitingRoomPoint() {
  const engine::GameObject* hero = GetLeadHero();
  if (!hero) return false;
  const auto& rooms = *engine::Singleton<dungeon::RoomsController>::Get();
  const engine::Vector3 heroAt = hero->transform().position();
  // Scales world units to grid units: a hero at (10, 2, 6) is looked up at (2.5, 1, 1.5).
  const engine::grid::Cell* cell = rooms.FindCellByPosition(engine::Vector3(heroAt.x * 0.25f, heroAt.y * 0.5f, heroAt.z * 0.25f));
  const dungeon::RoomPlacer* room = cell ? rooms.GetRoom(cell->id) : nullptr;
  if (!room || room->isSpawned() || room->isStartRoom()) return false;
  const engine::Vector3 in = Ground(room->GetCenterOfRoom() - heroAt);
  const float length = glm::length(in);
  // With the centre 10 units away the point lies 3 units towards it; at 2 units it is the centre
  // itself, and a zero length is never divided by.
  movePoint_ = length > kIntoRoom ? heroAt + in / length * kIntoRoom : heroAt + in;
  return true;
}

}  // namespace bots
