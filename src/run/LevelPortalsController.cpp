/*
 * Picks the rooms of a built level that get a portal, spawns the portals over the network and
 * enables each one when its room's doors unblock. Start subscribes to the two dungeon events, and
 * both handlers act on the master client alone. SpawnPortals fills two lists that belong together:
 * the chosen cell ids, and the id-to-portal pairs used for enabling and for positions. Each portal
 * carries its cell id as instantiation data, which lets OnMasterClientSwitched rebuild both lists
 * on a client that did not spawn them.
 */
#include "src/run/LevelPortalsController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RoomPlayer.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/run/RoomPortalController.h"

namespace run {

namespace {
bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Removes the drawn id as well as returning it, so it can't be drawn twice. The list must not be
// empty, since the drawn position is dereferenced; ChooseRooms ensures that before each call.
std::int32_t TakeRandom(std::vector<std::int32_t>& ids) {
  const auto at = ids.begin() + engine::Random::Range(0, static_cast<int>(ids.size()));
  const std::int32_t id = *at;
  ids.erase(at);
  return id;
}
}  // namespace

// For example, take rooms 1, 2 and 3 connected in a row and a count of 2. Drawing 2 also strikes
// out 1 and 3, the candidates run dry, and the refill offers 1 and 3 again for the second draw.
std::vector<std::int32_t> LevelPortalsController::ChooseRooms(const std::vector<engine::grid::Cell>& cells,
                                                              std::optional<std::int32_t> startRoom,
                                                              std::optional<std::int32_t> endRoom, int count) {
  std::vector<std::int32_t> eligible;
  for (const engine::grid::Cell& cell : cells) {
    // An absent start or end room is an empty optional, which is unequal to every id and so
    // excludes nothing.
    if (cell.cellType == engine::grid::CellType::Room && cell.id != startRoom && cell.id != endRoom) eligible.push_back(cell.id);
  }
  std::vector<std::int32_t> chosen;
  std::vector<std::int32_t> candidates = eligible;
  while (static_cast<int>(chosen.size()) < count) {
    if (candidates.empty()) {
      // Every room left touches a chosen one: neighbours are allowed again.
      for (const std::int32_t id : eligible) {
        if (!Contains(chosen, id)) candidates.push_back(id);
      }
      // Still empty after the refill means every eligible room is chosen; without this exit a
      // count above the number of rooms would never be reached.
      if (candidates.empty()) break;
    }
    const std::int32_t picked = TakeRandom(candidates);
    chosen.push_back(picked);
    // The search can't fail, because every candidate id was taken from these same cells.
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](const engine::grid::Cell& c) { return c.id == picked; });
    std::erase_if(candidates, [&](std::int32_t id) { return Contains(cell->fixedRoomConnections, id); });
  }
  return chosen;
}

// At Start: the network template's inactive prototype never starts, so it never chooses.
void LevelPortalsController::Start() {
  subs_.Add<dungeon::DungeonCreateEvent>(this, &LevelPortalsController::OnDungeonCreate);
  subs_.Add<dungeon::DoorsUnblockEvent>(this, &LevelPortalsController::OnDoorsUnblock);
}

void LevelPortalsController::OnDungeonCreate(dungeon::DungeonCreateEventArgs* const&) {
  if (realtime::RealtimeClient::Get().isMasterClient()) SpawnPortals();
}

void LevelPortalsController::OnDoorsUnblock(dungeon::DoorsUnblockEventArgs* const& args) {
  if (args && realtime::RealtimeClient::Get().isMasterClient() && ContainsPortalInRoom(args->roomCell)) {
    EnablePortalInRoom(args->roomCell);
  }
}

void LevelPortalsController::SpawnPortals() {
  roomWithPortals_.clear();
  portalControllers_.clear();
  const dungeon::RoomsController* registry = engine::Singleton<dungeon::RoomsController>::Get();
  if (!registry) return;
  const auto idOf = [](const std::optional<engine::grid::Cell>& cell) {
    return cell ? std::optional<std::int32_t>(cell->id) : std::nullopt;
  };
  roomWithPortals_ = ChooseRooms(registry->allCells(), idOf(registry->startRoom()), idOf(registry->endRoom()), kPortalsCount);
  auto& client = realtime::RealtimeClient::Get();
  for (const std::int32_t id : roomWithPortals_) {
    const dungeon::RoomPlacer* room = registry->GetRoom(id);
    // The id stays in roomWithPortals_ even if no portal gets placed, so ContainsPortalInRoom can
    // be true while GetPortalPosition finds nothing.
    if (!room) continue;
    engine::GameObject* portal =
        client.InstantiateSceneObject(RoomPortalController::kTemplate, room->GetMapPortalSpawnPosition(), engine::Quaternion(1, 0, 0, 0), {id});
    if (auto* controller = portal ? portal->GetComponent<RoomPortalController>() : nullptr) {
      portalControllers_.emplace_back(id, engine::Ref<RoomPortalController>(controller));
    }
  }
}

bool LevelPortalsController::ContainsPortalInRoom(const engine::grid::Cell& cell) const { return Contains(roomWithPortals_, cell.id); }

std::optional<engine::Vector3> LevelPortalsController::GetPortalPosition(const engine::grid::Cell& cell) const {
  for (const auto& [id, portal] : portalControllers_) {
    if (id == cell.id && portal) return portal->transform().position();
  }
  return std::nullopt;
}

void LevelPortalsController::EnablePortalInRoom(const engine::grid::Cell& cell) {
  for (const auto& [id, portal] : portalControllers_) {
    if (id == cell.id && portal) portal->EnablePortal();
  }
}

void LevelPortalsController::OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) {
  // The other clients leave their lists alone, as only the master consults them in the event
  // handlers.
  if (!newMaster.isLocal) return;
  roomWithPortals_.clear();
  portalControllers_.clear();
  for (RoomPortalController* portal : engine::FindObjectsOfType<RoomPortalController>()) {
    const auto* view = portal->GetComponent<realtime::NetworkView>();
    // Reads back the cell id that SpawnPortals passed as the first instantiation value; a missing
    // view, empty data or another type gives null.
    const std::int32_t* id = view && !view->instantiationData().empty() ? view->instantiationData().front().as<std::int32_t>() : nullptr;
    if (!id) {
      engine::Log::Error("LevelPortalsController: a room portal without its room; it is left out");
      continue;
    }
    roomWithPortals_.push_back(*id);
    portalControllers_.emplace_back(*id, engine::Ref<RoomPortalController>(portal));
  }
}

}  // namespace run
