/*
 * Draws the dungeon map as a small corner widget that can open into a window. OnDungeonCreate
 * turns the grid model into geometry and a cell graph and fills three layers: rooms, marks and
 * tracking. The master client then decides what is discovered: room and door events grow its lists
 * of open rooms, walked corridors and found doors, and the layers are told to show them. Other
 * clients ask for that state by RPC when their player is created. Window code moves, scales and
 * recentres one shared plan for both sizes, so flags must change before the calls that read them.
 */
#include "src/hud/map/MapController.h"

#include <algorithm>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/StartNextLevelEvent.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/MapEvents.h"
#include "src/hud/roommap/MarksLayerController.h"
#include "src/hud/roommap/RoomMapData.h"
#include "src/hud/roommap/RoomsLayerController.h"
#include "src/hud/roommap/TrackingLayerController.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelPortalsController.h"
#include "src/run/WellUseEvent.h"

namespace hud {

namespace {
// The first letter is U+0421, the Cyrillic capital Es, and not a Latin C. Awake compares this with
// the active scene's name for equality, so retyping it with a Latin letter would stop the match.
constexpr const char* kCitadel = "\u0421itadel";
using RoomType = dungeon::RoomPlacer::RoomType;

bool MapIsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// True when two rectangles share a stretch of edge; a shared corner is not enough because the
// overlap tests are strict. With a at X 0, Z 0, width 4, length 3 and b at X 4, Z 2, length 5, the
// X sides meet (0 + 4 == 4) and Z overlaps (0 < 7 and 2 < 3), so they touch. Move b to Z 3 and
// only the corner is left: 3 < 3 fails, and so does the X overlap.
bool Touch(const engine::grid::Rectangle& a, const engine::grid::Rectangle& b) {
  const bool overlapZ = a.Z() < b.Z() + b.length() && b.Z() < a.Z() + a.length();
  const bool overlapX = a.X() < b.X() + b.width() && b.X() < a.X() + a.width();
  const bool sideX = a.X() + a.width() == b.X() || b.X() + b.width() == a.X();
  const bool sideZ = a.Z() + a.length() == b.Z() || b.Z() + b.length() == a.Z();
  return (sideX && overlapZ) || (sideZ && overlapX);
}

bool IsRoom(const engine::grid::Cell& cell) { return cell.cellType == engine::grid::CellType::Room; }

// Finds the live door for a grid door by a linear search of the registry. Null means that there is
// no registry or that the door is not in it, so callers have to test the result.
dungeon::RoomDoor* MapRuntimeDoor(const engine::grid::CellDoor& door) {
  const auto* registry = engine::Singleton<dungeon::RoomsController>::Get();
  if (!registry) return nullptr;
  for (const auto& [cellDoor, runtime] : registry->roomDoors()) {
    if (cellDoor == door) return runtime.get();
  }
  return nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

MapController* MapController::Get() { return engine::Singleton<MapController>::Get(); }

// The first two are requests whose parameter 0 is the asking actor's number, and the sender rule
// refers to that index, so keep that parameter first. The last two are sent from handlers that
// return early on anyone but the master, hence the master sender rule.
void MapController::BindMethods(engine::MethodTable& t) {
  t.Rpc("OpenStartMapRPC", &MapController::OpenStartMapRPC, engine::Sender::Actor(0));
  t.Rpc("GetMarksFromMasterRPC", &MapController::GetMarksFromMasterRPC, engine::Sender::Actor(0));
  t.Rpc("SetRoomsMarksInfoToPlayer", &MapController::SetRoomsMarksInfoToPlayer, engine::Sender::Master());
  t.Rpc("SetMapInFightRPC", &MapController::SetMapInFightRPC, engine::Sender::Master());
}

void MapController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Frame", &MapController::mapBorderImg_);
  t.Widget("Frame/Plan", &MapController::plan_);
  t.Widget("MapPoint", &MapController::mapPoint_);
  t.Widget("MinimapPoint", &MapController::minimapPoint_);
  t.Widget("BackGround", &MapController::backGround_);
  t.Widget("MapTooltip", &MapController::mapTooltip_);
  t.Widget("CloseMapButton", &MapController::closeMapButton_);
  t.Widget("Frame/OpenButton", &MapController::openButton_);
  t.Click("Frame/OpenButton", &MapController::OpenFromButton);
  t.Click("CloseMapButton", &MapController::CloseMap);
}

void MapController::Awake() {
  isMapGenerated_ = false;
  engine::Log::Info("IsMapGenerated = false;");
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) canvasGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
  // No map is generated yet, so this hides the widget and stops it taking input until
  // OnDungeonCreate calls ApplyAlpha again.
  ApplyAlpha();
  if (engine::DeviceSettings::HasKey(kScaleKey)) {
    mapCurScale_ = engine::Vector3(engine::DeviceSettings::GetFloat(kScaleKey, mapScaleDef));
  } else {
    mapCurScale_ = engine::Vector3(mapScaleDef);
    engine::DeviceSettings::SetFloat(kScaleKey, mapScaleDef);
  }
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  if (searcher && searcher->isTournament()) {
    // An inert map returns from Awake before the network view is registered and before any
    // subscription is made, so it receives none of the events below. The public entry points that
    // can still be called, such as OpenMap and Update, test inert_ themselves.
    inert_ = true;
    gameObject().SetActive(false);
    return;
  }
  if (engine::SceneManager::Get().GetActiveScene().name == kCitadel) {
    inert_ = true;
    return;
  }
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // Each client places the widget from its own screen anchors, so its position must not travel
  // over the network. The view is here for the RPCs, and the constant id lets all clients address
  // the same view.
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  subs_.Add<dungeon::DungeonCreateEvent>(this, &MapController::OnDungeonCreate);
  subs_.Add<dungeon::RoomEnterdEvent>(this, &MapController::OnRoomEnterd);
  subs_.Add<dungeon::DoorLockStateChangedEvent>(this, &MapController::OnDoorLockStateChanged);
  subs_.Add<dungeon::FightStartEvent>(this, &MapController::OnFightStart);
  subs_.Add<dungeon::FightEndEvent>(this, &MapController::OnFightEnd);
  subs_.Add<dungeon::DoorsUnblockEvent>(this, &MapController::OnDoorsUnblock);
  subs_.Add<core::PlayerCreateEvent>(this, &MapController::OnPlayerCreate);
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &MapController::OnNetworkPlayerCreate);
  subs_.Add<run::PlayerAppearEvent>(this, &MapController::OnPlayerAppear);
  subs_.Add<core::StartNextLevelEvent>(this, &MapController::OnStartNextLevel);
  subs_.Add<core::PortalSpawnEvent>(this, &MapController::OnPortalSpawn);
  subs_.Add<core::VendorSpawnEvent>(this, &MapController::OnVendorSpawn);
  subs_.Add<core::VendorMoveEvent>(this, &MapController::OnVendorMove);
  subs_.Add<core::ChestSpawnEvent>(this, &MapController::OnChestSpawn);
  subs_.Add<core::HostageRoomEnteredEvent>(this, &MapController::OnHostageRoomEntered);
  subs_.Add<core::OnChestStateChange>(this, &MapController::OnChestStateChange);
  subs_.Add<core::WellUseEvent>(this, &MapController::OnWellUse);
}

