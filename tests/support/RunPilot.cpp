#include "tests/support/RunPilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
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
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/ui/npc/BlessingPanel.h"
#include "src/ui/npc/GirlPanel.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/dungeon/objects/EndGamePortal.h"
#include "src/dungeon/objects/LevelEndPointController.h"
#include "src/dungeon/build/DungeonChunk.h"
#include "src/dungeon/build/DungeonGenerator.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"
#include "engine/grid/CellType.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/dungeon/rooms/RectContains.h"
#include "src/mobs/LootPickup.h"
#include "src/player/PlayerInteractController.h"
#include "src/run/PickUp.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobCharge.h"
#include "src/mobskills/MobsBombs.h"
#include "src/mobskills/MobsProjectiles.h"
#include "src/mobskills/MobsRays.h"
#include "src/mobskills/MobsVoids.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/perks/LevelUpPanel.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/run/LevelEndPointInteract.h"
#include "src/run/hub/ObeliskController.h"
#include "src/run/hub/PortalToLevel.h"
#include "src/shop/chests/LevelChestPanel.h"

namespace testing_support {

namespace {
constexpr const char* kFireButton = "HUD/SafeArea/FireButton/Button";
constexpr const char* kFirstPerk = "HUD/SafeArea/LevelUpPanel/Window/PerkPanel/Buttons/Perk1";
constexpr const char* kReviveForAnAd = "HUD/SafeArea/RevivePanel/frame/buttons/ADButton";
constexpr const char* kLeaveGirl = "HUD/SafeArea/GirlPanel/CloseButton";
constexpr const char* kLeaveJinn = "HUD/SafeArea/BlessingPanel/CloseButton";
constexpr const char* kLeaveLevelChest = "HUD/SafeArea/LevelChestPanel/animation/content/closeButton";
constexpr const char* kHub = "\xD0\xA1itadel";

// The close button of the girl's, the jinn's or a level chest's panel while one shows, else none.
// A hero that walks into the level's chest gets its panel, which the pilot closes to walk on.
const char* PilotNpcPanelLeave() {
  const auto* girl = engine::FindObjectOfType<ui::GirlPanel>();
  if (girl && girl->isOpen()) return kLeaveGirl;
  const auto* jinn = engine::FindObjectOfType<ui::BlessingPanel>();
  if (jinn && jinn->isOpen()) return kLeaveJinn;
  const auto* chest = engine::FindObjectOfType<shop::LevelChestPanel>();
  return chest && chest->isOpen() ? kLeaveLevelChest : nullptr;
}

// A hero in a jinn's, the girl's or a level chest's panel counts as dead to the mobs, but has not
// fallen.
bool PilotHeroFallen(const engine::GameObject& hero) {
  const auto* health = hero.GetComponent<player::PlayerHealth>();
  return health && health->isDead() && !PilotNpcPanelLeave();
}
constexpr float kAtPortal = 1.0f;
constexpr float kCornerReached = 0.4f;
// Nearer than this the hero fights where it is; farther it walks up firing.
constexpr float kShootingDistance = 10.0f;
// Unarmed, the hero walks up to a mob it sees until it is this near.
constexpr float kAmongMobs = 3.0f;
// Loot lying nearer than this is gone over before walking on.
constexpr float kLootDistance = 12.0f;
// In a fight the hero keeps within its weapon's reach of the mob it shoots, out of a melee mob's
// arm and farther from a boss, circling it meanwhile: a rush or a volley aimed where it stood misses.
constexpr float kKeepFromMob = 5.0f;
constexpr float kKeepFromBoss = 8.0f;
constexpr float kBossShootingDistance = 13.0f;
// Mobs nearer than this crowd the hero: it steps away from them as it circles.
constexpr float kCrowded = 3.0f;
// A circling hero that has not moved in a moment, or whose free way leads back, turns the other
// way round, once in so many moments at most.
constexpr int kCircleStuckMoments = 5;
// The way the hero steps is free when no wall stands this near along it and the ground goes on.
constexpr float kStepAhead = 2.0f;
// Dangers: a mob's projectile within the first distance that will pass nearer than the second, a
// bomb's or zone's reach plus a margin, a ray's or a lined-up rush's line nearer than its half width.
constexpr float kProjectileSeen = 9.0f;
constexpr float kProjectileMiss = 1.6f;
constexpr float kBlastMargin = 1.2f;
constexpr float kRayHalfWidth = 2.0f;
constexpr float kRushHalfWidth = 2.5f;
constexpr float kRushLength = 16.0f;
// A walk keeps this far from the middle of the tournament's wave starter until it means to start the wave.
constexpr float kStarterClear = 3.0f;
// Farther than this from the middle of its room or arena a fighting hero is drawn back towards it.
constexpr float kOpenMiddle = 6.0f;
// A walk that has not moved this far in that many moments lifts the finger off the stick, then
// steps back and aside for a few, to the other side each time.
constexpr float kStuckDistance = 0.3f;
constexpr int kStuckMoments = 10;
constexpr int kBackMoments = 4;
// Nearer a door than this the hero opens the end room's door.
constexpr float kAtDoor = 2.5f;
// A hero this near the line through a doorway's middle, across it, walks on through it.
constexpr float kSquareOn = 1.2f;
// A locked door leads into a room no one entered: the party's one key opens it, so a player goes
// through one only where no unlocked way leads on.
constexpr float kLockedDoorCost = 1000.0f;
// A door object stands on its doorway's middle.
constexpr float kSameDoor = 0.5f;
// The party gathered at a door: each hero within reach of it.
constexpr float kPartyAtDoor = 5.0f;
// Past the corners of a door's zone, a hero's body included.
constexpr float kOutOfTheDoor = 3.5f;
// A grid tile's width on the ground.
constexpr float kTile = 4.0f;

float Flat(engine::Vector3 a, engine::Vector3 b) { return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z)); }

