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
// the dungeon was built; the start and end rooms reach every client.
class RoomsController : public engine::Component {
 public:
  using Answer = std::function<void(std::int32_t, bool)>;

  static void BindMethods(engine::MethodTable& t);

  std::optional<engine::grid::Cell> startRoom;
  std::vector<engine::grid::Cell> allCells;
  std::vector<std::pair<std::int32_t, engine::Ref<RoomPlacer>>> rooms;  // by cell id
  std::vector<engine::grid::CellDoor> doors;
  std::vector<std::pair<engine::grid::CellDoor, engine::Ref<RoomDoor>>> roomDoors;

  void Awake() override;

  const engine::grid::Cell* FindCellById(std::int32_t id) const;
  // point in grid coordinates (world x and z times 0.25).
  const engine::grid::Cell* FindCellByPosition(engine::Vector3 point) const;
  // None when no door touches the cell.
  std::optional<std::vector<engine::grid::CellDoor>> FindDoorsOfRoom(const engine::grid::Cell& cell) const;
  std::vector<RoomPlacer*> GetRoomsOfDoor(const engine::grid::CellDoor& door) const;
  bool HasRoom(std::int32_t cellId) const;
  RoomPlacer* GetRoom(std::int32_t cellId) const;
  RoomPlacer* GetStartRoomPlacer() const;

  void IsPlayerInRoom(std::int32_t heroViewId, Answer onAnswer);
  void IsAllPlayerInSameRoom(std::int32_t heroViewId, Answer onAnswer);
  void UnblockFirstRoom();
  // Asks the master to create that mob spawner template in the room where the hero stands.
  void SpawnMobsSpawner(const std::string& templateName, std::int32_t heroViewId);

  // Remote calls.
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

  Answer onAnswerGet;
  Answer onAllPlayersInRoom;
  std::optional<engine::grid::Cell> endRoom_;
  std::optional<engine::grid::Cell> chestRoom_;
  std::optional<engine::grid::Cell> vendorRoom_;
  std::optional<engine::grid::Cell> currRoom_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