void MapController::Start() {
  if (!inert_) BuildPlan();
}

void MapController::OnDestroy() { subs_.Clear(); }

engine::GameObject* MapController::minePlayerMark() const {
  return trackingLayer_ ? trackingLayer_->curPlayerMark() : nullptr;
}

// The layers under the plan, in drawing order; made once the layout's widgets are bound.
void MapController::BuildPlan() {
  // Start and several event handlers call this, because an event may arrive before Start has run.
  // The roomsLayer_ test makes repeat calls do nothing, which also keeps the build-end
  // subscription below from being added twice.
  if (roomsLayer_ || !plan_) return;
  if (mapBorderImg_) {
    // Colour and size are read here, before OpenMap can change them; CloseMap puts exactly these
    // values back.
    borderColor_ = mapBorderImg_->color();
    minimapSizeDelta_ = mapBorderImg_->rectTransform().sizeDelta();
    // The plan is far larger than the frame, open or small: the frame clips it.
    mapBorderImg_->gameObject().AddComponent<engine::RectMask2D>();
  }
  const auto layer = [&](const char* name) -> engine::GameObject& {
    return engine::UiBuilder(name, &plan_->transform()).Anchor(engine::UiBuilder::kCenter).Size(engine::Vector2(0)).object();
  };
  roomsLayer_ = &layer("RoomsLayer").AddComponent<RoomsLayerController>();
  marksLayer_ = &layer("MarksLayer").AddComponent<MarksLayerController>();
  trackingLayer_ = &layer("TrackingLayer").AddComponent<TrackingLayerController>();
  onMapBuildEnd_.Subscribe([this] {
    if (roomsLayer_) roomsLayer_->OnBuildEnd();
    if (marksLayer_) marksLayer_->OnBuildEnd();
    if (trackingLayer_) trackingLayer_->OnBuildEnd();
  });
  plan_->transform().set_localScale(engine::Vector3(minimapScale, minimapScale, 1.0f));
  SetShown(backGround_.get(), false);
  SetShown(mapTooltip_.get(), false);
  SetShown(closeMapButton_.get(), false);
}