// No wall or closed door stands between the two at chest height.
bool InSight(engine::Vector3 from, engine::Vector3 to) {
  constexpr std::uint32_t kBlocking = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  const engine::Vector3 eye(0, 1, 0);
  const engine::Vector3 d = (to + eye) - (from + eye);
  const float length = glm::length(d);
  return length < 1e-3f || !engine::Physics::Raycast(from + eye, d / length, length, kBlocking, engine::QueryTriggerInteraction::Ignore);
}

// The grid cell under a point, by id (the first cell's is 0); none outside every cell. Every client
// builds the same grid.
std::optional<std::int32_t> CellAt(engine::Vector3 at) {
  const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
  if (!dungeon || !dungeon->model()) return std::nullopt;
  const engine::Vector3 onGrid(at.x * 0.25f, 0.0f, at.z * 0.25f);
  for (const engine::grid::Cell& cell : dungeon->model()->cells()) {
    if (dungeon::RectContains::Contains(cell.bounds, onGrid)) return cell.id;
  }
  return std::nullopt;
}

// Both points stand in one grid cell.
bool SameCell(engine::Vector3 a, engine::Vector3 b) {
  const std::optional<std::int32_t> cell = CellAt(a);
  return cell && cell == CellAt(b);
}

// A way between two grid cells: a door of the grid, with its door object's lock where one stands.
struct Passage {
  std::array<std::int32_t, 2> cells;
  std::array<engine::Vector3, 2> sides;  // the middles of the two tiles it joins
  bool locked = false;
};

// A tile's middle on the ground, where the level's floors and walls lay it.
engine::Vector3 OnTheGround(engine::grid::IntVector tile) {
  return engine::Vector3(kTile * (static_cast<float>(tile.x) + 0.5f), 0.0f, kTile * (static_cast<float>(tile.z) + 0.5f));
}

bool IsCorridor(const engine::grid::Cell& cell) {
  return cell.cellType == engine::grid::CellType::Corridor || cell.cellType == engine::grid::CellType::CorridorPadding;
}

// Where two corridor cells touch side by side, no wall stands between them: a way through the
// middle of the side they share. None when they do not touch.
std::optional<Passage> OpenSide(const engine::grid::Cell& a, const engine::grid::Cell& b) {
  const engine::grid::Rectangle& r = a.bounds;
  const engine::grid::Rectangle& q = b.bounds;
  const int fromZ = std::max(r.Z(), q.Z());
  const int toZ = std::min(r.Z() + r.length(), q.Z() + q.length());
  const int fromX = std::max(r.X(), q.X());
  const int toX = std::min(r.X() + r.width(), q.X() + q.width());
  const auto way = [&](engine::grid::IntVector near, engine::grid::IntVector far) {
    return Passage{{a.id, b.id}, {OnTheGround(near), OnTheGround(far)}, false};
  };
  const int z = (fromZ + toZ - 1) / 2;
  const int x = (fromX + toX - 1) / 2;
  if (fromZ < toZ && r.X() + r.width() == q.X()) return way({q.X() - 1, 0, z}, {q.X(), 0, z});
  if (fromZ < toZ && q.X() + q.width() == r.X()) return way({r.X(), 0, z}, {r.X() - 1, 0, z});
  if (fromX < toX && r.Z() + r.length() == q.Z()) return way({x, 0, q.Z() - 1}, {x, 0, q.Z()});
  if (fromX < toX && q.Z() + q.length() == r.Z()) return way({x, 0, r.Z()}, {x, 0, r.Z() - 1});
  return std::nullopt;
}

