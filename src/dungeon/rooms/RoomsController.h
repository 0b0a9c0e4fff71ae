#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"
#include "realtime/NetworkObserver.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace core {
struct DoorsBlockEventArgs;
}

namespace dungeon {

class RoomDoor;
class RoomPlacer;
struct ChestRoomOrVendorCheckEventArgs;
struct DoorLockStateChangedEventArgs;
struct DoorsUnblockEventArgs;
struct FightStatusEventArgs;
struct RoomChangedEventArgs;
struct RoomEnterdEventArgs;

// The registry of a dungeon scene: its cells, the room runtime of every room cell, its doors, and
// the start, end, chest and vendor rooms. The maps are filled on the client that was master when
// the dungeon was built; the start and end rooms reach every client. A client that becomes master
// fills them from the rooms and doors of its own build of the same dungeon and takes the rooms
// over; the dungeon-wide door state travels with the registry's synchronised state for that.
class RoomsController : public engine::Component,
                        public realtime::RealtimeCallbacks,
                        public realtime::NetworkObserver {
 public:
  using Answer = std::function<void(std::int32_t, bool)>;

  static void BindMethods(engine::MethodTable& t);

  const std::optional<engine::grid::Cell>& startRoom() const { return startRoom_; }
  const std::vector<engine::grid::Cell>& allCells() const { return allCells_; }
  const std::vector<std::pair<std::int32_t, engine::Ref<RoomPlacer>>>& rooms() const { return rooms_; }
  const std::vector<engine::grid::CellDoor>& doors() const { return doors_; }
  const std::vector<std::pair<engine::grid::CellDoor, engine::Ref<RoomDoor>>>& roomDoors() const { return roomDoors_; }
  // The room builder's registration: a new level's cells empty the rooms, then each room cell and
  // each door is added (a door the build could not create is still listed, without its runtime).
  void SetAllCells(const std::vector<engine::grid::Cell>& cells);
  void AddRoom(std::int32_t cellId, RoomPlacer* placer);
  void ClearDoors();
  void AddDoor(const engine::grid::CellDoor& cellDoor, RoomDoor* door);

  void Awake() override;
  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

  const engine::grid::Cell* FindCellById(std::int32_t id) const;
  // point in grid coordinates (world x and z times 0.25).
  const engine::grid::Cell* FindCellByPosition(engine::Vector3 point) const;
  // None when no door touches the cell.
  std::optional<std::vector<engine::grid::CellDoor>> FindDoorsOfRoom(const engine::grid::Cell& cell) const;
  std::vector<RoomPlacer*> GetRoomsOfDoor(const engine::grid::CellDoor& door) const;
  bool HasRoom(std::int32_t cellId) const;
  RoomPlacer* GetRoom(std::int32_t cellId) const;
  const std::optional<engine::grid::Cell>& endRoom() const { return endRoom_; }
  // The room entered last; set where rooms are entered, on the master.
  const std::optional<engine::grid::Cell>& currRoom() const { return currRoom_; }
  RoomPlacer* GetStartRoomPlacer() const;

  // Questions to the master; each answer goes to the hero's own pending handler, so questions
  // about different heroes never take each other's answers. A new question about the same hero
  // replaces its pending one.
  void IsPlayerInRoom(std::int32_t heroViewId, Answer onAnswer);
  void IsAllPlayerInSameRoom(std::int32_t heroViewId, Answer onAnswer);
  void UnblockFirstRoom();
  // Fills the maps from the room runtimes and doors made for this client's current build, and
  // takes those rooms over: on becoming master, and when a new master's own build finds the rooms
  // the last master made for the same level.
  // Returns the number of rooms taken over.
  int AdoptRooms();
  // A room or door object of the build of this seed (its second creation value).
  static bool MadeForBuild(const engine::Component& c, std::int32_t seed);
  // Asks the master to create that mob spawner template in the room where the hero stands.
  void SpawnMobsSpawner(const std::string& templateName, std::int32_t heroViewId);

  // Remote calls. The questions come from any player and are answered to the asker alone; the
  // answers are taken from the master only.
  void AskMasterIsPlayerInRoom(std::int32_t heroViewId);
  void AnswerIsPlayerInRoom(std::int32_t heroViewId, bool inRoom);
  void AskMasterIsAllPlayersInSameRoomRPC(std::int32_t heroViewId);
  void AnswerIsAllPlayersInSameRoom(std::int32_t heroViewId, bool allInRoom);
  void ChangeDoorsParticlesRPC(std::int32_t doorParticle);
  // Master: hands the request to the hero's room, which checks the template and the sender.
  void SpawnMopSpawnerRPC(std::int32_t heroViewId, const std::string& templateName);

 private:
  // The room runtime under the hero, or none (a corridor, no cell, an unknown hero).
  RoomPlacer* FindHeroRoom(std::int32_t heroViewId) const;
  void SendParticles(std::int32_t doorParticle);
  void OnStartRoomChanged(RoomChangedEventArgs* const& args);
  void OnEndRoomChanged(RoomChangedEventArgs* const& args);
  void OnChestRoomOrVendorCheck(ChestRoomOrVendorCheckEventArgs* const& args);
  void OnRoomEnterd(RoomEnterdEventArgs* const& args);
  void OnDoorsBlock(core::DoorsBlockEventArgs* const& args);
  void OnDoorLockStateChanged(DoorLockStateChangedEventArgs* const& args);
  void OnFightStart(FightStatusEventArgs* const& args);
  void OnDoorsUnblock(DoorsUnblockEventArgs* const& args);

  // Pending answer handlers by the hero asked about, at most one each.
  using PendingAnswers = std::vector<std::pair<std::int32_t, Answer>>;
  static void Await(PendingAnswers& pending, std::int32_t heroViewId, Answer onAnswer);
  static void Deliver(PendingAnswers& pending, std::int32_t heroViewId, bool answer);

  PendingAnswers onAnswerGet;
  PendingAnswers onAllPlayersInRoom;
  std::optional<engine::grid::Cell> startRoom_;
  std::vector<engine::grid::Cell> allCells_;
  std::vector<std::pair<std::int32_t, engine::Ref<RoomPlacer>>> rooms_;  // by cell id
  std::vector<engine::grid::CellDoor> doors_;
  std::vector<std::pair<engine::grid::CellDoor, engine::Ref<RoomDoor>>> roomDoors_;
  std::optional<engine::grid::Cell> endRoom_;
  std::optional<engine::grid::Cell> chestRoom_;
  std::optional<engine::grid::Cell> vendorRoom_;
  std::optional<engine::grid::Cell> currRoom_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