void MapController::OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args) {
  if (inert_ || !args || !args->dungeonGridModel) return;
  BuildPlan();
  if (!roomsLayer_) return;
  // Resets everything that belongs to the previous dungeon. The discovery lists hold cell ids and
  // doors of the old grid, so leftovers could make cells of the new one count as already known.
  // Clearing startPointSetted_ makes the first opening in this dungeon centre on the player again.
  startPointSetted_ = false;
  isMapOpen_ = false;
  isInFight_ = false;
  gridDungeonModel_ = args->dungeonGridModel;
  openRoomCells_.clear();
  findedDoors_.clear();
  cellsToReview_.clear();
  visitedCells_.clear();
  const engine::grid::GridDungeonModel& model = *gridDungeonModel_;
  geometry_ = RoomMapGeometry::Calculate(model.cells(), mapWidth, mapHeight, wallWidthPercent, doorWidthPercent, playerSizePercent);

  adjacentCells_.clear();
  // Every cell gets an entry, even one without neighbours, because link only adds to entries that
  // already exist.
  for (const engine::grid::Cell& cell : model.cells()) adjacentCells_.emplace_back(cell.id, std::vector<std::int32_t>{});
  // Links both ways and skips duplicates. For cells 3 and 7, 7 joins the list of 3 and 3 joins the
  // list of 7; a second call with the same pair, for example from a door and then from touching
  // bounds, adds nothing.
  const auto link = [&](std::int32_t a, std::int32_t b) {
    for (auto& [id, next] : adjacentCells_) {
      if (id == a && !Has(next, b)) next.push_back(b);
      if (id == b && !Has(next, a)) next.push_back(a);
    }
  };
  for (const engine::grid::CellDoor& door : model.doors()) link(door.adjacentCells[0], door.adjacentCells[1]);
  // Corridor cells can run into each other without a door between them, so pairs that touch are
  // linked as well. Without this the corridor walk would stop at the first cell border that has no
  // door. Starting j at i + 1 visits each pair once, which is enough as link works both ways.
  for (std::size_t i = 0; i < model.cells().size(); ++i) {
    const engine::grid::Cell& a = model.cells()[i];
    if (IsRoom(a) || a.cellType == engine::grid::CellType::Unknown) continue;
    for (std::size_t j = i + 1; j < model.cells().size(); ++j) {
      const engine::grid::Cell& b = model.cells()[j];
      if (IsRoom(b) || b.cellType == engine::grid::CellType::Unknown) continue;
      if (Touch(a.bounds, b.bounds)) link(a.id, b.id);
    }
  }

  roomsLayer_->SetMapLayer(geometry_);
  marksLayer_->SetMapLayer(geometry_, model.gridCellSize());
  trackingLayer_->SetMapLayer(geometry_, model.gridCellSize());
  for (const engine::grid::Cell& cell : model.cells()) {
    if (!IsRoom(cell) && cell.cellType != engine::grid::CellType::Unknown) roomsLayer_->SetCoridorToMap(cell);
  }
  for (const engine::grid::Cell& cell : model.cells()) {
    if (IsRoom(cell)) roomsLayer_->SetRoomToMap(cell);
  }
  for (const engine::grid::CellDoor& door : model.doors()) marksLayer_->SetDoorToMap(door);
  // Emitted after all cells and doors have been handed over, so each layer's OnBuildEnd can count
  // on the full set.
  onMapBuildEnd_.Emit();
  if (minimapPoint_) minimapLastPoint_ = minimapPoint_->transform().position();
  engine::Log::Info("IsMapGenerated = true;");
  // Has to come before ApplyAlpha, which reads this flag through IsShown; in the other order the
  // small map would stay hidden.
  isMapGenerated_ = true;
  ApplyAlpha();
}

// With the model pointer cleared, the discovery handlers and SetRoomsMarksInfoToPlayer return
// early until the next OnDungeonCreate supplies a new grid. Helpers such as FindDoorsOfRoom use
// the pointer without a test and rely on those callers for it.
void MapController::OnStartNextLevel(core::StartNextLevelEventArgs* const&) {
  gridDungeonModel_ = nullptr;
  engine::Log::Info("IsMapGenerated = false;");
  isMapGenerated_ = false;
  if (roomsLayer_) roomsLayer_->Unbuild();
  if (marksLayer_) marksLayer_->Unbuild();
  if (trackingLayer_) trackingLayer_->Unbuild();
}

void MapController::OnPlayerCreate(core::PlayerCreateEventArgs* const& args) {
  BuildPlan();
  if (!args || !args->player || !trackingLayer_) return;
  trackingLayer_->SetPlayer(*args->player, true);
  auto& client = realtime::RealtimeClient::Get();
  // The discovery lists are kept by the master, so any other client asks it to replay what has
  // been found so far. The master answers in OpenStartMapRPC.
  if (!client.isMasterClient()) {
    if (auto* view = GetComponent<realtime::NetworkView>()) {
      view->RPC<&MapController::OpenStartMapRPC>(realtime::RpcTarget::MasterClient, client.localActorNumber());
    }
  }
  if (minimapPoint_) {
    const engine::Vector3 now = minimapPoint_->transform().position();
    const engine::Vector3 d = now - minimapLastPoint_;
    // Compares the squared length, so 1e-10 stands for a move of 0.00001 units: a shift of 0.00002
    // squares to 4e-10 and counts, while smaller jitter is ignored. Update uses the same
    // threshold.
    if (glm::dot(d, d) >= 1e-10f) minimapLastPoint_ = now;
  }
  PlaceWidget(minimapLastPoint_);
  if (backGround_ && mapPoint_) backGround_->transform().set_position(mapPoint_->transform().position());
  if (plan_) plan_->transform().set_localScale(engine::Vector3(minimapScale, minimapScale, 1.0f));
  // From here on Update follows the small map's anchor and keeps the player's mark centred.
  isPlayerCreate_ = true;
}

void MapController::OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args) {
  BuildPlan();
  // The local hero is left out because OnPlayerCreate adds it with the flag set to true. When no
  // view is given, the player is treated as a remote one.
  if (!args || !args->player || !trackingLayer_ || (args->view && args->view->isMine())) return;
  trackingLayer_->SetPlayer(*args->player, false);
}

void MapController::OnPlayerAppear(realtime::NetworkView* const& view) {
  BuildPlan();
  if (!view || view->isMine() || !trackingLayer_) return;
  trackingLayer_->SetPlayer(view->gameObject(), false);
}

// ---- master discovery ----

void MapController::OpenStartMapRPC(std::int32_t actorNumber) {
  if (!MapIsMaster() || !roomsLayer_ || !marksLayer_) return;
  // The asking player may have left before the request is handled; in that case nothing is sent.
  if (!realtime::RealtimeClient::Get().FindPlayer(actorNumber)) return;
  roomsLayer_->ShowStartRooms(openRoomCells_, actorNumber);
  roomsLayer_->ShowStartCoridors(visitedCells_, actorNumber);
  marksLayer_->ShowStartDoors(findedDoors_, actorNumber);
}

