#include "tests/support/RunPilot.h"

#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/dungeon/objects/EndGamePortal.h"
#include "src/dungeon/objects/LevelEndPointController.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/dungeon/rooms/RectContains.h"
#include "src/mobs/LootPickup.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/run/hub/ObeliskController.h"
#include "src/run/hub/PortalToLevel.h"

namespace testing_support {

namespace {
constexpr const char* kFireButton = "HUD/SafeArea/FireButton/Button";
constexpr const char* kHub = "\xD0\xA1itadel";
constexpr float kAtPortal = 1.0f;
constexpr float kCornerReached = 0.4f;
// Nearer than this the hero stops to shoot; farther it walks up firing.
constexpr float kShootingDistance = 10.0f;
// Unarmed, the hero walks up to a mob it sees until it is this near.
constexpr float kAmongMobs = 3.0f;
// Loot lying nearer than this is gone over before walking on.
constexpr float kLootDistance = 12.0f;
// Of four moments in a fight one turns the hero towards the mob, the others stand and shoot: heroes
// whose skill is cast standing still shoot too.
constexpr int kMomentsPerAim = 4;
// A walk that has not moved this far in that many moments steps back for a few.
constexpr float kStuckDistance = 0.3f;
constexpr int kStuckMoments = 10;
constexpr int kBackMoments = 4;
// Nearer a door than this the hero walks on into the cell beyond it.
constexpr float kAtDoor = 2.5f;
// A locked door leads into a room no one entered: the party's one key opens it, so a player goes
// through one only where no unlocked way leads on.
constexpr float kLockedDoorCost = 1000.0f;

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

// The point a hero walks to next on its way across the level: the first door of the cheapest way
// from its cell to the goal's, or, standing at that door, a step through it. None in
// the goal's cell or off the grid: the hero walks straight to the goal.
std::optional<engine::Vector3> NextDoorway(engine::Vector3 hero, engine::Vector3 goal) {
  const std::int32_t from = RoomAt(hero);
  const std::int32_t to = RoomAt(goal);
  if (!from || !to || from == to) return std::nullopt;
  struct Edge {
    std::int32_t cell;
    float cost;
    const dungeon::RoomDoor* door;
  };
  std::map<std::int32_t, std::vector<Edge>> edges;
  for (const dungeon::RoomDoor* door : engine::FindObjectsOfType<dungeon::RoomDoor>()) {
    const auto& cells = door->cellDoor().adjacentCells;
    const float cost = door->isLocked() ? kLockedDoorCost : 1.0f;
    edges[cells[0]].push_back({cells[1], cost, door});
    edges[cells[1]].push_back({cells[0], cost, door});
  }
  std::map<std::int32_t, float> cost{{from, 0.0f}};
  std::map<std::int32_t, const dungeon::RoomDoor*> firstDoor;
  using Reached = std::pair<float, std::int32_t>;
  std::priority_queue<Reached, std::vector<Reached>, std::greater<>> open;
  open.push({0.0f, from});
  while (!open.empty()) {
    const auto [at, cell] = open.top();
    open.pop();
    if (at > cost[cell]) continue;
    if (cell == to) break;
    for (const Edge& edge : edges[cell]) {
      const float next = at + edge.cost;
      const auto known = cost.find(edge.cell);
      if (known != cost.end() && known->second <= next) continue;
      cost[edge.cell] = next;
      firstDoor[edge.cell] = cell == from ? edge.door : firstDoor[cell];
      open.push({next, edge.cell});
    }
  }
  const auto found = firstDoor.find(to);
  if (found == firstDoor.end()) return std::nullopt;
  const dungeon::RoomDoor& door = *found->second;
  const engine::Vector3 at = door.transform().position();
  if (Flat(at, hero) > kAtDoor) return at;
  const auto& side = door.cellDoor();
  const bool forth = side.adjacentCells[0] == from;
  const engine::grid::IntVector& near = side.adjacentTiles[forth ? 0 : 1];
  const engine::grid::IntVector& far = side.adjacentTiles[forth ? 1 : 0];
  const engine::Vector3 across(static_cast<float>(far.x - near.x), 0.0f, static_cast<float>(far.z - near.z));
  return at + 4.0f * across;
}

// The heroes of the party's players, not its bots, each on every client.
std::vector<const engine::GameObject*> PartyHeroes() {
  std::vector<const engine::GameObject*> heroes;
  for (const engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    if (hero && !hero->GetComponent<bots::Bot>()) heroes.push_back(hero);
  }
  return heroes;
}

std::int32_t ViewOf(const engine::GameObject& hero) {
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  return view ? view->viewID() : 0;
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

std::optional<engine::Vector3> RunPilot::WayOut() {
  if (const auto* exit = engine::FindObjectOfType<dungeon::LevelEndPointController>()) return exit->transform().position();
  const auto* end = engine::FindObjectOfType<dungeon::EndGamePortal>();
  if (end && end->isActive()) return end->transform().position();
  return std::nullopt;
}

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
  if (engine::SceneManager::Get().GetActiveScene().name == kHub) {
    ThinkInTheHub(at);
    return;
  }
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
  // Unarmed, the hero goes among the mobs it sees and stands there.
  if (nearest && !armed_) {
    if (best > kAmongMobs) {
      Walk(at, nearest->transform().position());
    } else {
      hands_.Steer(engine::Vector3(0));
    }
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
  if (const auto out = WayOut()) {
    HoldOn(at, *out);
    return;
  }
  // Two players each waiting in another room would wait for ever: the one whose hero came first
  // into the run leads, and the others go to the room it waits in.
  if (const auto lead = LeadWaitingElsewhere(hero)) {
    Walk(at, *lead);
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

std::optional<engine::Vector3> RunPilot::LeadWaitingElsewhere(const engine::GameObject& own) {
  const engine::GameObject* lead = nullptr;
  for (const engine::GameObject* hero : PartyHeroes()) {
    if (!lead || ViewOf(*hero) < ViewOf(*lead)) lead = hero;
  }
  if (!lead || lead == &own) return std::nullopt;
  const engine::Vector3 at = lead->transform().position();
  if (RoomAt(at) == RoomAt(own.transform().position())) return std::nullopt;
  return WaitingRoomCentre(at);
}

void RunPilot::ThinkInTheHub(engine::Vector3 hero) {
  StopFiring();
  if (!run::ObeliskController::isObeliskActive()) {
    if (const auto* obelisk = engine::FindObjectOfType<run::ObeliskController>()) {
      HoldOn(hero, obelisk->transform().position());
      return;
    }
  }
  const run::PortalToLevel* lowest = nullptr;
  for (const run::PortalToLevel* portal : engine::FindObjectsOfType<run::PortalToLevel>()) {
    if (!lowest || portal->levelNum() < lowest->levelNum()) lowest = portal;
  }
  if (lowest) {
    HoldOn(hero, lowest->transform().position());
  } else {
    hands_.Steer(engine::Vector3(0));
  }
}

void RunPilot::HoldOn(engine::Vector3 hero, engine::Vector3 point) {
  if (Flat(point, hero) > kAtPortal) {
    Walk(hero, point);
    return;
  }
  hands_.Steer(engine::Vector3(0));
  hands_.Tap(engine::KeyCode::E);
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
  const engine::Vector3 target = NextDoorway(hero, goal).value_or(goal);
  engine::NavMeshPath path;
  engine::NavMesh::CalculatePath(hero, target, engine::NavMesh::AllAreas, path);
  engine::Vector3 next = target;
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
