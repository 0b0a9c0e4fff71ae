/*
 * Keeps the registry of a level's cells, room runtimes and doors, and answers questions about
 * where a hero stands. A question goes by remote call to the master, which turns the hero's
 * position into a cell and its room and replies to the asking player alone; there the waiting
 * callback runs. Door and fight events become one particle call from the master, which each
 * receiving client publishes again as a local event. A client that becomes master rebuilds the
 * registry from the room and door objects it finds, and one that loses the role releases its
 * rooms. Cells must be set before rooms are added, because setting them empties the room list.
 */
#include "src/dungeon/rooms/RoomsController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonModel.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/AddEnymiesSpawnPoints.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RectContains.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/hud/map/MapController.h"

namespace dungeon {

namespace {
bool RegistryIsMaster() { return realtime::RealtimeClient::Get().isMasterClient(); }

// A creation value of a room or door object: first its cell id or its door's index in the grid,
// then the seed of the build it was made for.
std::optional<std::int32_t> CreationValue(const engine::Component& c, std::size_t index) {
  // A missing view, too few creation values and a value of another type all give an empty result,
  // so callers have one failure case to handle.
  const auto* view = c.GetComponent<realtime::NetworkView>();
  if (!view || view->instantiationData().size() <= index) return std::nullopt;
  const std::int32_t* value = view->instantiationData()[index].as<std::int32_t>();
  return value ? std::optional<std::int32_t>(*value) : std::nullopt;
}
std::optional<std::int32_t> CreationIndex(const engine::Component& c) { return CreationValue(c, 0); }
}  // namespace

// An empty optional never equals a number, so an object that carries no seed counts as belonging
// to another build.
bool RoomsController::MadeForBuild(const engine::Component& c, std::int32_t seed) { return CreationValue(c, 1) == seed; }


void RoomsController::BindMethods(engine::MethodTable& t) {
  // Any player asks: the questions are answered to the asker alone, and the spawner's room checks
  // that the hero is the sender's.
  t.Rpc("AskMasterIsPlayerInRoom", &RoomsController::AskMasterIsPlayerInRoom, engine::Sender::Anyone());
  t.Rpc("AnswerIsPlayerInRoom", &RoomsController::AnswerIsPlayerInRoom, engine::Sender::Owner());
  t.Rpc("AskMasterIsAllPlayersInSameRoomRPC", &RoomsController::AskMasterIsAllPlayersInSameRoomRPC, engine::Sender::Anyone());
  t.Rpc("AnswerIsAllPlayersInSameRoom", &RoomsController::AnswerIsAllPlayersInSameRoom, engine::Sender::Owner());
  t.Rpc("ChangeDoorsParticlesRPC", &RoomsController::ChangeDoorsParticlesRPC, engine::Sender::Owner());
  t.Rpc("SpawnMopSpawnerRPC", &RoomsController::SpawnMopSpawnerRPC, engine::Sender::Anyone());
  // A hero's owner summons for its own hero; the handlers check the hero against the sender.
  t.Rpc("SummonVendorRPC", &RoomsController::SummonVendorRPC, engine::Sender::Anyone());
  t.Rpc("SummonAdditionalVendorRPC", &RoomsController::SummonAdditionalVendorRPC, engine::Sender::Anyone());
}

// The room handlers update this client's own record on whichever client hears the event, while the
// four door and fight handlers do nothing unless this client is the master.
void RoomsController::Awake() {
  subs_.Add<StartRoomChangedEvent>(this, &RoomsController::OnStartRoomChanged);
  subs_.Add<EndRoomChangedEvent>(this, &RoomsController::OnEndRoomChanged);
  subs_.Add<ChestRoomOrVendorCheckEvent>(this, &RoomsController::OnChestRoomOrVendorCheck);
  subs_.Add<RoomEnterdEvent>(this, &RoomsController::OnRoomEnterd);
  subs_.Add<core::DoorsBlockEvent>(this, &RoomsController::OnDoorsBlock);
  subs_.Add<DoorLockStateChangedEvent>(this, &RoomsController::OnDoorLockStateChanged);
  subs_.Add<FightStartEvent>(this, &RoomsController::OnFightStart);
  subs_.Add<DoorsUnblockEvent>(this, &RoomsController::OnDoorsUnblock);
}

// On the new master, adopted rooms end the work. A result of zero means that this client has not
// built yet or that no room object matched its build; HasBuilt separates the two, because a build
// still to come fills the registry itself.
void RoomsController::OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) {
  if (newMaster.isLocal) {
    if (AdoptRooms() > 0) return;
    // Built while another was master, who had made no rooms for it yet: they are made here.
    const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
    const engine::grid::Dungeon* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
    auto* builder = dungeon ? dungeon->GetComponent<AddEnymiesSpawnPoints>() : nullptr;
    if (director && director->HasBuilt() && builder && dungeon->model()) builder->MasterWork(*dungeon->model());
    return;
  }
  // Releasing leaves the entries in place, so lookups by cell id go on working on a client that is
  // no longer master. Entries without a live placer are skipped.
  for (const auto& [id, placer] : rooms_) {
    if (placer) placer->Release();
  }
}