// A new master takes the lists over from what its own plan shows, so doors keep unlocking.
void MapController::OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) {
  // Runs its body only on the client that has just become master. The lists are filled under
  // master checks, so on this client they may be empty or stale and are rebuilt from the layers.
  if (!newMaster.isLocal || !gridDungeonModel_ || !roomsLayer_ || !marksLayer_) return;
  openRoomCells_ = roomsLayer_->openedRooms();
  visitedCells_ = roomsLayer_->openedCoridors();
  cellsToReview_.clear();
  findedDoors_.clear();
  for (const engine::grid::CellDoor& door : gridDungeonModel_->doors()) {
    const MapDoorController* mark = marksLayer_->FindDoor(door);
    // A door counts as found only when its mark is fully opaque; one with an alpha of 0.5, say, is
    // left out.
    if (mark && mark->doorCanvasGroup && mark->doorCanvasGroup->alpha() >= 1.0f) findedDoors_.push_back(door);
  }
}

void MapController::OnRoomEnterd(dungeon::RoomEnterdEventArgs* const& args) {
  if (!args || !gridDungeonModel_ || !roomsLayer_ || !MapIsMaster()) return;
  const auto* registry = engine::Singleton<dungeon::RoomsController>::Get();
  // Only the start room is opened by walking into it. Other rooms are revealed from
  // OnDoorLockStateChanged, when a door next to them unlocks.
  if (!registry || !registry->startRoom() || registry->startRoom()->id != args->room.id) return;
  if (Has(openRoomCells_, args->room.id)) return;
  // The id must be in the list before FindDoorsOfRoom runs, because CheckDoorState asks IsKnown
  // about both sides of a door, this room included. RevealRoom keeps the same order.
  openRoomCells_.push_back(args->room.id);
  roomsLayer_->ShowRoom(args->room.id);
  FindDoorsOfRoom(args->room);
  marksLayer_->ShowDoors(findedDoors_);
}

// Records every door of the room, locked or not, and unlocks those whose far side is already
// known. Doors whose far side is still unknown stay locked but are now in findedDoors_, which
// FindCoridorDoors later takes as the sign that the room's side was reached first.
void MapController::FindDoorsOfRoom(const engine::grid::Cell& room) {
  const std::vector<engine::grid::CellDoor> doors = gridDungeonModel_->doors();
  for (const engine::grid::CellDoor& door : doors) {
    if (door.adjacentCells[0] != room.id && door.adjacentCells[1] != room.id) continue;
    if (const dungeon::RoomDoor* runtime = MapRuntimeDoor(door); runtime && runtime->isLocked()) CheckDoorState(door);
    if (!Has(findedDoors_, door)) findedDoors_.push_back(door);
  }
}

bool MapController::IsKnown(const engine::grid::Cell& cell) const {
  return IsRoom(cell) ? Has(openRoomCells_, cell.id) : Has(visitedCells_, cell.id);
}

// Unlocks a door only when both of its cells are known; a cell missing from the grid counts as
// unknown. With room 5 open and corridor 10 not yet walked, the door between them stays locked.
// Once 10 is in visitedCells_, the same call unlocks it.
void MapController::CheckDoorState(const engine::grid::CellDoor& door) {
  for (const std::int32_t id : door.adjacentCells) {
    const engine::grid::Cell* cell = gridDungeonModel_->GetCell(id);
    if (!cell || !IsKnown(*cell)) return;
  }
  Unlock(door);
}

// The isLocked test makes repeat calls harmless, which matters because the same door can be
// reached from its room and from its corridor.
void MapController::Unlock(const engine::grid::CellDoor& door) {
  dungeon::RoomDoor* runtime = MapRuntimeDoor(door);
  if (!runtime || !runtime->isLocked()) return;
  runtime->UpdateLockStateForOthers();
  runtime->set_isLocked(false);
}

// Only an unlock reveals: a door locks itself on every client when it is made.
void MapController::OnDoorLockStateChanged(dungeon::DoorLockStateChangedEventArgs* const& args) {
  if (!args || args->state || !gridDungeonModel_ || !roomsLayer_ || !MapIsMaster()) return;
  const engine::grid::CellDoor door = args->cellDoor;
  // Corridors are walked before rooms are revealed. The walk fills visitedCells_, and RevealRoom
  // then checks the new room's doors against that list; in the reverse order, doors leading to
  // these corridors would still look unknown at that point.
  for (const std::int32_t id : door.adjacentCells) {
    const engine::grid::Cell* cell = gridDungeonModel_->GetCell(id);
    if (cell && !IsRoom(*cell) && cell->cellType != engine::grid::CellType::Unknown) FindAndDrawCorridors(id);
  }
  marksLayer_->ShowDoors(findedDoors_);
  const auto* registry = engine::Singleton<dungeon::RoomsController>::Get();
  for (const std::int32_t id : door.adjacentCells) {
    const engine::grid::Cell* cell = gridDungeonModel_->GetCell(id);
    if (!cell || !IsRoom(*cell) || Has(openRoomCells_, id)) continue;
    const dungeon::RoomPlacer* placer = registry ? registry->GetRoom(id) : nullptr;
    if (placer && placer->isOpen()) continue;
    RevealRoom(*cell, true);
  }
}

// Does not look for duplicates itself: the caller has to make sure that the room is not yet in
// openRoomCells_, or its id would be stored twice.
void MapController::RevealRoom(const engine::grid::Cell& room, bool hower) {
  openRoomCells_.push_back(room.id);
  roomsLayer_->ShowRoom(room.id);
  if (hower) roomsLayer_->ShowHower(room.id);
  FindDoorsOfRoom(room);
  marksLayer_->ShowDoors(findedDoors_);
}

