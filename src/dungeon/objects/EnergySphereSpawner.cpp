/*
 * Throws energy spheres from a hero at random intervals during battle, through an exchange between
 * two roles. The owner's Update counts down and asks the master for a drop point at a random
 * distance; the master picks the point and sends it to all clients; the owner alone then shows the
 * effects and launches a local sphere. The delay and distance come from the owner's generator, the
 * point from the master's.
 */
#include "src/dungeon/objects/EnergySphereSpawner.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/objects/EnergySphere.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace dungeon {

namespace {
constexpr float kWorldUnitsPerCell = 4.0f;
constexpr float kFallbackHeight = 0.35f;
constexpr float kWalkableTolerance = 0.01f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace

// The sender rules follow the exchange: the request is accepted from the hero's owner, the answer
// from the master.
void EnergySphereSpawner::BindMethods(engine::MethodTable& t) {
  t.Rpc("AskForDropPoint", &EnergySphereSpawner::AskForDropPoint, engine::Sender::Owner());
  t.Rpc("SpawnEnergySphere", &EnergySphereSpawner::SpawnEnergySphere, engine::Sender::Master());
}

EnergySphereSpawner& EnergySphereSpawner::AddTo(engine::GameObject& hero) {
  auto& spawner = hero.AddComponent<EnergySphereSpawner>();
  engine::GameObject& fx = engine::GameObject::Create(kSpawnFx, &hero.transform());
  BuildSpawnFx(fx);
  fx.SetActive(false);
  spawner.set_spawnFx(&fx);
  return spawner;
}

void EnergySphereSpawner::BuildSpawnFx(engine::GameObject& go) {
  // A flash round the hero's own circle.
  go.set_layer(engine::PhysicsLayers::Fx);
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(2.8f, 0.02f, 2.8f),
                                           engine::Color{0.3f, 0.8f, 1.0f}, engine::Vector3(0, 0.08f, 0));
}

void EnergySphereSpawner::Awake() {
  energySphere = EnergySphere::kTemplate;
  // Mixes the actor number with the object's id so that clients and heroes tend to draw different
  // sequences. Actor 2 with id 10 gives 2 * 7919 + 10 = 15848. The sum is unsigned, so a large or
  // negative id wraps without undefined behaviour.
  rng_ = engine::Rng(static_cast<std::uint32_t>(realtime::RealtimeClient::Get().localActorNumber()) * 7919u +
                     static_cast<std::uint32_t>(gameObject().GetInstanceID()));
  // Has to follow the seeding, since the first delay is drawn from this generator.
  SetTimeToSpawn();
}

realtime::NetworkView* EnergySphereSpawner::View() const { return GetComponent<realtime::NetworkView>(); }

void EnergySphereSpawner::SetTimeToSpawn() { timeToSpawn_ = rng_.Range(minSpawnTimeDelay, maxSpawnTimeDelay); }

void EnergySphereSpawner::Update() {
  realtime::NetworkView* view = View();
  if (!view || !view->isMine()) return;
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // The timer stands still outside battle and goes on from the same value in the next fight.
  if (!director || !director->IsInBattle()) return;
  // Tested before the subtraction, so the request goes out one battle frame after the timer falls
  // below zero: with 0.01 s left and frames of 0.016 s, it drops to -0.006 now and asks on the
  // next frame.
  if (timeToSpawn_ < 0) {
    view->RPC<&EnergySphereSpawner::AskForDropPoint>(realtime::RpcTarget::MasterClient, rng_.Range(minDistance, maxDistance));
    SetTimeToSpawn();
  }
  timeToSpawn_ -= engine::Time::deltaTime();
}

void EnergySphereSpawner::AskForDropPoint(float distance) {
  // A request that reaches a client which is not the master is dropped; the owner has already
  // drawn its next delay and will ask again.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (realtime::NetworkView* view = View()) {
    view->RPC<&EnergySphereSpawner::SpawnEnergySphere>(realtime::RpcTarget::All, distance, GetRandomDropPoint(distance));
  }
}

