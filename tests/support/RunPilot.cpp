#include "tests/support/RunPilot.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/dungeon/objects/LevelEndPointController.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/dungeon/rooms/RectContains.h"
#include "src/mobs/LootPickup.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace testing_support {

namespace {
constexpr const char* kFireButton = "HUD/SafeArea/FireButton/Button";
constexpr float kAtPortal = 1.0f;
constexpr float kCornerReached = 0.4f;
// Nearer than this the hero stops to shoot; farther it walks up firing.
constexpr float kShootingDistance = 10.0f;
// Loot lying nearer than this is gone over before walking on.
constexpr float kLootDistance = 12.0f;
// Of four moments in a fight one turns the hero towards the mob, the others stand and shoot: heroes
// whose skill is cast standing still shoot too.
constexpr int kMomentsPerAim = 4;
// A walk that has not moved this far in that many moments steps back for a few.
constexpr float kStuckDistance = 0.3f;
constexpr int kStuckMoments = 10;
constexpr int kBackMoments = 4;

float Flat(engine::Vector3 a, engine::Vector3 b) { return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z)); }

// No wall or closed door stands between the two at chest height.
bool InSight(engine::Vector3 from, engine::Vector3 to) {
  constexpr std::uint32_t kBlocking = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  const engine::Vector3 eye(0, 1, 0);
  const engine::Vector3 d = (to + eye) - (from + eye);
  const float length = glm::length(d);
  return length < 1e-3f || !engine::Physics::Raycast(from + eye, d / length, length, kBlocking, engine::QueryTriggerInteraction::Ignore);
}

// The grid cell under a point; 0 outside every cell. Every client builds the same grid.
std::int32_t RoomAt(engine::Vector3 at) {
  const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
  if (!dungeon || !dungeon->model()) return 0;
  const engine::Vector3 onGrid(at.x * 0.25f, 0.0f, at.z * 0.25f);
  for (const engine::grid::Cell& cell : dungeon->model()->cells()) {
    if (dungeon::RectContains::Contains(cell.bounds, onGrid)) return cell.id;
  }
  return 0;
}

// Every client holds the rooms' networked runtimes, each standing at its cell's centre.
const dungeon::RoomPlacer* RoomOf(std::int32_t cell) {
  for (const dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
    if (RoomAt(room->transform().position()) == cell) return room;
  }
  return nullptr;
}

std::optional<engine::Vector3> EndRoomCentre() {
  for (const dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
    if (room->isEndRoom()) return room->GetCenterOfRoom();
  }
  return std::nullopt;
}

// The centre of the room the hero stands in while its fight waits for the party, as a player
// waits there for the others to come in.
std::optional<engine::Vector3> WaitingRoomCentre(engine::Vector3 hero) {
  const std::int32_t id = RoomAt(hero);
  const dungeon::RoomPlacer* room = id ? RoomOf(id) : nullptr;
  if (!room || room->isSpawned() || room->CurRoomType() == dungeon::RoomPlacer::RoomType::start) return std::nullopt;
  return room->GetCenterOfRoom();
}
}  // namespace

bool RunPilot::PlayToTheExit(double limitSeconds) {
  armed_ = true;
  return PlayUntil(limitSeconds, [&] {
    return world_.In(client_, [] { return engine::SceneManager::Get().GetActiveScene().name != "Generated"; });
  });
}

bool RunPilot::WalkInUnarmedUntilFallen(double limitSeconds) {
  armed_ = false;
  return PlayUntil(limitSeconds, [&] {
    return world_.In(client_, [] {
      const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
      const auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
      return health && health->isDead();
    });
  });
}

bool RunPilot::PlayUntil(double limitSeconds, const std::function<bool()>& done) {
  fireButtonMissing_ = false;
  bool reached = done();
  for (double played = 0; !reached && !fireButtonMissing_ && played < limitSeconds; played += kThinkSeconds) {
    world_.In(client_, [&] {
      if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) Think(*hero);
    });
    world_.RunFor(kThinkSeconds);
    reached = done();
  }
  LetGo();
  return reached;
}