// Walks breadth first through connected corridor cells, then draws them in one call. Take
// unvisited cells 9, 10 and 11 in a row, starting at 9: GetNextId queues 10 and returns it, from
// 10 it queues 9 and 11, and both are returned in turn. The start is thus reached again through
// its neighbour and has its doors examined too, while the Has test keeps it from appearing twice
// in walked.
void MapController::FindAndDrawCorridors(std::int32_t cellId) {
  const engine::grid::Cell* current = gridDungeonModel_->GetCell(cellId);
  if (!current) return;
  std::vector<std::int32_t> walked{cellId};
  while (const engine::grid::Cell* next = GetNextId(*current)) {
    FindCoridorDoors(*next);
    if (!Has(walked, next->id)) walked.push_back(next->id);
    current = next;
  }
  roomsLayer_->ShowCoridors(walked);
}

// Queues the unseen corridor neighbours of the current cell, then takes the oldest entry from the
// queue and marks it visited. Checking both visitedCells_ and cellsToReview_ keeps a cell from
// being queued twice, so the walk ends even when corridors form a loop. Only cells that GetCell
// found are queued, so a null result means that the queue has run dry, and it is empty for the
// next walk.
const engine::grid::Cell* MapController::GetNextId(const engine::grid::Cell& current) {
  for (const auto& [id, next] : adjacentCells_) {
    if (id != current.id) continue;
    for (const std::int32_t other : next) {
      const engine::grid::Cell* cell = gridDungeonModel_->GetCell(other);
      if (!cell || IsRoom(*cell) || Has(visitedCells_, other) || Has(cellsToReview_, other)) continue;
      cellsToReview_.push_back(other);
    }
  }
  if (cellsToReview_.empty()) return nullptr;
  const std::int32_t first = cellsToReview_.front();
  cellsToReview_.erase(cellsToReview_.begin());
  visitedCells_.push_back(first);
  return gridDungeonModel_->GetCell(first);
}

void MapController::FindCoridorDoors(const engine::grid::Cell& cell) {
  const std::vector<engine::grid::CellDoor> doors = gridDungeonModel_->doors();
  for (const engine::grid::CellDoor& door : doors) {
    if (door.adjacentCells[0] != cell.id && door.adjacentCells[1] != cell.id) continue;
    // The first meeting with a door only records it. Meeting it again means that something else
    // got there first, and if one side is an open room the door can be unlocked. For example,
    // opening room 5 records its door to corridor 10; when the walk reaches 10, the door is
    // already listed and 5 is open, so it unlocks. A door between two corridors matches no room
    // and is left alone.
    if (!Has(findedDoors_, door)) {
      findedDoors_.push_back(door);
      continue;
    }
    for (const std::int32_t id : door.adjacentCells) {
      const engine::grid::Cell* side = gridDungeonModel_->GetCell(id);
      if (side && IsRoom(*side) && Has(openRoomCells_, id)) Unlock(door);
    }
  }
}

// ---- fights and cleared rooms ----

void MapController::OnFightStart(dungeon::FightStatusEventArgs* const& args) {
  if (!MapIsMaster() || !marksLayer_) return;
  isInFight_ = true;
  marksLayer_->ShowDoors(findedDoors_);
  // Testing marksLayer_ is enough to use roomsLayer_ too, since BuildPlan creates both together,
  // the rooms layer first. The mark handlers below rely on this as well.
  if (args) roomsLayer_->HideHower(args->room.id);
  // Goes to all clients because visibility is refreshed in SetMapInFightRPC; setting the flag here
  // does not hide the widget by itself.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MapController::SetMapInFightRPC>(realtime::RpcTarget::All, true);
}

void MapController::OnFightEnd(dungeon::FightStatusEventArgs* const&) {
  if (!MapIsMaster()) return;
  isInFight_ = false;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MapController::SetMapInFightRPC>(realtime::RpcTarget::All, false);
}

void MapController::SetMapInFightRPC(bool inFight) {
  isInFight_ = inFight;
  ApplyAlpha();
}

// In a fight the small map is hidden but an open window stays visible. An open window is also
// shown when no map is generated, whereas an inert map or one with an inactive object never is.
bool MapController::IsShown() const {
  return !inert_ && gameObject().activeInHierarchy() && (isMapGenerated_ || isMapOpen_) && (!isInFight_ || isMapOpen_);
}

// The small map hides during fights; the open window always shows. Hidden, it takes no tap.
void MapController::ApplyAlpha() {
  if (!canvasGroup_) return;
  // Update does not poll IsShown, so a change to one of the flags behind it becomes visible only
  // at the next call of this method.
  const bool shown = IsShown();
  canvasGroup_->set_alpha(shown ? 1.0f : 0.0f);
  canvasGroup_->set_interactable(shown);
  canvasGroup_->set_blocksRaycasts(shown);
}

void MapController::OnDoorsUnblock(dungeon::DoorsUnblockEventArgs* const& args) {
  if (!MapIsMaster() || !marksLayer_ || !args) return;
  marksLayer_->ShowDoors(findedDoors_);
  auto* portals = engine::Singleton<run::LevelPortalsController>::Get();
  if (!portals || !portals->ContainsPortalInRoom(args->roomCell)) return;
  if (const std::optional<engine::Vector3> at = portals->GetPortalPosition(args->roomCell)) {
    marksLayer_->SetRoomPortalMark(*at, roomPortalSizeCoef);
  }
}