// Returns the number of rooms taken over, zero when there is nothing to match against. The order
// matters: cells first, then rooms, then doors, because rooms are matched to cells and each door
// is set up by which of its neighbours are registered.
int RoomsController::AdoptRooms() {
  const engine::grid::Dungeon* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
  const std::shared_ptr<const engine::grid::GridDungeonModel> model = dungeon ? dungeon->model() : nullptr;
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  // Before its own build this client has no cells to match; that build then fills the registry.
  if (!model || !level || !director->HasBuilt()) return 0;
  // Rooms and doors are both filtered by this seed, since cell ids and door indices have meaning
  // only within one build.
  const std::int32_t seed = director->levelSeed();
  // This also empties the room list, so a second take-over starts afresh instead of adding
  // duplicate entries. The cell pointers found below point into the list stored here.
  SetAllCells(model->cells());
  // The lock follows the rooms taken over (a fight resumed locks again): an update of it lost on
  // the way must not leave a finished room shut.
  RoomDoor::SetDoorsBlocked(false);
  std::int32_t finished = 0;
  for (RoomPlacer* placer : engine::FindObjectsOfType<RoomPlacer>()) {
    // A room of the last level whose destruction has not arrived yet.
    if (!MadeForBuild(*placer, seed)) continue;
    const std::optional<std::int32_t> id = CreationIndex(*placer);
    const engine::grid::Cell* cell = id ? FindCellById(*id) : nullptr;
    if (!cell) {
      engine::Log::Error("RoomsController: a room runtime without a cell of this build; it is left out");
      continue;
    }
    placer->Adopt(*level, *cell);
    AddRoom(cell->id, placer);
    // The flag adds 1 for a finished room and 0 otherwise: five adopted rooms with two finished
    // give 2.
    finished += placer->IsFinish();
    if (placer->CurRoomType() == RoomPlacer::RoomType::chest) chestRoom_ = *cell;
    if (placer->CurRoomType() == RoomPlacer::RoomType::vendor || placer->CurRoomType() == RoomPlacer::RoomType::randomVendor) {
      vendorRoom_ = *cell;
    }
  }
  // The total replaces the old count instead of adding to it, so finished rooms are not counted
  // twice when mastership returns to this client.
  RoomPlacer::SetRoomComplided(finished);
  const std::vector<engine::grid::CellDoor>& cellDoors = model->doors();
  // One slot for each grid door, in grid order. A slot stays null when no door object claims it,
  // and if two objects carry the same index the later one found takes the slot.
  std::vector<RoomDoor*> byIndex(cellDoors.size(), nullptr);
  for (RoomDoor* door : engine::FindObjectsOfType<RoomDoor>()) {
    if (!MadeForBuild(*door, seed)) continue;
    const std::optional<std::int32_t> index = CreationIndex(*door);
    // The index comes from the object's creation data, so both bounds are checked before it is
    // used to address the vector.
    if (!index || *index < 0 || *index >= static_cast<std::int32_t>(byIndex.size())) {
      engine::Log::Error("RoomsController: a door without a grid door of this build; it is left out");
      continue;
    }
    byIndex[static_cast<std::size_t>(*index)] = door;
  }
  ClearDoors();
  for (std::size_t i = 0; i < cellDoors.size(); ++i) {
    const engine::grid::CellDoor& cellDoor = cellDoors[i];
    // The second argument is true when at least one side has no registered room. For a door
    // between cells 4 and 7 with only cell 4 registered, it is !(true && false), which is true.
    // This is why the rooms have to be registered before this loop.
    if (byIndex[i]) byIndex[i]->SetCellDoor(cellDoor, !(HasRoom(cellDoor.adjacentCells[0]) && HasRoom(cellDoor.adjacentCells[1])));
    // The grid door is recorded even without a door object, so searches by cell still see the
    // connection.
    AddDoor(cellDoor, byIndex[i]);
  }
  engine::Log::Info("RoomsController: " + std::to_string(rooms_.size()) + " rooms and " + std::to_string(doors_.size()) +
                    " doors taken over");
  // The dungeon needs no null check here: without one there would be no model, and the method
  // would have returned at the top.
  if (auto* builder = dungeon->GetComponent<AddEnymiesSpawnPoints>()) builder->TakeOverSpawnAreas(*model);
  return static_cast<int>(rooms_.size());
}

