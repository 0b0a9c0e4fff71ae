/*
 * Defines the messages with which rooms, doors and spawners tell the rest of the game what
 * happened. Each event is its own type, because GetEvent finds it by type, even where two events
 * share one argument struct. A publisher typically fills a holder on its stack and passes the
 * address to Publish. Listeners must therefore copy what they want to keep and not store the
 * pointer.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"
#include "src/core/events/GlobalEvent.h"
#include "src/dungeon/rooms/DoorParticleSet.h"

namespace dungeon {

class RoomDoor;

// Holders are made by the publisher for one publication and passed by pointer.
struct RoomEnterdEventArgs {
  engine::grid::Cell room;
};
struct RoomEnterdEvent final : core::GlobalEvent<RoomEnterdEventArgs*> {};
struct ChestRoomReenteredEvent final : core::GlobalEvent<RoomEnterdEventArgs*> {};

// The cell may be empty, so a listener has to test it before reading.
struct PlayerSpawnEventArgs {
  std::optional<engine::grid::Cell> cell;
};
struct PlayerSpawnEvent final : core::GlobalEvent<PlayerSpawnEventArgs*> {};

struct RoomExitEventArgs {};
struct RoomExitEvent final : core::GlobalEvent<RoomExitEventArgs*> {};

// The two cells are independent optionals: either, both or neither may be set.
struct ChestRoomOrVendorCheckEventArgs {
  std::optional<engine::grid::Cell> chestRoom;
  std::optional<engine::grid::Cell> vendorRoom;
};
struct ChestRoomOrVendorCheckEvent final : core::GlobalEvent<ChestRoomOrVendorCheckEventArgs*> {};

struct FightStatusEventArgs {
  engine::grid::Cell room;
};
struct FightStartEvent final : core::GlobalEvent<FightStatusEventArgs*> {};
struct FightEndEvent final : core::GlobalEvent<FightStatusEventArgs*> {};

struct DoorsUnblockEventArgs {
  engine::grid::Cell roomCell;
};
struct DoorsUnblockEvent final : core::GlobalEvent<DoorsUnblockEventArgs*> {};

// The current level index.
struct StartRoomUnblockEvent final : core::GlobalEvent<std::int32_t> {};

struct RoomChangedEventArgs {
  std::optional<engine::grid::Cell> room;
};
struct StartRoomChangedEvent final : core::GlobalEvent<RoomChangedEventArgs*> {};
struct EndRoomChangedEvent final : core::GlobalEvent<RoomChangedEventArgs*> {};

// Points at the live door, which is still marked open during the publication; see
// RoomDoor::DoorClosed.
struct DoorClosedEventArgs {
  RoomDoor* door;
};
struct DoorClosedEvent final : core::GlobalEvent<DoorClosedEventArgs*> {};

// state is the new lock value, true for locked. The grid door is held by value, so a listener can
// match it without access to the RoomDoor.
struct DoorLockStateChangedEventArgs {
  bool state;
  engine::grid::CellDoor cellDoor;
};
struct DoorLockStateChangedEvent final : core::GlobalEvent<DoorLockStateChangedEventArgs*> {};

// Declared for the catalogue; nothing publishes or hears them yet.
struct AfterDoorOpenedEventArgs {
  engine::grid::CellDoor cellDoor;
};
struct AfterDoorOpenedEvent final : core::GlobalEvent<AfterDoorOpenedEventArgs*> {};
struct RoomVisitedEventArgs {
  engine::grid::Cell room;
};
struct RoomVisitedEvent final : core::GlobalEvent<RoomVisitedEventArgs*> {};

struct DoorsParticlesChangeEventArgs {
  DoorParticleSet doorParticle;
};
struct DoorsParticlesChangeEvent final : core::GlobalEvent<DoorsParticlesChangeEventArgs*> {};

}  // namespace dungeon

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
struct ChestSpawnEventArgs {
  ChestSpawnEventArgs(float x, float y, float z, int roomId_)
      : coords(x, y, z), roomId(roomId_) {}
  engine::Vector3 coords;
  int roomId;
};
struct ChestSpawnEvent final : GlobalEvent<ChestSpawnEventArgs*> {};

struct DoorsBlockEventArgs {};
struct DoorsBlockEvent final : GlobalEvent<DoorsBlockEventArgs*> {};

struct FinishRoomEvent final : GlobalEvent<> {};

struct HostageRoomEnteredEventArgs {
  HostageRoomEnteredEventArgs(float x, float y, float z, int roomId_)
      : coords(x, y, z), roomId(roomId_) {}
  engine::Vector3 coords;
  int roomId;
};
struct HostageRoomEnteredEvent final : GlobalEvent<HostageRoomEnteredEventArgs*> {};

// Carries a plain bool instead of a holder. RoomDoor publishes true when a key is spent, and its
// boss door handler ignores false.
struct OnDoorBossBlockEvent final : GlobalEvent<bool> {};

struct PortalSpawnEventArgs {
  PortalSpawnEventArgs(float x, float y, float z, int roomId_)
      : coords(x, y, z), roomId(roomId_) {}
  engine::Vector3 coords;
  int roomId;
};
struct PortalSpawnEvent final : GlobalEvent<PortalSpawnEventArgs*> {};

// Sent after an existing vendor has been moved to another place, with the room it now belongs to.
// No new vendor is created.
struct VendorMoveEventArgs {
  VendorMoveEventArgs(float x, float y, float z, std::string vendorId_, int roomId_)
      : coords(x, y, z), vendorId(std::move(vendorId_)), roomId(roomId_) {}
  engine::Vector3 coords;
  std::string vendorId;
  int roomId;
};
struct VendorMoveEvent final : GlobalEvent<VendorMoveEventArgs*> {};

// coords is a world position and roomId the cell id of the room. vendorId is kMainVendor for the
// main vendor, a fixed word for the random one and the template name for additional vendors and
// the well, so listeners cannot treat it as a template name in general.
struct VendorSpawnEventArgs {
  VendorSpawnEventArgs(float x, float y, float z, std::string vendorId_, int roomId_)
      : coords(x, y, z), vendorId(std::move(vendorId_)), roomId(roomId_) {}
  engine::Vector3 coords;
  std::string vendorId;
  int roomId;
};
struct VendorSpawnEvent final : GlobalEvent<VendorSpawnEventArgs*> {};

}  // namespace core