// ---- marks ----

void MapController::OnChestSpawn(core::ChestSpawnEventArgs* const& args) {
  if (!args || !marksLayer_ || !MapIsMaster()) return;
  roomsLayer_->HideHower(args->roomId);
  // The mark is filed under its room id, and OnChestStateChange passes the same kind of id to
  // address it later.
  marksLayer_->SetMark(RoomMapData::chest, args->coords, chestSizeCoef, "", args->roomId);
}

void MapController::OnHostageRoomEntered(core::HostageRoomEnteredEventArgs* const& args) {
  if (!args || !marksLayer_ || !MapIsMaster()) return;
  roomsLayer_->HideHower(args->roomId);
  marksLayer_->SetMark(RoomMapData::hostage, args->coords, vendorSizeCoef, "", args->roomId);
}

void MapController::OnPortalSpawn(core::PortalSpawnEventArgs* const& args) {
  if (!args || !marksLayer_ || !MapIsMaster()) return;
  roomsLayer_->HideHower(args->roomId);
  marksLayer_->SetMark(RoomMapData::portal, args->coords, portalSizeCoef, "", 0);
}

void MapController::OnVendorSpawn(core::VendorSpawnEventArgs* const& args) {
  if (!args || !marksLayer_ || !MapIsMaster()) return;
  // An id without a mark of its own falls back to randomVendor, so a spawn is still shown.
  // OnVendorMove has no such fallback and ignores unknown ids.
  const RoomMapData::Mark kind = RoomMapData::Get().MarkForId(args->vendorId).value_or(RoomMapData::randomVendor);
  const bool well = kind == RoomMapData::healthWell || kind == RoomMapData::experienceWell || kind == RoomMapData::mutationWell;
  // Plain and random vendors leave the room's hower in place; the other kinds, wells included,
  // remove it.
  if (kind != RoomMapData::vendor && kind != RoomMapData::randomVendor) roomsLayer_->HideHower(args->roomId);
  marksLayer_->SetMark(kind, args->coords, well ? wellSizeCoef : vendorSizeCoef, args->vendorId, 0);
}

void MapController::OnVendorMove(core::VendorMoveEventArgs* const& args) {
  if (!args || !marksLayer_ || !MapIsMaster()) return;
  const std::optional<RoomMapData::Mark> kind = RoomMapData::Get().MarkForId(args->vendorId);
  if (!kind || (*kind != RoomMapData::vendor && *kind != RoomMapData::scrollVendor && *kind != RoomMapData::potionVendor)) return;
  if (*kind != RoomMapData::vendor) roomsLayer_->HideHower(args->roomId);
  marksLayer_->MoveVendorMark(args->coords, *kind);
}

// Has no master check, unlike the spawn handlers: each client that gets the event updates its own
// marks. OnWellUse works the same way.
void MapController::OnChestStateChange(core::OnChestStateChangeArgs* const& args) {
  if (args && marksLayer_) marksLayer_->UpdateChestMark(args->roomId, args->state);
}

void MapController::OnWellUse() {
  if (marksLayer_) marksLayer_->UpdateWellMark();
}

void MapController::UpdateFirstRoom() {
  if (marksLayer_ && MapIsMaster()) marksLayer_->ShowDoors(findedDoors_);
}

void MapController::DeleteTmpMarkInRoom(std::int32_t cellId) {
  if (marksLayer_) marksLayer_->DeleteTemporaryMark(cellId);
}

// The id may belong to a room or to a corridor, so both sets are asked.
bool MapController::IsRoomShown(std::int32_t cellId) const {
  return roomsLayer_ && (roomsLayer_->IsRoomShown(cellId) || roomsLayer_->IsCoridorShown(cellId));
}

// Shows the whole layout locally at once, then asks the master for the room marks, which arrive
// later through SetRoomsMarksInfoToPlayer.
void MapController::GetMapView() {
  if (!roomsLayer_ || !marksLayer_) return;
  roomsLayer_->ShowRoomsAndCorridors();
  marksLayer_->GetViewDoors();
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MapController::GetMarksFromMasterRPC>(realtime::RpcTarget::MasterClient, realtime::RealtimeClient::Get().localActorNumber());
  }
}

void MapController::GetMarksFromMasterRPC(std::int32_t actorNumber) {
  if (!MapIsMaster()) return;
  const auto* registry = engine::Singleton<dungeon::RoomsController>::Get();
  auto& client = realtime::RealtimeClient::Get();
  if (!registry || !client.FindPlayer(actorNumber)) return;
  std::vector<std::int32_t> ids, types;
  engine::ValueArray data;
  // Builds three parallel arrays in which index i describes one room, so each pass must add
  // exactly one entry to each. Fight rooms are skipped before anything is added. A name is sent
  // only for an additional vendor that is not found in its room or a well that has not spawned;
  // every other room gets an empty value to keep the indices aligned.
  for (const auto& [id, placer] : registry->rooms()) {
    if (!placer || placer->CurRoomType() == RoomType::fight) continue;
    ids.push_back(id);
    types.push_back(static_cast<std::int32_t>(placer->CurRoomType()));
    if (placer->CurRoomType() == RoomType::additionalVendor && !placer->FindAdditionalVendor(placer->AdditionalVendorName())) {
      data.emplace_back(placer->AdditionalVendorName());
    } else if (placer->CurRoomType() == RoomType::well && !placer->spawnedWell()) {
      data.emplace_back(placer->WellName());
    } else {
      data.emplace_back();
    }
  }
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  // The master may have asked for the marks itself, in which case the result is applied by a
  // direct call.
  if (actorNumber == client.localActorNumber()) {
    SetRoomsMarksInfoToPlayer(ids, types, data);
  } else {
    view->RpcToPlayer<&MapController::SetRoomsMarksInfoToPlayer>(actorNumber, ids, types, data);
  }
}