// The ways between the grid's cells: its doors, each with its door object's lock, and the open
// sides of touching corridors. Every client builds the same grid, but only the level's builder tells
// its door objects the cells they join: each is found at its door's place.
std::vector<Passage> Passages() {
  const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
  if (!dungeon || !dungeon->model()) return {};
  const std::vector<dungeon::RoomDoor*> objects = engine::FindObjectsOfType<dungeon::RoomDoor>();
  std::vector<Passage> passages;
  for (const engine::grid::CellDoor& door : dungeon->model()->doors()) {
    Passage passage{door.adjacentCells, {OnTheGround(door.adjacentTiles[0]), OnTheGround(door.adjacentTiles[1])}, false};
    const engine::Vector3 middle = 0.5f * (passage.sides[0] + passage.sides[1]);
    float nearest = kSameDoor;
    for (const dungeon::RoomDoor* object : objects) {
      const float away = Flat(object->transform().position(), middle);
      if (away < nearest) {
        nearest = away;
        passage.locked = object->isLocked();
      }
    }
    passages.push_back(passage);
  }
  const std::vector<engine::grid::Cell>& cells = dungeon->model()->cells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      if (!IsCorridor(cells[i]) || !IsCorridor(cells[j])) continue;
      if (const auto side = OpenSide(cells[i], cells[j])) passages.push_back(*side);
    }
  }
  return passages;
}

// The point a hero walks to next on its way across the level: the first door of the cheapest way
// from its cell to the goal's, or, standing at that door, a step through it. None in
// the goal's cell or off the grid: the hero walks straight to the goal.
std::optional<engine::Vector3> NextDoorway(engine::Vector3 hero, engine::Vector3 goal) {
  const std::optional<std::int32_t> fromCell = CellAt(hero);
  const std::optional<std::int32_t> toCell = CellAt(goal);
  if (!fromCell || !toCell || fromCell == toCell) return std::nullopt;
  const std::int32_t from = *fromCell;
  const std::int32_t to = *toCell;
  struct Edge {
    std::int32_t cell;
    float cost;
    std::size_t passage;
  };
  const std::vector<Passage> passages = Passages();
  std::map<std::int32_t, std::vector<Edge>> edges;
  for (std::size_t i = 0; i < passages.size(); ++i) {
    const Passage& passage = passages[i];
    const float cost = passage.locked ? kLockedDoorCost : 1.0f;
    edges[passage.cells[0]].push_back({passage.cells[1], cost, i});
    edges[passage.cells[1]].push_back({passage.cells[0], cost, i});
  }
  std::map<std::int32_t, float> cost{{from, 0.0f}};
  std::map<std::int32_t, std::size_t> firstPassage;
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
      firstPassage[edge.cell] = cell == from ? edge.passage : firstPassage[cell];
      open.push({next, edge.cell});
    }
  }
  const auto found = firstPassage.find(to);
  if (found == firstPassage.end()) return std::nullopt;
  const Passage& passage = passages[found->second];
  const bool forth = passage.cells[0] == from;
  const engine::Vector3 near = passage.sides[forth ? 0 : 1];
  const engine::Vector3 far = passage.sides[forth ? 1 : 0];
  const engine::Vector3 middle = 0.5f * (near + far);
  // A hero walking at the doorway from aside catches the wall's corner beside it: it goes first to
  // the tile before it and through from there, square-on.
  const engine::Vector2 across = glm::normalize(engine::Vector2(far.x - near.x, far.z - near.z));
  const engine::Vector2 off(hero.x - middle.x, hero.z - middle.z);
  const float aside = std::abs(off.x * across.y - off.y * across.x);
  const float along = glm::dot(off, across);
  if (aside > kSquareOn || along < -(kTile * 0.5f + kSquareOn)) return near;
  return middle + (far - near);
}

// The heroes of the party's players, not its bots, each on every client.
std::vector<const engine::GameObject*> PartyHeroes() {
  std::vector<const engine::GameObject*> heroes;
  for (const engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    if (hero && !hero->GetComponent<bots::Bot>()) heroes.push_back(hero);
  }
  return heroes;
}

std::optional<engine::Vector3> EndRoomCentre();

// The end room's cell, or none before the level stands.
std::optional<std::int32_t> EndRoomCell() {
  const std::optional<engine::Vector3> end = EndRoomCentre();
  return end ? CellAt(*end) : std::nullopt;
}

// The end room's door opens to the interact control, not to a hero walking into it. Its fight
// starts with the first hero in: the players open it once the whole party stands at it, but for
// those already inside (the door shut behind them). The door's place, or none.
std::optional<engine::Vector3> AtShutBossDoor(engine::Vector3 hero) {
  const std::optional<std::int32_t> endCell = EndRoomCell();
  for (const dungeon::RoomDoor* door : engine::FindObjectsOfType<dungeon::RoomDoor>()) {
    const engine::Vector3 at = door->transform().position();
    if (!door->isBossDoor() || door->IsDoorOpen() || Flat(at, hero) > kAtDoor) continue;
    const std::vector<const engine::GameObject*> party = PartyHeroes();
    const bool all = std::all_of(party.begin(), party.end(), [&](const engine::GameObject* other) {
      const engine::Vector3 stands = other->transform().position();
      return Flat(stands, at) <= kPartyAtDoor || (endCell && CellAt(stands) == endCell);
    });
    return all ? std::optional<engine::Vector3>(at) : std::nullopt;
  }
  return std::nullopt;
}

