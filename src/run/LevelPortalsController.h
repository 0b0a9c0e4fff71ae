#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {
struct DoorsUnblockEventArgs;
struct DungeonCreateEventArgs;
}

namespace run {

class RoomPortalController;

// The level's choice of rooms that hold a room portal. After each build the master picks
// kPortalsCount rooms spread over the level and places the portals; a portal room's cleared fight
// lights its portal on every client. A new master reads the choice back from the portals.
class LevelPortalsController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr int kPortalsCount = 4;

  // Rooms that are neither start nor end, drawn one by one, each draw avoiding the rooms directly
  // connected to earlier ones while any are left; fewer rooms than count give them all.
  static std::vector<std::int32_t> ChooseRooms(const std::vector<engine::grid::Cell>& cells,
                                               std::optional<std::int32_t> startRoom,
                                               std::optional<std::int32_t> endRoom, int count);

  void Start() override;
  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;

  // Master: the choice and the portals of the built level.
  void SpawnPortals();
  bool ContainsPortalInRoom(const engine::grid::Cell& cell) const;
  void EnablePortalInRoom(const engine::grid::Cell& cell);
  // Where the room's portal stands; none when the room has none.
  std::optional<engine::Vector3> GetPortalPosition(const engine::grid::Cell& cell) const;
  const std::vector<std::int32_t>& roomWithPortals() const { return roomWithPortals_; }

 private:
  void OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args);
  void OnDoorsUnblock(dungeon::DoorsUnblockEventArgs* const& args);

  std::vector<std::int32_t> roomWithPortals_;
  std::vector<std::pair<std::int32_t, engine::Ref<RoomPortalController>>> portalControllers_;  // by cell id
  core::Subscriptions subs_;
};

}  // namespace run