void MapController::SetRoomsMarksInfoToPlayer(const std::vector<std::int32_t>& roomIds, const std::vector<std::int32_t>& roomTypes,
                                              const engine::ValueArray& data) {
  // The loop below indexes all three arrays with the same i, so a message with unequal lengths is
  // dropped whole before anything is read.
  if (roomIds.size() != roomTypes.size() || roomIds.size() != data.size()) {
    engine::Log::Error("SetRoomsMarksInfoToPlayer: room arrays of differing lengths; dropped");
    return;
  }
  if (!gridDungeonModel_ || !marksLayer_) return;
  const RoomMapData& marks = RoomMapData::Get();
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  for (std::size_t i = 0; i < roomIds.size(); ++i) {
    const engine::grid::Cell* cell = gridDungeonModel_->GetCell(roomIds[i]);
    if (!cell) continue;
    // A value that is not a string gives a null pointer here, as the empty entries for unnamed
    // rooms do, and is read as an empty name.
    const std::string* named = data[i].as<std::string>();
    const std::string datum = named ? *named : std::string();
    std::optional<RoomMapData::Mark> kind;
    float size = 0.0f;
    switch (static_cast<RoomType>(roomTypes[i])) {
      case RoomType::chest: kind = RoomMapData::chest; size = chestSizeCoef; break;
      case RoomType::vendor: kind = RoomMapData::vendor; size = vendorSizeCoef; break;
      case RoomType::randomVendor: kind = RoomMapData::randomVendor; size = vendorSizeCoef; break;
      case RoomType::end:
        // Without a director or a level definition the room is marked as a boss room; only a level
        // known to be advanced gets the portal mark.
        kind = level && level->isAdvanced ? RoomMapData::portal : RoomMapData::roomBoss;
        size = level && level->isAdvanced ? portalSizeCoef : roomBossMarkSizeCoef;
        break;
      case RoomType::additionalVendor:
        engine::Log::Info("vendor name: " + datum);
        kind = marks.MarkForId(datum);
        // The name must resolve to one of the kinds that fit this room type, otherwise the kind is
        // dropped. Comparing an empty optional with a value counts as unequal, so an unknown name
        // ends up here as well. The well case works alike.
        if (kind != RoomMapData::scrollVendor && kind != RoomMapData::potionVendor) kind.reset();
        size = vendorSizeCoef;
        break;
      case RoomType::well:
        engine::Log::Info("well name: " + datum);
        kind = marks.MarkForId(datum);
        if (kind != RoomMapData::healthWell && kind != RoomMapData::experienceWell && kind != RoomMapData::mutationWell) kind.reset();
        size = wellSizeCoef;
        break;
      default: break;
    }
    const RoomMapData::MarkTemplate* mark = kind ? marks.MarkOf(*kind) : nullptr;
    // Called for every room found in the grid, even when no kind was chosen; the mark name is then
    // empty and the layer still receives the cell and its room type.
    marksLayer_->SetMarkToRoom(*cell, roomTypes[i], size, mark ? mark->name : std::string());
  }
}

// ---- the window ----

void MapController::PlaceWidget(engine::Vector3 worldPosition) {
  // Moves the frame and not this object; the plan is a child of the frame and travels with it.
  if (mapBorderImg_) mapBorderImg_->transform().set_position(worldPosition);
}

void MapController::SetFrameSize(engine::Vector2 size) {
  if (mapBorderImg_) mapBorderImg_->rectTransform().set_sizeDelta(size);
}

void MapController::OpenMap() {
  if (isMapOpen_ || inert_) return;
  BuildPlan();
  SetShown(mapTooltip_.get(), true);
  SetShown(openButton_.get(), false);
  // Must be set before CentringMapToPlayer and ApplyAlpha, since both choose their behaviour by
  // this flag.
  isMapOpen_ = true;
  core::GlobalEventManager::Get().GetEvent<core::MapChangeStateEvent>().Publish(true);
  HUDManager* hud = engine::Singleton<HUDManager>::Get();
  if (hud) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (mapPoint_) PlaceWidget(mapPoint_->transform().position());
  CentringMapToPlayer();
  SetShown(backGround_.get(), true);
  // The index is saved before the widget is moved on top of its siblings, so that CloseMap can
  // return it to its old place in the drawing order.
  smallSiblingIndex_ = transform().GetSiblingIndex();
  transform().SetAsLastSibling();
  ApplyAlpha();
  onMapOpen_.Emit();
  const engine::Vector2 screen = engine::Screen::size();
  SetFrameSize({mapWidthCoef * screen.x, mapHeightCoef * screen.y});
  StartCoroutine(AllowGamepadMove());
  if (mapBorderImg_) {
    engine::Color c = borderColor_;
    // Only the alpha is cleared, so the frame's image is invisible while the window is open;
    // borderColor_ keeps the original for CloseMap.
    c.a = 0.0f;
    mapBorderImg_->set_color(c);
  }
}

engine::Routine MapController::AllowGamepadMove() {
  co_await engine::WaitForSeconds{0.5f};
  // The window may have been closed during the half second, and then gamepad movement has to stay
  // off.
  if (isMapOpen_) canMoveMapByGamepad_ = true;
}