// The door's zone prompts the hero that came into it while it was free: a hero already standing in
// it when another's leaving freed it gets no prompt.
bool OwnHeroPrompted() {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const auto* interact = hero ? hero->GetComponent<player::PlayerInteractController>() : nullptr;
  return interact && interact->canInteract();
}

std::int32_t ViewOf(const engine::GameObject& hero) {
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  return view ? view->viewID() : 0;
}

// Every client holds the rooms' networked runtimes, each standing at its cell's centre.
const dungeon::RoomPlacer* RoomOf(std::int32_t cell) {
  for (const dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
    if (CellAt(room->transform().position()) == cell) return room;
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
  const std::optional<std::int32_t> cell = CellAt(hero);
  const dungeon::RoomPlacer* room = cell ? RoomOf(*cell) : nullptr;
  if (!room || room->isSpawned() || room->CurRoomType() == dungeon::RoomPlacer::RoomType::start) return std::nullopt;
  return room->GetCenterOfRoom();
}

// A room whose fight is won: its spawn area's packs come back there for as long as the level lasts.
bool InClearedRoom(engine::Vector3 at) {
  const std::optional<std::int32_t> cell = CellAt(at);
  const dungeon::RoomPlacer* room = cell ? RoomOf(*cell) : nullptr;
  return room && room->isSpawned() && room->IsFinish();
}

// The centre of the fight room whose fight is on: it started with the whole party inside, and its
// shut doors keep the party there between the waves until it is won.
std::optional<engine::Vector3> FightOnCentre() {
  for (const dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
    if (room->CurRoomType() == dungeon::RoomPlacer::RoomType::fight && room->isSpawned() && !room->IsFinish()) {
      return room->GetCenterOfRoom();
    }
  }
  return std::nullopt;
}
// The nearest live mob nearer than within (in sight when asked); within then holds its distance.
const player::MobHealth* NearestMob(engine::Vector3 hero, bool inSight, float& within) {
  const player::MobHealth* nearest = nullptr;
  for (const player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobHealths()) {
    if (mob->isDead() || !mob->gameObject().activeInHierarchy()) continue;
    const float d = Flat(mob->transform().position(), hero);
    if (d < within && (!inSight || InSight(hero, mob->transform().position()))) {
      within = d;
      nearest = mob;
    }
  }
  return nearest;
}

// The tournament's wave starter while it stands between waves: a hero stepping on it starts the next.
std::optional<engine::Vector3> WaveStarterAt() {
  const modes::TournamentController* tournament = modes::TournamentController::Get();
  const engine::GameObject* starter = tournament ? tournament->waveStarterGo() : nullptr;
  if (!starter) return std::nullopt;
  return starter->transform().position();
}

// A level laid out of chunks (the trials' and the expedition's) has no grid of rooms: each chunk
// is open ground with its spawn areas, and its exit chunk holds the level's boss arena.
bool InChunkLevel() {
  const auto* generator = engine::FindObjectOfType<dungeon::DungeonGenerator>();
  return generator && !generator->chunks().empty();
}

// The chunk level's boss arena, or none.
const mobskills::BossSpawner* ChunkArena() {
  const auto* generator = engine::FindObjectOfType<dungeon::DungeonGenerator>();
  if (!generator) return nullptr;
  for (const engine::Ref<dungeon::DungeonChunk>& chunk : generator->chunks()) {
    if (const mobskills::BossSpawner* arena = chunk ? chunk->bossSpawner() : nullptr) return arena;
  }
  return nullptr;
}

// A mob a player in a chunk level goes after: any in sight, but during the boss fight only those
// within the arena's ring: a hero that walks up to one farther out may leave the fight, which then
// ends.
bool ChunkFightMob(engine::Vector3 mob) {
  if (!InChunkLevel()) return false;
  const mobskills::BossSpawner* arena = ChunkArena();
  return !arena || !arena->IsSpawned() || Flat(mob, arena->GetCenterPointPosition()) < mobskills::BossArena::kArenaRadius;
}

// Where a player goes in a chunk level once no mob is in sight: onto the boss's summoning point
// while it stands, and to the arena's centre while the boss fight is on.
std::optional<engine::Vector3> ChunkBossGoal() {
  const mobskills::BossSpawner* arena = ChunkArena();
  if (!arena) return std::nullopt;
  if (arena->IsSpawned()) return arena->GetCenterPointPosition();
  const mobskills::BossSpawnTrigger* trigger = arena->GetSpawnTrigger();
  if (!trigger || !trigger->gameObject().activeInHierarchy()) return std::nullopt;
  return trigger->transform().position();
}

// The nearest open pickup anywhere in the level.
std::optional<engine::Vector3> NearestOpenLoot(engine::Vector3 hero) {
  std::optional<engine::Vector3> nearest;
  float best = std::numeric_limits<float>::max();
  for (const mobs::LootPickup* pickup : engine::FindObjectsOfType<mobs::LootPickup>()) {
    const auto* taken = pickup->GetComponent<run::PickUp>();
    if (taken && !taken->isOpen()) continue;
    const engine::Vector3 at = pickup->transform().position();
    if (const float d = Flat(at, hero); d < best) {
      best = d;
      nearest = at;
    }
  }
  return nearest;
}

engine::Vector3 FlatUnit(engine::Vector3 v) {
  const engine::Vector3 flat(v.x, 0.0f, v.z);
  const float length = glm::length(flat);
  return length < 1e-4f ? engine::Vector3(0) : flat / length;
}

// A quarter turn to the left on the ground.
engine::Vector3 Across(engine::Vector3 v) { return engine::Vector3(-v.z, 0.0f, v.x); }

// The point's offset from the line through from along the unit way, on the ground, and how far
// along it lies.
engine::Vector3 OffLine(engine::Vector3 point, engine::Vector3 from, engine::Vector3 way, float& along) {
  const engine::Vector3 d(point.x - from.x, 0.0f, point.z - from.z);
  along = glm::dot(d, way);
  return d - along * way;
}

// Out of a line's band: away from it, or to the left of it right on it.
engine::Vector3 OutOfBand(engine::Vector3 off, engine::Vector3 way, float halfWidth) {
  const float aside = glm::length(off);
  if (aside >= halfWidth) return engine::Vector3(0);
  const engine::Vector3 out = aside < 1e-3f ? Across(way) : off / aside;
  return out * (1.0f + (halfWidth - aside) / halfWidth);
}

// The way out of what is about to hurt the hero, as the screen shows it: the mobs' projectiles
// flying at it, bombs and zones whose reach it stands in, rays aimed across it and mobs lined up to
// rush through it. Zero when nothing threatens; longer the nearer the danger.
engine::Vector3 AwayFromDangers(engine::Vector3 hero) {
  engine::Vector3 away(0);
  for (const mobskills::MobProjectileData* shot : mobskills::MobsProjectiles::GetProjectiles()) {
    if (!shot || Flat(shot->position, hero) > kProjectileSeen) continue;
    const engine::Vector3 way = FlatUnit(shot->direction);
    float along = 0;
    const engine::Vector3 off = OffLine(hero, shot->position, way, along);
    if (along > 0) away += OutOfBand(off, way, kProjectileMiss);
  }
  const auto outOfReach = [&](engine::Vector3 centre, float reach) {
    const float d = Flat(centre, hero);
    if (d >= reach + kBlastMargin) return;
    const engine::Vector3 out = d < 1e-3f ? engine::Vector3(1, 0, 0) : FlatUnit(hero - centre);
    away += out * (1.0f + (reach + kBlastMargin - d) / (reach + kBlastMargin));
  };
  for (const mobskills::MobBombData* bomb : mobskills::MobsBombs::GetBombs()) {
    if (bomb) outOfReach(bomb->position, bomb->damageDistance);
  }
  for (const mobskills::MobVoidData* zone : mobskills::MobsVoids::GetVoids()) {
    if (zone) outOfReach(zone->position, zone->damageDistance);
  }
  for (const mobskills::MobRayData* ray : mobskills::MobsRays::GetRays()) {
    if (!ray) continue;
    const auto [from, to] = ray->GetLineCoordinates();
    const engine::Vector3 way = FlatUnit(to - from);
    float along = 0;
    const engine::Vector3 off = OffLine(hero, from, way, along);
    if (along > 0 && along < Flat(from, to)) away += OutOfBand(off, way, kRayHalfWidth);
  }
  for (const mobskills::MobCharge* rush : engine::FindObjectsOfType<mobskills::MobCharge>()) {
    if (!rush->isCharging() || !rush->gameObject().activeInHierarchy()) continue;
    const engine::Vector3 way = FlatUnit(rush->transform().forward());
    float along = 0;
    const engine::Vector3 off = OffLine(hero, rush->transform().position(), way, along);
    if (along > 0 && along < kRushLength) away += OutOfBand(off, way, kRushHalfWidth);
  }
  return away;
}

// A step along the way is free: no wall close ahead and, where the level has a walking mesh, ground
// under it.
bool FreeStep(engine::Vector3 hero, engine::Vector3 way) {
  constexpr std::uint32_t kBlocking = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  const engine::Vector3 eye(0, 1, 0);
  if (engine::Physics::Raycast(hero + eye, way, kStepAhead, kBlocking, engine::QueryTriggerInteraction::Ignore)) return false;
  if (engine::NavMesh::surfaceCount() == 0) return true;
  engine::NavMeshHit ground;
  return engine::NavMesh::SamplePosition(hero + way * kStepAhead, ground, 0.5f * kStepAhead, engine::NavMesh::AllAreas);
}

// Of sixteen ways round the hero, the free one nearest the wanted way; none when all are blocked.
engine::Vector3 FreeWayNear(engine::Vector3 hero, engine::Vector3 wanted) {
  constexpr int kWays = 16;
  const engine::Vector3 unit = FlatUnit(wanted);
  if (unit == engine::Vector3(0)) return unit;
  engine::Vector3 best(0);
  float bestScore = -2.0f;
  for (int i = 0; i < kWays; ++i) {
    const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / kWays;
    const engine::Vector3 way(std::sin(angle), 0.0f, std::cos(angle));
    const float score = glm::dot(way, unit);
    if (score > bestScore && FreeStep(hero, way)) {
      best = way;
      bestScore = score;
    }
  }
  return best;
}

// The open middle of where the hero fights: the boss arena's centre in a chunk level's boss fight,
// else the centre of the room it stands in; none in a corridor or a chunk's open ground.
std::optional<engine::Vector3> FightMiddle(engine::Vector3 hero) {
  if (const mobskills::BossSpawner* arena = InChunkLevel() ? ChunkArena() : nullptr; arena && arena->IsSpawned()) {
    return arena->GetCenterPointPosition();
  }
  const std::optional<std::int32_t> cell = CellAt(hero);
  const dungeon::RoomPlacer* room = cell ? RoomOf(*cell) : nullptr;
  if (room) return room->GetCenterOfRoom();
  return std::nullopt;
}

// Another player of the party waits in the end room, the door shut behind it.
bool PartyWaitsBehindTheBossDoor(engine::Vector3 hero) {
  const std::optional<std::int32_t> endCell = EndRoomCell();
  if (!endCell || CellAt(hero) == endCell) return false;
  const std::vector<const engine::GameObject*> party = PartyHeroes();
  return std::any_of(party.begin(), party.end(), [&](const engine::GameObject* other) {
    return CellAt(other->transform().position()) == endCell;
  });
}

}  // namespace