void RunPilot::Think() {
  armed_ = true;
  world_.In(client_, [&] {
    if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) Think(*hero);
  });
}

void RunPilot::LetGo() {
  StopFiring();
  hands_.Steer(engine::Vector3(0));
}

std::optional<engine::Vector3> RunPilot::LootNear(engine::Vector3 hero) {
  std::optional<engine::Vector3> nearest;
  float best = kLootDistance;
  for (const mobs::LootPickup* pickup : engine::FindObjectsOfType<mobs::LootPickup>()) {
    const engine::Vector3 at = pickup->transform().position();
    const float d = Flat(at, hero);
    if (d < best && InSight(hero, at)) {
      best = d;
      nearest = at;
    }
  }
  return nearest;
}

void RunPilot::Think(engine::GameObject& hero) {
  const engine::Vector3 at = hero.transform().position();
  const player::MobHealth* nearest = nullptr;
  float best = kSightDistance;
  for (const player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobHealths()) {
    if (mob->isDead() || !mob->gameObject().activeInHierarchy()) continue;
    const float d = Flat(mob->transform().position(), at);
    if (d < best && InSight(at, mob->transform().position())) {
      best = d;
      nearest = mob;
    }
  }
  if (nearest && !armed_) {
    hands_.Steer(engine::Vector3(0));
    return;
  }
  // A far mob is gone after only in the room the hero clears; the waves of rooms left behind are
  // shot at on the way, as a player walks on.
  if (nearest && (best <= kShootingDistance || RoomAt(nearest->transform().position()) == RoomAt(at))) {
    Fight(at, nearest->transform().position(), best);
    return;
  }
  if (nearest) {
    HoldFire();
  } else {
    StopFiring();
    if (const auto loot = LootNear(at)) {
      Walk(at, *loot);
      return;
    }
  }
  if (const auto* exit = engine::FindObjectOfType<dungeon::LevelEndPointController>()) {
    const engine::Vector3 portal = exit->transform().position();
    if (Flat(portal, at) > kAtPortal) {
      Walk(at, portal);
      return;
    }
    hands_.Steer(engine::Vector3(0));
    hands_.Tap(engine::KeyCode::E);
    return;
  }
  if (const auto centre = WaitingRoomCentre(at)) {
    if (Flat(*centre, at) > kAtPortal) {
      Walk(at, *centre);
    } else {
      hands_.Steer(engine::Vector3(0));
    }
    return;
  }
  if (const auto end = EndRoomCentre()) Walk(at, *end);
}

void RunPilot::HoldFire() {
  if (firing_) return;
  firing_ = hands_.Press(kFireButton);
  fireButtonMissing_ = !firing_;
}

void RunPilot::Fight(engine::Vector3 hero, engine::Vector3 mob, float distance) {
  HoldFire();
  // A far mob is walked up to along the ground, firing, round the corners between.
  if (distance > kShootingDistance) {
    Walk(hero, mob);
    return;
  }
  const bool aim = moment_++ % kMomentsPerAim == 0;
  hands_.Steer(aim ? mob - hero : engine::Vector3(0));
}

void RunPilot::Walk(engine::Vector3 hero, engine::Vector3 goal) {
  // Pressed against a door that opens only to a hero coming into it, a player steps back first.
  if (Flat(hero, lastWalkFrom_) < kStuckDistance) {
    ++stuckMoments_;
  } else {
    stuckMoments_ = 0;
    lastWalkFrom_ = hero;
  }
  if (stuckMoments_ >= kStuckMoments) {
    hands_.Steer(hero - goal);
    if (stuckMoments_ >= kStuckMoments + kBackMoments) stuckMoments_ = 0;
    return;
  }
  engine::NavMeshPath path;
  engine::NavMesh::CalculatePath(hero, goal, engine::NavMesh::AllAreas, path);
  engine::Vector3 next = goal;
  for (const engine::Vector3& corner : path.corners) {
    if (Flat(corner, hero) > kCornerReached) {
      next = corner;
      break;
    }
  }
  hands_.Steer(next - hero);
}

void RunPilot::StopFiring() {
  if (!firing_) return;
  hands_.Release();
  firing_ = false;
}

}  // namespace testing_support