void MapController::CloseMap() {
  if (!isMapOpen_) return;
  SetShown(closeMapButton_.get(), false);
  SetShown(mapTooltip_.get(), false);
  SetShown(openButton_.get(), true);
  if (plan_) {
    // The window's scale is read and stored before the plan shrinks back; after the next
    // assignment the value would be lost.
    mapCurScale_ = plan_->transform().localScale();
    engine::DeviceSettings::SetFloat(kScaleKey, mapCurScale_.x);
    plan_->transform().set_localScale(engine::Vector3(minimapScale, minimapScale, 1.0f));
  }
  PlaceWidget(minimapLastPoint_);
  SetShown(backGround_.get(), false);
  canMoveMapByGamepad_ = false;
  isMapOpen_ = false;
  core::GlobalEventManager::Get().GetEvent<core::MapChangeStateEvent>().Publish(false);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) {
    hud->RemoveOpenWindow();
    hud->SetMapIsActive(false);
  }
  // Needs both the reset scale and the cleared isMapOpen_ from above: it then takes the small-map
  // branch and centres on the player, not on the point the window was dragged to.
  CentringMapToPlayer();
  transform().SetSiblingIndex(smallSiblingIndex_);
  ApplyAlpha();
  onMapClose_.Emit();
  SetFrameSize(minimapSizeDelta_);
  if (mapBorderImg_) mapBorderImg_->set_color(borderColor_);
}

// The close button appears only on this path; OpenMap alone leaves it as it was, and other callers
// can show it with ActivateCloseButton.
void MapController::OpenFromButton() {
  OpenMap();
  ActivateCloseButton();
}

void MapController::ActivateCloseButton() { SetShown(closeMapButton_.get(), true); }

// The local mark at the widget's centre; the open window keeps the centre it was dragged to.
void MapController::CentringMapToPlayer() {
  if (inert_ || !plan_ || !trackingLayer_) return;
  const float s = plan_->transform().localScale().x;
  if (isMapOpen_) {
    if (!startPointSetted_) {
      zoomPoint_ = trackingLayer_->GetCurPlayerMarkPosition();
      startPointSetted_ = true;
    }
    // A plan point p appears at the plan's position plus p * s, so a position of -p * s brings it
    // to the centre. For p = (40, -10) and s = 2 the plan moves to (-80, 20). The point is taken
    // from the player's mark once per dungeon and afterwards changes only by dragging.
    plan_->transform().set_localPosition(-zoomPoint_ * s);
    return;
  }
  plan_->transform().set_localPosition(-trackingLayer_->GetCurPlayerMarkPosition() * s);
}

void MapController::Update() {
  if (inert_ || !plan_) return;
  if (isMapOpen_ && isPointerEnter_) {
    const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
    const float x = plan_->transform().localScale().x;
    float next = x;
    // Each step is clamped to the limits. With a step of 0.2, a maximum of 3 and a scale of 2.9,
    // the sum of 3.1 passes the limit and the scale becomes 3.
    if (axis > 0) next = x + mapScaleCoef >= mapScaleMax ? mapScaleMax : x + mapScaleCoef;
    if (axis < 0) next = x - mapScaleCoef <= mapScaleMin ? mapScaleMin : x - mapScaleCoef;
    if (axis != 0) {
      plan_->transform().set_localScale(engine::Vector3(next, next, 1.0f));
      // Scaling alone would shift the viewed point away from the centre, so the position is worked
      // out again for the new scale.
      CentringMapToPlayer();
    }
  }
  // While the window is open, minimapLastPoint_ is left untouched, and CloseMap uses it to put the
  // widget back.
  if (!isPlayerCreate_ || isMapOpen_) return;
  if (minimapPoint_) {
    const engine::Vector3 now = minimapPoint_->transform().position();
    const engine::Vector3 d = now - minimapLastPoint_;
    if (glm::dot(d, d) >= 1e-10f) {
      minimapLastPoint_ = now;
      PlaceWidget(now);
    }
  }
  CentringMapToPlayer();
}

void MapController::OnPointerEnter(engine::PointerEventData&) { isPointerEnter_ = true; }
void MapController::OnPointerExit(engine::PointerEventData&) { isPointerEnter_ = false; }

void MapController::OnBeginDrag(engine::PointerEventData& data) {
  if (!isMapOpen_ || data.button != 0) return;
  prevDragPoint_ = engine::Vector3(data.position, 0.0f);
}

void MapController::OnDrag(engine::PointerEventData& data) {
  if (!isMapOpen_ || data.button != 0 || !plan_) return;
  const engine::Vector3 point(data.position, 0.0f);
  plan_->transform().set_position(plan_->transform().position() + (point - prevDragPoint_) * mapDragCoef);
  // Each drag event moves the plan by the distance since the last one, so the reference point has
  // to advance every time; otherwise earlier movement would be added again.
  prevDragPoint_ = point;
  const float s = plan_->transform().localScale().x;
  // The inverse of CentringMapToPlayer: at a scale of 2, a position of (-80, 20) gives the point
  // (40, -10). Without this update the next scroll step would jump back to the centre from before
  // the drag. The test avoids dividing by a zero scale.
  if (s != 0.0f) zoomPoint_ = -plan_->transform().localPosition() / s;
  if (backGround_ && mapPoint_) backGround_->transform().set_position(mapPoint_->transform().position());
}

}  // namespace hud