// The master's key count and lock flag reach the other copies through this stream. Reading must
// follow the writing order, key count first and lock flag second, so a new value has to be added
// at the same place in both branches.
void RoomsController::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(RoomDoor::doorKeysCount());
    stream.SendNext(RoomDoor::isDoorsBlocked());
    return;
  }
  const engine::Value keys = stream.ReceiveNext();
  const engine::Value blocked = stream.ReceiveNext();
  const std::int32_t* keysValue = keys.as<std::int32_t>();
  const bool* blockedValue = blocked.as<bool>();
  // Both values are checked before either is applied, so a malformed update leaves the old pair
  // intact instead of mixing old and new state.
  if (!keysValue || !blockedValue) {
    engine::Log::Error("RoomsController: a malformed door state; ignored");
    return;
  }
  RoomDoor::SetDoorKeysCount(*keysValue);
  RoomDoor::SetDoorsBlocked(*blockedValue);
}

// Room entries are keyed by the ids of the cells being replaced, so they are dropped with them.
// The door lists are left alone and need their own ClearDoors call.
void RoomsController::SetAllCells(const std::vector<engine::grid::Cell>& cells) {
  allCells_ = cells;
  rooms_.clear();
}

// Duplicate ids are not checked. Lookups return the first entry, so a second room added for the
// same cell would stay hidden behind it.
void RoomsController::AddRoom(std::int32_t cellId, RoomPlacer* placer) {
  rooms_.emplace_back(cellId, engine::Ref<RoomPlacer>(placer));
}

// The two lists are filled together by AddDoor and must be emptied together to keep matching
// entries.
void RoomsController::ClearDoors() {
  doors_.clear();
  roomDoors_.clear();
}

// The door pointer may be null, as it is when a take-over finds no object for a grid door.
void RoomsController::AddDoor(const engine::grid::CellDoor& cellDoor, RoomDoor* door) {
  doors_.push_back(cellDoor);
  roomDoors_.emplace_back(cellDoor, engine::Ref<RoomDoor>(door));
}

// The result points into the stored cell list and becomes invalid when SetAllCells replaces it;
// copy the cell to keep it longer.
const engine::grid::Cell* RoomsController::FindCellById(std::int32_t id) const {
  for (const engine::grid::Cell& cell : allCells_) {
    if (cell.id == id) return &cell;
  }
  return nullptr;
}

// The point must be in grid units, not world units; FindHeroRoom shows the conversion. Where
// bounds overlap, the earlier cell in the list wins.
const engine::grid::Cell* RoomsController::FindCellByPosition(engine::Vector3 point) const {
  for (const engine::grid::Cell& cell : allCells_) {
    if (RectContains::Contains(cell.bounds, point)) return &cell;
  }
  return nullptr;
}