bool RunPilot::Fallen(const engine::GameObject& hero) { return PilotHeroFallen(hero); }

std::string RunPilot::Whereabouts() {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return "no hero";
  const auto text = [](engine::Vector3 at) { return "(" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")"; };
  const engine::Vector3 at = hero->transform().position();
  const auto cellText = [](engine::Vector3 point) {
    const std::optional<std::int32_t> found = CellAt(point);
    return found ? "cell " + std::to_string(*found) : std::string("no cell");
  };
  const std::optional<std::int32_t> cell = CellAt(at);
  std::string where = "hero at " + text(at) + " in " + cellText(at);
  if (PilotHeroFallen(*hero)) where += ", fallen";
  if (const dungeon::RoomPlacer* room = cell ? RoomOf(*cell) : nullptr) {
    where += " (room of type " + std::to_string(static_cast<int>(room->CurRoomType())) + (room->isOpen() ? ", open" : "") +
             (room->isSpawned() ? ", spawned" : "") + (room->IsFinish() ? ", finished" : "") + ")";
  }
  if (const auto end = EndRoomCentre()) {
    where += ", end room at " + text(*end) + " in " + cellText(*end);
    if (const auto door = NextDoorway(at, *end)) where += ", heading for " + text(*door);
  }
  if (const auto boss = ChunkBossGoal()) where += ", the boss's place at " + text(*boss);
  for (const bots::Bot* bot : bots::BotsController::GetAllBots()) {
    const engine::Vector3 stands = bot->transform().position();
    where += ", a bot at " + text(stands) + " in " + cellText(stands);
  }
  return where + ", " + std::to_string(dungeon::RoomDoor::doorKeysCount()) + " keys" +
         (dungeon::RoomDoor::isDoorsBlocked() ? ", doors blocked" : "");
}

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

