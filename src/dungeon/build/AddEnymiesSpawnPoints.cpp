/*
 * Turns a finished grid layout into rooms and doors, and later refills cleared fight rooms with
 * mobs. After a build each client finds the start and end cells and publishes them; given a start
 * cell, the master goes on to MasterWork, which creates networked room points first and doors
 * second, since the doors ask the registry which cells are rooms. OnFightEnd uses up the fight
 * rooms noted in areaRooms_ one by one, and TakeOverSpawnAreas rebuilds that list on a new master.
 * OnDungeonDestroyed removes the networked objects when the layout goes.
 */
#include "src/dungeon/build/AddEnymiesSpawnPoints.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/GridMath.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/AmbushPlaces.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/build/LevelStartPoint.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobs/MobSpawnerPlace.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/progression/WorldsData.h"

namespace dungeon {

using engine::grid::Cell;
using engine::grid::CellType;
using engine::grid::GridDungeonModel;
using engine::grid::GridMath;

namespace {
struct SpawnPointsStatics {
  std::shared_ptr<const GridDungeonModel> gridModel;
};

// A marker whose volume is off marks no room: the volume made none, and the marker's place is
// wherever the volume last stood.
std::optional<Cell> CellAtMarker(const GridDungeonModel& model, const engine::Ref<engine::GameObject>& marker) {
  if (!marker || !marker->activeInHierarchy()) return std::nullopt;
  const Cell* cell = model.GetCellAt(GridMath::WorldToGrid(marker->transform().position()));
  // The cell is copied, so the rooms kept in the members stay valid after the model is gone. A
  // marker that stands on no cell gives an empty result too.
  return cell ? std::optional<Cell>(*cell) : std::nullopt;
}

// An empty cell matches no id, so a special room the level lacks neither claims a room nor blocks
// a draw.
bool SameCell(const std::optional<Cell>& cell, std::int32_t id) { return cell && cell->id == id; }

// A fight room, by what it became (a vendor room without its vendor fights), but the end room.
bool TakesSpawnArea(const RoomPlacer& room) {
  return room.CurRoomType() == RoomPlacer::RoomType::fight && !room.isEndRoom();
}
}  // namespace

std::shared_ptr<const GridDungeonModel>& AddEnymiesSpawnPoints::gridModel() {
  return engine::ClientStatic<SpawnPointsStatics>().gridModel;
}

void AddEnymiesSpawnPoints::OnPostDungeonBuild(engine::grid::Dungeon&, const GridDungeonModel& model) {
  if (!MakeStartAndEndRooms(model)) return;
  if (realtime::RealtimeClient::Get().isMasterClient()) MasterWork(model);
}

bool AddEnymiesSpawnPoints::MakeStartAndEndRooms(const GridDungeonModel& model) {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  if (LevelBuildDirector::IsTournament()) {
    // A tournament reads no markers: its start is the model's first cell, or none when the model
    // has no cells.
    startCell_ = model.cells().empty() ? std::nullopt : std::optional<Cell>(model.cells().front());
  } else {
    startCell_ = CellAtMarker(model, points_.startRoomPoint);
    // Without a level definition the boss marker is used, as if the level were not advanced.
    endCell_ = CellAtMarker(model, level && level->isAdvanced ? points_.endRoomPortalPoint : points_.endRoomBossPoint);
  }
  if (!startCell_) {
    engine::Log::Error("start cell is null");
    return false;
  }
  SetStartingCell(model, *startCell_);
  auto& bus = core::GlobalEventManager::Get();
  // The events carry pointers to these locals, so a listener that needs the cell later must copy
  // it. The end event goes out even when no end cell was found, with an empty cell in it.
  RoomChangedEventArgs start{startCell_};
  bus.GetEvent<StartRoomChangedEvent>().Publish(&start);
  RoomChangedEventArgs end{endCell_};
  bus.GetEvent<EndRoomChangedEvent>().Publish(&end);
  return true;
}

void AddEnymiesSpawnPoints::SetStartingCell(const GridDungeonModel& model, const Cell& cell) {
  PlaceLevelStartPoint(points_.levelStartPoint.get(), model, cell);
}

// Draws a random index into roomCells and draws again while it hits the start, the end, a special
// room or the room at avoid; an avoid of -1 means no such room. The hundredth redraw is logged
// with message and kept as it is, so the loop ends even when every room is taken. roomCells must
// not be empty.
int AddEnymiesSpawnPoints::DrawVendorRoom(const std::vector<const Cell*>& roomCells, int avoid, const char* message) const {
  const auto rejected = [&](int index, int redraws) {
    const std::int32_t id = roomCells[static_cast<std::size_t>(index)]->id;
    return SameCell(startCell_, id) || SameCell(endCell_, id) || SameCell(chestRoom_, id) ||
           SameCell(chestRoom2_, id) ||
           SameCell(additionalVendorRoom_, id) || SameCell(wellRoomRoom_, id) || SameCell(hostageRoom_, id) ||
           (avoid >= 0 && redraws < kMaxRedraws && id == roomCells[static_cast<std::size_t>(avoid)]->id);
  };
  const int count = static_cast<int>(roomCells.size());
  int index = engine::Random::Range(0, count);
  for (int redraws = 0; rejected(index, redraws); ) {
    index = engine::Random::Range(0, count);
    if (++redraws == kMaxRedraws) {
      engine::Log::Error(message);
      break;
    }
  }
  return index;
}

void AddEnymiesSpawnPoints::MasterWork(const GridDungeonModel& model) {
  auto& client = realtime::RealtimeClient::Get();
  RoomsController* registry = engine::Singleton<RoomsController>::Get();
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  if (!registry || !level) {
    engine::Log::Error("AddEnymiesSpawnPoints: no room registry or no level definition; no rooms are made");
    return;
  }
  // Copied for OnFightEnd, which runs after the build and does nothing without it. This comes
  // before the take-over return below, so a master that adopts rooms has the model too.
  gridModel() = std::make_shared<const GridDungeonModel>(model);
  // A master that took over during the load: the last master made this level's rooms already.
  const auto madeHere = [&](const auto* c) { return RoomsController::MadeForBuild(*c, director->levelSeed()); };
  const std::vector<RoomPlacer*> made = engine::FindObjectsOfType<RoomPlacer>();
  // One room point of this build's seed is enough to adopt them all; going on would make a second
  // set.
  if (std::any_of(made.begin(), made.end(), madeHere)) {
    engine::Log::Info("AddEnymiesSpawnPoints: the last master made this level's rooms; they are taken over");
    registry->AdoptRooms();
    return;
  }
  RoomDoor::SetDoorKeysCount(1);
  RoomDoor::SetDoorsBlocked(false);
  registry->SetAllCells(model.cells());
  spawnPointObjects_.clear();
  spawnDoorObjects_.clear();

  // Holds pointers into model.cells(), in the model's order. The room loop below counts j over the
  // same cells, so an index drawn here names the same room there.
  std::vector<const Cell*> roomCells;
  for (const Cell& cell : model.cells()) {
    if (cell.cellType == CellType::Room) roomCells.push_back(&cell);
  }
  chestRoom_ = CellAtMarker(model, points_.chestRoomPoint);
  chestRoom2_ = CellAtMarker(model, points_.chestRoom2Point);
  additionalVendorRoom_ = CellAtMarker(model, points_.additionalVendorRoomPoint);
  wellRoomRoom_ = CellAtMarker(model, points_.wellRoomPoint);
  hostageRoom_ = CellAtMarker(model, points_.hostageRoomPoint);

  // -1 never equals j, which starts at 0, so a level with fewer than four rooms gets neither of
  // these two vendor kinds.
  int vendorIndex = -1;
  int randomVendorIndex = -1;
  if (roomCells.size() < 4) {
    // The tournament's one room has no trader room by design.
    if (!LevelBuildDirector::IsTournament()) engine::Log::Error("only less 4 rooms, no trader room");
  } else {
    // A level of fewer chest rooms turns the others' volumes off: only a chest volume that is on
    // and found no room is a fault.
    const auto lost = [](const std::optional<Cell>& cell, const engine::Ref<engine::GameObject>& marker) {
      return !cell && marker && marker->activeInHierarchy();
    };
    if (lost(chestRoom_, points_.chestRoomPoint)) engine::Log::Error("chestRoom == null");
    if (lost(chestRoom2_, points_.chestRoom2Point)) engine::Log::Error("chestRoom2 == null");
    vendorIndex = DrawVendorRoom(roomCells, -1, "vendor room finding tryCount > 100");
    // Passing vendorIndex as avoid keeps the two vendors in different rooms unless the redraws run
    // out.
    randomVendorIndex = DrawVendorRoom(roomCells, vendorIndex, "random vendor room finding tryCount > 100");
  }
  // The cells and the key count are set by now, but a tournament gets no room points, doors or
  // ambushes from here.
  if (LevelBuildDirector::IsTournament()) return;

  engine::Transform* parent = points_.spawnsParent ? &points_.spawnsParent->transform() : nullptr;
  int j = 0;
  areaRooms_.clear();
  spawnAreas_ = 0;
  for (const Cell& cell : model.cells()) {
    if (cell.cellType != CellType::Room) continue;
    engine::GameObject* point =
        client.InstantiateSceneObject(spawnPoint_, model.WorldCenter(cell), engine::Quaternion(1, 0, 0, 0),
                                      {cell.id, director->levelSeed()});
    RoomPlacer* placer = point ? point->GetComponent<RoomPlacer>() : nullptr;
    if (point) {
      if (parent) point->transform().SetParent(parent, true);
      spawnPointObjects_.emplace_back(point);
    }
    if (placer) {
      // The end flag is kept apart from the kind: when the end cell is also a chest cell, the kind
      // below is chest and the flag is still set.
      placer->SetIsEndRoom(SameCell(endCell_, cell.id));
      // The first match wins, so a cell that fits several kinds takes the earliest: a vendor index
      // beats every marker, and the start comes last. A cell that fits none stays a fight room.
      RoomPlacer::RoomType kind = RoomPlacer::RoomType::fight;
      if (j == vendorIndex) {
        kind = RoomPlacer::RoomType::vendor;
      } else if (j == randomVendorIndex) {
        kind = RoomPlacer::RoomType::randomVendor;
      } else if (SameCell(chestRoom_, cell.id) || SameCell(chestRoom2_, cell.id)) {
        kind = RoomPlacer::RoomType::chest;
      } else if (SameCell(additionalVendorRoom_, cell.id)) {
        kind = RoomPlacer::RoomType::additionalVendor;
      } else if (SameCell(wellRoomRoom_, cell.id)) {
        kind = RoomPlacer::RoomType::well;
      } else if (SameCell(hostageRoom_, cell.id)) {
        kind = RoomPlacer::RoomType::hostage;
      } else if (SameCell(endCell_, cell.id)) {
        kind = RoomPlacer::RoomType::end;
      } else if (SameCell(startCell_, cell.id)) {
        kind = RoomPlacer::RoomType::start;
      }
      placer->Init(*level, cell, kind);
      // Tested after Init, because the room may have settled on another type than the kind it was
      // given. Rooms join in cell order, the order in which ambushes and waves are dealt out.
      if (TakesSpawnArea(*placer)) areaRooms_.push_back(cell);
    } else {
      engine::Log::Error("roomPlacer == null");
    }
    registry->AddRoom(cell.id, placer);
    // Failed room points count too; skipping one would shift the vendor kinds to a later room.
    ++j;
  }
  // Ambushes take the first rooms of areaRooms_ and the waves the next: with two ambushes and five
  // fight rooms, rooms 0 and 1 get ambushes and room 2 the waves. The list is not shortened, so
  // these rooms can still get a spawn area once cleared. Without a spawn list for the world
  // neither is placed.
  if (const core::MobsSpawnList* list = core::MobsSpawnLists::Get().ForWorld(core::WorldsData::GetCurrentWorldNumber())) {
    for (engine::GameObject* place : PlaceAmbushes(model, areaRooms_, *list, director->levelSeed(), parent)) {
      spawnPointObjects_.emplace_back(place);
    }
    if (engine::GameObject* waves = PlaceWaveRoom(model, areaRooms_, *list, director->levelSeed(), parent)) {
      spawnPointObjects_.emplace_back(waves);
    }
  }

  registry->ClearDoors();
  // A room carries its cell id and a door its index in the grid: a later master matches them to
  // its own build.
  std::int32_t doorIndex = 0;
  for (const engine::grid::CellDoor& cellDoor : model.doors()) {
    const bool endDoor = SameCell(endCell_, cellDoor.adjacentCells[0]) || SameCell(endCell_, cellDoor.adjacentCells[1]);
    const std::string& templ = endDoor ? level->bossDoor : level->door;
    const auto& t0 = cellDoor.adjacentTiles[0];
    const auto& t1 = cellDoor.adjacentTiles[1];
    const engine::Vector3 position(static_cast<float>(t0.x + t1.x) * 0.5f * 4.0f + doorOffest_.x,
                                   static_cast<float>(t0.y + t1.y) * 0.5f * 4.0f + doorOffest_.y,
                                   static_cast<float>(t0.z + t1.z) * 0.5f * 4.0f + doorOffest_.z);
    // With an offset of 2, x is twice the sum of the tiles' x plus 2, a multiple of 4 just when
    // that sum is odd, which means the tiles are neighbours along x. Tiles 5 and 6 give 24 and a
    // turned door; 5 and 5 give 22 and an unturned one. The test relies on doorOffest_.x, so the
    // two must change together.
    const bool rotated = (GridMath::Truncate(position.x) & 3) == 0;
    const engine::Quaternion rotation =
        rotated ? engine::Quat::LookRotation(engine::Vector3(-1, 0, 0)) : engine::Quaternion(1, 0, 0, 0);
    // The index advances even when no object comes back, so it stays equal to the door's place in
    // model.doors().
    engine::GameObject* doorObject = client.InstantiateSceneObject(templ, position, rotation, {doorIndex++, director->levelSeed()});
    RoomDoor* door = doorObject ? doorObject->GetComponent<RoomDoor>() : nullptr;
    if (doorObject) {
      if (parent) doorObject->transform().SetParent(parent, true);
      spawnDoorObjects_.emplace_back(doorObject);
    }
    if (door) {
      // The flag is true when at least one side is not a registered room, such as a corridor. The
      // room loop must therefore have filled the registry before this one starts.
      door->SetCellDoor(cellDoor, !(registry->HasRoom(cellDoor.adjacentCells[0]) && registry->HasRoom(cellDoor.adjacentCells[1])));
    }
    registry->AddDoor(cellDoor, door);
  }
}

void AddEnymiesSpawnPoints::TakeOverSpawnAreas(const GridDungeonModel& model) {
  const RoomsController* registry = engine::Singleton<RoomsController>::Get();
  if (!registry) return;
  gridModel() = std::make_shared<const GridDungeonModel>(model);
  spawnAreas_ = 0;
  for (const mobs::MobSpawnerArea* area : mobs::MobSpawnerArea::GetConstSpawnAreas()) {
    // The highest number is taken, not the count: with areas 1, 2 and 3 present the next one gets
    // 4. With none, spawnAreas_ stays 0 and numbering starts at 1.
    spawnAreas_ = std::max(spawnAreas_, area->number());
  }
  areaRooms_.clear();
  for (const auto& [id, placer] : registry->rooms()) {
    const Cell* cell = registry->FindCellById(id);
    // A finished room is left out: the list holds rooms whose clearing is still ahead.
    if (cell && placer && TakesSpawnArea(*placer) && !placer->IsFinish()) areaRooms_.push_back(*cell);
  }
}

// Every client subscribes and OnFightEnd itself checks for the master, so a client that becomes
// master later needs no new subscription.
void AddEnymiesSpawnPoints::Awake() { subs_.Add<FightEndEvent>(this, &AddEnymiesSpawnPoints::OnFightEnd); }

void AddEnymiesSpawnPoints::OnDestroy() { subs_.Clear(); }

// A cleared fight room fills again from a spawn area: it fights no more of its own, so its mobs
// join no other room's fight.
void AddEnymiesSpawnPoints::OnFightEnd(FightStatusEventArgs* const& args) {
  if (!realtime::RealtimeClient::Get().isMasterClient() || spawnAreas_ == kSpawnAreas || !gridModel()) return;
  const auto room = std::find_if(areaRooms_.begin(), areaRooms_.end(), [&](const Cell& cell) { return cell.id == args->room.id; });
  if (room == areaRooms_.end()) return;
  // Copied before the erase, which invalidates room. Once erased, a second fight end for the same
  // room finds nothing, so a room gets at most one area per build.
  const Cell cell = *room;
  areaRooms_.erase(room);
  const core::MobsSpawnList* list = core::MobsSpawnLists::Get().ForWorld(core::WorldsData::GetCurrentWorldNumber());
  if (!list) {
    engine::Log::Error("AddEnymiesSpawnPoints: no spawn list for the world; the cleared room has no spawn area");
    return;
  }
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const int level = net::CitadelPortals::GetDifficult() + (director ? director->extraMobLevelsForLoop() : 0);
  const float cellSize = gridModel()->gridCellSize().x;
  // The mobs' points stay a cell inside the room's walls.
  const float halfSide = static_cast<float>(std::min(cell.bounds.width(), cell.bounds.length())) * cellSize * 0.5f;
  // The last argument is half the shorter side less one cell, but at least one cell. With cells of
  // 4 units, a 6 by 8 room gives 12 - 4 = 8, and a 2 by 5 room gives 4 - 4 = 0, raised to 4.
  // spawnAreas_ is counted up before it is passed, so the first area is number 1.
  const auto [area, wave] = mobs::MobSpawnerArea::CreatePair(gridModel()->WorldCenter(cell), ++spawnAreas_, level, list->name,
                                                             std::max(halfSide - cellSize, cellSize));
  for (engine::GameObject* made : {area, wave}) {
    if (made) spawnPointObjects_.emplace_back(made);
  }
}

void AddEnymiesSpawnPoints::OnDungeonDestroyed(engine::grid::Dungeon&) {
  auto& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient()) {
    // Rooms, doors and spawn areas a former master made are this master's to remove as well,
    // but not those it already made for the level about to be built.
    std::vector<engine::GameObject*> made;
    const auto add = [&](engine::GameObject* go) {
      // The searches below find the tracked objects again; this test keeps each from being
      // destroyed twice.
      if (go && std::find(made.begin(), made.end(), go) == made.end()) made.push_back(go);
    };
    for (const auto* list : {&spawnPointObjects_, &spawnDoorObjects_}) {
      for (const engine::Ref<engine::GameObject>& go : *list) add(go.get());
    }
    const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
    // The seed spares objects that the searches find, but those in this listener's own lists go
    // whatever their seed. Spawn areas are gathered with no seed test.
    const std::int32_t seed = director ? director->levelSeed() : 0;
    for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
      if (!RoomsController::MadeForBuild(*room, seed)) add(&room->gameObject());
    }
    for (RoomDoor* door : engine::FindObjectsOfType<RoomDoor>()) {
      if (!RoomsController::MadeForBuild(*door, seed)) add(&door->gameObject());
    }
    for (mobs::MobSpawnerPlace* place : engine::FindObjectsOfType<mobs::MobSpawnerPlace>()) {
      if (!RoomsController::MadeForBuild(*place, seed)) add(&place->gameObject());
    }
    for (mobs::MobSpawner* waves : engine::FindObjectsOfType<mobs::MobSpawner>()) {
      if (!RoomsController::MadeForBuild(*waves, seed)) add(&waves->gameObject());
    }
    for (mobs::MobSpawnerArea* area : engine::FindObjectsOfType<mobs::MobSpawnerArea>()) add(&area->gameObject());
    for (engine::GameObject* go : made) {
      if (auto* view = go->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
    }
  }
  // Reached on every client: the references are dropped and the MobTarget objects despawned
  // locally, whoever is master.
  spawnPointObjects_.clear();
  spawnDoorObjects_.clear();
  std::vector<engine::GameObject*> targets = engine::GameObject::FindGameObjectsWithTag("MobTarget");
  for (engine::GameObject* target : targets) core::PoolsManager::Despawn(target);
}

}  // namespace dungeon