// Returns no value, not an empty list, when no door touches the cell. A door recorded more than
// once is returned once.
std::optional<std::vector<engine::grid::CellDoor>> RoomsController::FindDoorsOfRoom(const engine::grid::Cell& cell) const {
  std::vector<engine::grid::CellDoor> found;
  for (const engine::grid::CellDoor& door : doors_) {
    const bool touches = door.adjacentCells[0] == cell.id || door.adjacentCells[1] == cell.id;
    if (touches && std::find(found.begin(), found.end(), door) == found.end()) found.push_back(door);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

// A side adds a room only if its id is a known cell with a live placer, so the list may be empty.
// A door whose two sides name the same cell yields that room once.
std::vector<RoomPlacer*> RoomsController::GetRoomsOfDoor(const engine::grid::CellDoor& door) const {
  std::vector<RoomPlacer*> placers;
  for (const std::int32_t id : door.adjacentCells) {
    for (const engine::grid::Cell& cell : allCells_) {
      if (cell.id != id) continue;
      RoomPlacer* placer = GetRoom(id);
      if (placer && std::find(placers.begin(), placers.end(), placer) == placers.end()) placers.push_back(placer);
    }
  }
  return placers;
}

// Tests only that an entry exists. GetRoom can still return null for the same id when the entry's
// placer is gone.
bool RoomsController::HasRoom(std::int32_t cellId) const {
  return std::any_of(rooms_.begin(), rooms_.end(), [&](const auto& entry) { return entry.first == cellId; });
}

RoomPlacer* RoomsController::GetRoom(std::int32_t cellId) const {
  for (const auto& [id, placer] : rooms_) {
    if (id == cellId) return placer.get();
  }
  return nullptr;
}

RoomPlacer* RoomsController::GetStartRoomPlacer() const { return startRoom_ ? GetRoom(startRoom_->id) : nullptr; }

// Keeps one waiting callback per hero in each list. If hero 1001 asks twice before a reply, the
// second callback replaces the first; the first reply runs it, and the second reply finds nothing
// and is dropped.
void RoomsController::Await(PendingAnswers& pending, std::int32_t heroViewId, Answer onAnswer) {
  std::erase_if(pending, [heroViewId](const auto& entry) { return entry.first == heroViewId; });
  pending.emplace_back(heroViewId, std::move(onAnswer));
}

void RoomsController::Deliver(PendingAnswers& pending, std::int32_t heroViewId, bool answer) {
  const auto it = std::find_if(pending.begin(), pending.end(), [heroViewId](const auto& entry) { return entry.first == heroViewId; });
  if (it == pending.end()) return;
  // The callback is moved out and its entry erased before it runs, because it may ask again for
  // the same hero. That changes the list, which would invalidate the iterator and could destroy
  // the callback while it is running.
  Answer handler = std::move(it->second);
  pending.erase(it);
  if (handler) handler(heroViewId, answer);
}

void RoomsController::IsPlayerInRoom(std::int32_t heroViewId, Answer onAnswer) {
  // The callback is stored before the question is sent, so it is already in place however soon the
  // answer comes, including when this client is the master itself.
  Await(onAnswerGet, heroViewId, std::move(onAnswer));
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&RoomsController::AskMasterIsPlayerInRoom>(realtime::RpcTarget::MasterClient, heroViewId);
  }
}

void RoomsController::IsAllPlayerInSameRoom(std::int32_t heroViewId, Answer onAnswer) {
  Await(onAllPlayersInRoom, heroViewId, std::move(onAnswer));
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&RoomsController::AskMasterIsAllPlayersInSameRoomRPC>(realtime::RpcTarget::MasterClient, heroViewId);
  }
}

// Null covers three cases: no view with that id, a position outside the known cells, and a cell
// without a live room.
RoomPlacer* RoomsController::FindHeroRoom(std::int32_t heroViewId) const {
  const realtime::NetworkView* hero = realtime::RealtimeClient::Get().FindView(heroViewId);
  if (!hero) {
    engine::Log::Warning("RoomsController: no hero with view id " + std::to_string(heroViewId));
    return nullptr;
  }
  const engine::Vector3 p = hero->gameObject().transform().position();
  // World units become grid units: one grid step is 4 units along x and z and 2 units along y. A
  // hero at (10, 2, 6) is looked up at (2.5, 1, 1.5).
  const engine::grid::Cell* cell = FindCellByPosition(engine::Vector3(p.x * 0.25f, p.y * 0.5f, p.z * 0.25f));
  return cell ? GetRoom(cell->id) : nullptr;
}

void RoomsController::AskMasterIsPlayerInRoom(std::int32_t heroViewId) {
  // The role may have moved while the call was on its way. A client that is not master stays
  // silent, so the asker gets no reply from it and its callback keeps waiting.
  if (!RegistryIsMaster()) return;
  const bool inRoom = FindHeroRoom(heroViewId) != nullptr;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    // The reply goes to the sender of the call being handled and carries the hero's view id, which
    // the asker needs to find the matching callback.
    view->RpcToPlayer<&RoomsController::AnswerIsPlayerInRoom>(realtime::RealtimeClient::Get().messageInfo().senderActor,
                                                             heroViewId, inRoom);
  }
}

void RoomsController::AnswerIsPlayerInRoom(std::int32_t heroViewId, bool inRoom) {
  Deliver(onAnswerGet, heroViewId, inRoom);
}

void RoomsController::AskMasterIsAllPlayersInSameRoomRPC(std::int32_t heroViewId) {
  if (!RegistryIsMaster()) return;
  const RoomPlacer* room = FindHeroRoom(heroViewId);
  // A hero who stands in no room gives false, the same answer as a party that is still split up.
  const bool all = room && room->IsAllPlayersInRoom();
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RpcToPlayer<&RoomsController::AnswerIsAllPlayersInSameRoom>(realtime::RealtimeClient::Get().messageInfo().senderActor,
                                                                     heroViewId, all);
  }
}