bool RunPilot::PlayToTheEnd(double limitSeconds) {
  armed_ = true;
  return PlayUntil(limitSeconds, [&] { return world_.In(client_, [] { return run::GameManager::Get().IsEndGame(); }); });
}

bool RunPilot::WalkInUnarmedUntilFallen(double limitSeconds) {
  armed_ = false;
  return PlayUntil(limitSeconds, [&] {
    return world_.In(client_, [] {
      const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
      return hero && PilotHeroFallen(*hero);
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

void RunPilot::Think(bool armed) {
  armed_ = armed;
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
    // Loot dropped in a fight stays closed until the fight ends: a player goes for what it can take.
    const auto* taken = pickup->GetComponent<run::PickUp>();
    if (taken && !taken->isOpen()) continue;
    const engine::Vector3 at = pickup->transform().position();
    const float d = Flat(at, hero);
    if (d < best && InSight(hero, at)) {
      best = d;
      nearest = at;
    }
  }
  return nearest;
}

bool RunPilot::TakeAPerk() {
  const auto* window = engine::FindObjectOfType<perks::LevelUpPanel>();
  if (!window || !window->isShown()) {
    if (onPerk_) hands_.Release();
    onPerk_ = false;
    return false;
  }
  StopFiring();
  hands_.Steer(engine::Vector3(0));
  // A button taps: down one moment, up the next. During its reveal it refuses the pick, so the
  // player taps again.
  if (onPerk_) {
    hands_.Release();
    onPerk_ = false;
  } else {
    onPerk_ = hands_.Press(kFirstPerk);
  }
  return true;
}

// The girl's, the jinn's and a level chest's panels hold the hero still while they show: the pilot
// leaves them, as a player who wants on does.
bool RunPilot::LeaveNpcPanel() {
  const char* leave = PilotNpcPanelLeave();
  if (!leave) return false;
  LetGo();
  hands_.Click(leave);
  return true;
}

bool RunPilot::LieFallen(const engine::GameObject& hero) {
  if (!PilotHeroFallen(hero)) {
    askedForRevive_ = false;
    return false;
  }
  LetGo();
  // The window shows a moment after the fall; the advertisement's end brings the hero back.
  if (revivesForAnAd_ && !askedForRevive_) askedForRevive_ = hands_.Click(kReviveForAnAd);
  return true;
}

void RunPilot::Think(engine::GameObject& hero) {
  if (LieFallen(hero)) return;
  if (TakeAPerk()) return;
  if (LeaveNpcPanel()) return;
  const engine::Vector3 at = hero.transform().position();
  if (engine::SceneManager::Get().GetActiveScene().name == kHub) {
    ThinkInTheHub(at);
    return;
  }
  float best = kSightDistance;
  const player::MobHealth* nearest = NearestMob(at, true, best);
  // Unarmed, the hero goes among the mobs it sees and stands there.
  if (nearest && !armed_) {
    if (best > kAmongMobs) {
      Walk(at, nearest->transform().position());
    } else {
      hands_.Steer(engine::Vector3(0));
    }
    return;
  }
  // A far mob is gone after only in the room the hero clears; the waves of rooms left behind, and the
  // packs that come back to a won room, are shot at on the way, as a player walks on.
  if (nearest && !InClearedRoom(at) &&
      (best <= kShootingDistance || SameCell(nearest->transform().position(), at) ||
       ChunkFightMob(nearest->transform().position()))) {
    Fight(at, *nearest, best);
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
  if (const auto starter = WaveStarterAt()) {
    lastStarter_ = *starter;
    // Between waves the room is safe: the player gathers the last wave's loot before the next.
    if (const auto loot = NearestOpenLoot(at)) {
      WalkRound(at, *loot, *starter);
      return;
    }
    Stand(at, *starter);
    return;
  }
  if (const auto out = WayOut()) {
    if (!staysInTheLevel_) {
      HoldOn(at, *out);
    } else if (float anywhere = std::numeric_limits<float>::max(); const auto* mob = NearestMob(at, false, anywhere)) {
      Walk(at, mob->transform().position());
    } else {
      hands_.Steer(engine::Vector3(0));
    }
    return;
  }
  if (const auto fight = FightOnCentre()) {
    Stand(at, *fight);
    return;
  }
  // Two players each waiting in another room would wait for ever: the one whose hero came first
  // into the run leads, and the others go to the room it waits in.
  if (const auto lead = LeadWaitingElsewhere(hero)) {
    Walk(at, *lead);
    return;
  }
  if (const auto centre = WaitingRoomCentre(at)) {
    Stand(at, *centre);
    return;
  }
  if (const auto end = EndRoomCentre()) {
    Walk(at, *end);
  } else if (const auto boss = ChunkBossGoal()) {
    Stand(at, *boss);
  }
}

std::optional<engine::Vector3> RunPilot::LeadWaitingElsewhere(const engine::GameObject& own) {
  const engine::GameObject* lead = nullptr;
  for (const engine::GameObject* hero : PartyHeroes()) {
    if (!lead || ViewOf(*hero) < ViewOf(*lead)) lead = hero;
  }
  if (!lead || lead == &own) return std::nullopt;
  const engine::Vector3 at = lead->transform().position();
  if (SameCell(at, own.transform().position())) return std::nullopt;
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

void RunPilot::Stand(engine::Vector3 hero, engine::Vector3 point) {
  if (Flat(point, hero) > kAtPortal) {
    Walk(hero, point);
  } else {
    hands_.Steer(engine::Vector3(0));
  }
}

void RunPilot::HoldOn(engine::Vector3 hero, engine::Vector3 point) {
  Stand(hero, point);
  // A press while the hero holds a point lets go of it: two players pressing in turn would never
  // hold it together.
  if (Flat(point, hero) <= kAtPortal && !HoldsAPoint()) hands_.Tap(engine::KeyCode::E);
}

bool RunPilot::HoldsAPoint() {
  const std::vector<run::LevelEndPointInteract*> points = engine::FindObjectsOfType<run::LevelEndPointInteract>();
  return std::any_of(points.begin(), points.end(), [](const run::LevelEndPointInteract* point) { return point->isInteracting(); });
}

void RunPilot::HoldFire() {
  if (firing_) return;
  firing_ = hands_.Press(kFireButton);
  fireButtonMissing_ = !firing_;
}

void RunPilot::Fight(engine::Vector3 hero, const player::MobHealth& mob, float distance) {
  HoldFire();
  const engine::Vector3 at = mob.transform().position();
  const bool boss = mob.isBoss();
  const float keep = boss ? kKeepFromBoss : kKeepFromMob;
  const float reach = boss ? kBossShootingDistance : kShootingDistance;
  const engine::Vector3 dodge = AwayFromDangers(hero);
  // A far mob is walked up to along the ground, firing, round the corners between.
  if (distance > reach && dodge == engine::Vector3(0)) {
    Walk(hero, at);
    return;
  }
  const engine::Vector3 out = FlatUnit(hero - at);
  engine::Vector3 keepAt(0);
  if (distance < keep) keepAt = out;
  if (distance > reach) keepAt = -out;
  for (const player::MobHealth* other : mobs::RoomMobsManager::Get().GetMobHealths()) {
    if (other->isDead() || !other->gameObject().activeInHierarchy()) continue;
    const float near = Flat(other->transform().position(), hero);
    if (near < kCrowded) keepAt += FlatUnit(hero - other->transform().position()) * (kCrowded - near) / kCrowded;
  }
  // The tournament's wave starter comes back where it stood once the wave is won: a hero standing
  // there then would start the next wave at once, before the loot is in.
  if (lastStarter_ && modes::TournamentController::Get() && Flat(hero, *lastStarter_) < kStarterClear + kAtPortal) {
    keepAt += FlatUnit(hero - *lastStarter_);
  }
  // The circle keeps to the open middle of the room or arena: in a corner every way runs into a wall.
  if (const auto middle = FightMiddle(hero)) {
    const float off = Flat(hero, *middle);
    if (off > kOpenMiddle) keepAt += FlatUnit(*middle - hero) * std::min(1.0f, (off - kOpenMiddle) / kOpenMiddle);
  }
  // Walls turn the circle round, but not back and forth within a moment.
  if (++sinceTurned_ > kCircleStuckMoments && Flat(hero, lastFightFrom_) < kStuckDistance) {
    circleSide_ = -circleSide_;
    sinceTurned_ = 0;
  }
  lastFightFrom_ = hero;
  const auto wanted = [&] { return circleSide_ * Across(out) + keepAt + 2.0f * dodge; };
  engine::Vector3 step = FreeWayNear(hero, wanted());
  if (sinceTurned_ > kCircleStuckMoments && glm::dot(step, circleSide_ * Across(out)) < 0.0f) {
    circleSide_ = -circleSide_;
    sinceTurned_ = 0;
    step = FreeWayNear(hero, wanted());
  }
  hands_.Steer(step);
}

void RunPilot::WalkRound(engine::Vector3 hero, engine::Vector3 goal, engine::Vector3 point) {
  const engine::Vector3 way = FlatUnit(goal - hero);
  if (Flat(goal, point) < kStarterClear) {
    Walk(hero, goal);
    return;
  }
  if (Flat(hero, point) < kStarterClear) {
    hands_.Steer(FlatUnit(hero - point) + way);
    return;
  }
  float along = 0;
  const engine::Vector3 off = OffLine(point, hero, way, along);
  const float aside = glm::length(off);
  if (along <= 0 || along >= Flat(goal, hero) || aside >= kStarterClear) {
    Walk(hero, goal);
    return;
  }
  // Past the point on the side the line to the goal already leans to.
  const engine::Vector3 side = aside < 1e-3f ? Across(way) : -off / aside;
  Walk(hero, point + side * (kStarterClear + kAtPortal));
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
    // A stick that took no finger (it went down while the stick looked away) moves nothing: the
    // player lifts the finger first and puts it down again.
    // Back from the way it walked, not from the goal: a corridor's turn may lie between.
    const engine::Vector3 back = -walking_;
    const engine::Vector3 aside = backSide_ * engine::Vector3(-back.z, 0.0f, back.x);
    hands_.Steer(stuckMoments_ == kStuckMoments ? engine::Vector3(0) : back + aside);
    if (stuckMoments_ >= kStuckMoments + kBackMoments) {
      stuckMoments_ = 0;
      backSide_ = -backSide_;
    }
    return;
  }
  // The hero walked on into the zone as its player turned away: with another player waiting behind
  // the door, the player opens it now the prompt shows.
  if (leavesTheDoor_ && OwnHeroPrompted() && AtShutBossDoor(hero) && PartyWaitsBehindTheBossDoor(hero)) leavesTheDoor_.reset();
  if (leavesTheDoor_ && Flat(hero, *leavesTheDoor_) < kOutOfTheDoor) {
    hands_.Steer(FlatUnit(hero - *leavesTheDoor_));
    return;
  }
  leavesTheDoor_.reset();
  if (const auto door = AtShutBossDoor(hero)) {
    // Without the prompt, the player steps out of the door's zone and comes back into it.
    if (OwnHeroPrompted()) {
      hands_.Tap(engine::KeyCode::E);
    } else {
      leavesTheDoor_ = *door;
      return;
    }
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
  walking_ = next - hero;
  hands_.Steer(walking_);
}

void RunPilot::StopFiring() {
  if (!firing_) return;
  hands_.Release();
  firing_ = false;
}

}  // namespace testing_support