engine::Vector3 EnergySphereSpawner::GetRandomPoint() {
  const RoomsController* rooms = engine::Singleton<RoomsController>::Get();
  const engine::grid::Cell* room = rooms && rooms->currRoom() ? rooms->FindCellById(rooms->currRoom()->id) : nullptr;
  if (!room) {
    engine::Log::Error("EnergySphereSpawner: no current room; the sphere drops at its spawner");
    return transform().position();
  }
  const engine::grid::Rectangle& r = room->bounds;
  // Bounds are in cells of 4 units, and one cell is kept free at each side: X 5 with width 6 gives
  // a range from 24 to 40.
  const float x = rng_.Range(static_cast<float>(r.X() + 1) * kWorldUnitsPerCell,
                             static_cast<float>(r.X() + r.width() - 1) * kWorldUnitsPerCell);
  const float z = rng_.Range(static_cast<float>(r.Z() + 1) * kWorldUnitsPerCell,
                             static_cast<float>(r.Z() + r.length() - 1) * kWorldUnitsPerCell);
  return engine::NavMesh::NearestWalkablePoint(engine::Vector3(x, kFallbackHeight, z));
}

// Tries random directions at the given distance and takes the first spot that is walkable, in the
// current room and at least minDistance away. If every try fails, it returns the random room point
// drawn at the start, which keeps to neither distance.
engine::Vector3 EnergySphereSpawner::GetRandomDropPoint(float distance) {
  const engine::Vector3 fallback = GetRandomPoint();
  const engine::Vector3 from = transform().position();
  for (int i = 0; i < kDropPointTries; ++i) {
    const float angle = rng_.Range(0.0f, 360.0f) * kDegreesToRadians;
    // Angle 0 points along z and 90 degrees along x, so a distance of 5 gives the offsets (0, 0,
    // 5) and (5, 0, 0).
    const engine::Vector3 candidate = from + engine::Vector3(std::sin(angle), 0, std::cos(angle)) * distance;
    engine::Vector3 point = engine::NavMesh::NearestWalkablePoint(candidate);
    // Levelled with the hero, as the candidate already is, so both distances below are measured
    // flat.
    point.y = from.y;
    if (!IsInThisRoom(point) || glm::distance(point, from) < minDistance) continue;
    // An unwalkable candidate is moved to the nearest walkable point. A shift above the tolerance
    // reveals that, and another direction is tried instead of changing the throw's length.
    if (glm::distance(point, candidate) <= kWalkableTolerance) return point;
  }
  return fallback;
}

bool EnergySphereSpawner::IsInThisRoom(engine::Vector3 point) const {
  const RoomsController* rooms = engine::Singleton<RoomsController>::Get();
  if (!rooms || !rooms->currRoom()) return false;
  // Converts world units to grid units, 4 per cell across and 2 per unit of height: x 26 and z 10
  // become 6.5 and 2.5.
  const engine::grid::Cell* cell = rooms->FindCellByPosition(engine::Vector3(point.x * 0.25f, point.y * 0.5f, point.z * 0.25f));
  return cell && cell->id == rooms->currRoom()->id;
}

void EnergySphereSpawner::SpawnEnergySphere(float, engine::Vector3 dropPoint) {
  realtime::NetworkView* view = View();
  if (!view || !view->isMine()) return;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(spawnSoundName, &transform());
  if (spawnFx_) {
    // The earlier flash would otherwise end on its own schedule and switch the new one off too
    // soon.
    if (spawnFxRoutine_) StopCoroutine(spawnFxRoutine_);
    spawnFxRoutine_ = StartCoroutine(ShowSpawnFx());
  }
  engine::GameObject* sphere = core::PoolsManager::Inst(energySphere, transform().position(), transform().rotation());
  auto* thrower = sphere ? sphere->GetComponent<skills::ThrowingObjectController>() : nullptr;
  if (!thrower) {
    engine::Log::Error("EnergySphereSpawner: \"" + energySphere + "\" is no thrown sphere");
    return;
  }
  // The target takes the hero's present height, not the height sent. The hero passed here is the
  // owner whose touch the sphere later accepts.
  thrower->RunLocaly(engine::Vector3(dropPoint.x, transform().position().y, dropPoint.z), gameObject());
}

engine::Routine EnergySphereSpawner::ShowSpawnFx() {
  spawnFx_->SetActive(true);
  co_await engine::WaitForSeconds{kSpawnFxTime};
  // Tested again because the effect object may have been destroyed during the wait.
  if (spawnFx_) spawnFx_->SetActive(false);
  spawnFxRoutine_ = {};
}

}  // namespace dungeon