void RoomsController::AnswerIsAllPlayersInSameRoom(std::int32_t heroViewId, bool allInRoom) {
  Deliver(onAllPlayersInRoom, heroViewId, allInRoom);
}

void RoomsController::SpawnMobsSpawner(const std::string& templateName, std::int32_t heroViewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&RoomsController::SpawnMopSpawnerRPC>(realtime::RpcTarget::MasterClient, heroViewId, templateName);
  }
}

// The master picks the room from the hero's position as it sees it, not from anything the caller
// claims about the room.
void RoomsController::SpawnMopSpawnerRPC(std::int32_t heroViewId, const std::string& templateName) {
  if (!RegistryIsMaster()) return;
  RoomPlacer* room = FindHeroRoom(heroViewId);
  if (!room) {
    engine::Log::Error("SpawnMopSpawnerRPC: hero " + std::to_string(heroViewId) + " stands in no room; ignored");
    return;
  }
  // This is a direct call on the master's own placer, not another remote call.
  room->SpawnMopSpawnerRPC(heroViewId, templateName);
}

// Sends the same particle state as the end of a door block, then refreshes the map if there is
// one.
void RoomsController::UnblockFirstRoom() {
  if (!RegistryIsMaster()) return;
  SendParticles(static_cast<std::int32_t>(DoorParticleSet::previous));
  // The room map shows the first room's doors in their new state.
  if (hud::MapController* map = hud::MapController::Get()) map->UpdateFirstRoom();
}

// The target includes the sender, so the master's own doors change through the same handler as
// everyone else's. The callers check for the master role first; this method does not.
void RoomsController::SendParticles(std::int32_t doorParticle) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&RoomsController::ChangeDoorsParticlesRPC>(realtime::RpcTarget::All, doorParticle);
  }
}

void RoomsController::ChangeDoorsParticlesRPC(std::int32_t doorParticle) {
  // The number arrives over the network, so its range is checked before the cast to the enum;
  // anything outside 0 to 3 is logged and not published.
  if (doorParticle < 0 || doorParticle > 3) {
    engine::Log::Error("RoomsController: unknown door particle state " + std::to_string(doorParticle));
    return;
  }
  // The arguments live on the stack and are passed by pointer, so a listener must copy what it
  // needs and not keep the pointer.
  DoorsParticlesChangeEventArgs args{static_cast<DoorParticleSet>(doorParticle)};
  core::GlobalEventManager::Get().GetEvent<DoorsParticlesChangeEvent>().Publish(&args);
}

void RoomsController::OnStartRoomChanged(RoomChangedEventArgs* const& args) { startRoom_ = args->room; }
void RoomsController::OnEndRoomChanged(RoomChangedEventArgs* const& args) { endRoom_ = args->room; }

// Each room is overwritten only when the event carries it, so an event with just a chest room
// leaves the recorded vendor room unchanged.
void RoomsController::OnChestRoomOrVendorCheck(ChestRoomOrVendorCheckEventArgs* const& args) {
  if (args->chestRoom) chestRoom_ = args->chestRoom;
  if (args->vendorRoom) vendorRoom_ = args->vendorRoom;
}

// The current room is recorded even when no placer is registered for it; only the open mark
// depends on having one.
void RoomsController::OnRoomEnterd(RoomEnterdEventArgs* const& args) {
  if (RoomPlacer* placer = GetRoom(args->room.id)) placer->SetIsOpen(true);
  currRoom_ = args->room;
}

void RoomsController::OnDoorsBlock(core::DoorsBlockEventArgs* const&) {
  if (RegistryIsMaster()) SendParticles(static_cast<std::int32_t>(DoorParticleSet::close));
}

// The arguments are not examined: whichever way the lock changed, the doors are sent the open
// state.
void RoomsController::OnDoorLockStateChanged(DoorLockStateChangedEventArgs* const&) {
  if (RegistryIsMaster()) SendParticles(static_cast<std::int32_t>(DoorParticleSet::open));
}

// A fight has its own closed look, distinct from the one OnDoorsBlock sends. Since each call sets
// the state anew, the last event to arrive decides what the doors show.
void RoomsController::OnFightStart(FightStatusEventArgs* const&) {
  if (RegistryIsMaster()) SendParticles(static_cast<std::int32_t>(DoorParticleSet::battleClose));
}

void RoomsController::OnDoorsUnblock(DoorsUnblockEventArgs* const&) {
  if (RegistryIsMaster()) SendParticles(static_cast<std::int32_t>(DoorParticleSet::previous));
}

}  // namespace dungeon
