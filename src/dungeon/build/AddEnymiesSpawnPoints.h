#pragma once
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "engine/grid/DungeonEventListener.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {

struct FightStatusEventArgs;

// The level's post-build listener: finds the start, end and special rooms on every client and, on
// the master, creates a networked room point with its RoomPlacer for every room cell and a
// networked door for every cell door.
class AddEnymiesSpawnPoints : public engine::grid::DungeonEventListener {
 public:
  static constexpr int kMaxRedraws = 100;
  // Constant spawn areas, each with its wave area, in the first fight rooms cleared: the first
  // worlds keep the first three free of elites, and the normal mode's most elites (three) take
  // the areas after them.
  static constexpr int kSpawnAreas = 6;

  // The scene's markers, set once when the scene is built.
  struct Points {
    engine::Ref<engine::GameObject> spawnsParent;
    engine::Ref<engine::GameObject> levelStartPoint;
    engine::Ref<engine::GameObject> startRoomPoint;
    engine::Ref<engine::GameObject> endRoomBossPoint;
    engine::Ref<engine::GameObject> endRoomPortalPoint;
    engine::Ref<engine::GameObject> chestRoomPoint;
    engine::Ref<engine::GameObject> chestRoom2Point;
    engine::Ref<engine::GameObject> additionalVendorRoomPoint;
    engine::Ref<engine::GameObject> wellRoomPoint;
    engine::Ref<engine::GameObject> hostageRoomPoint;
  };

  void SetPoints(Points points) { points_ = std::move(points); }

  void Awake() override;
  void OnDestroy() override;
  void OnPostDungeonBuild(engine::grid::Dungeon& dungeon, const engine::grid::GridDungeonModel& model) override;
  void OnDungeonDestroyed(engine::grid::Dungeon& dungeon) override;

  bool MakeStartAndEndRooms(const engine::grid::GridDungeonModel& model);
  void SetStartingCell(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& cell);
  const std::vector<engine::Ref<engine::GameObject>>& spawnPointObjects() const { return spawnPointObjects_; }
  const std::vector<engine::Ref<engine::GameObject>>& spawnDoorObjects() const { return spawnDoorObjects_; }
  // The master's part of the build: the rooms and doors (taken over when the last master made
  // them for this level). Also run by a client that becomes master after building as another's.
  void MasterWork(const engine::grid::GridDungeonModel& model);
  // A new master goes on with the areas where the last one stopped: the fight rooms not cleared yet
  // take the areas still to come, numbered after those that exist. Called once the rooms are adopted.
  void TakeOverSpawnAreas(const engine::grid::GridDungeonModel& model);

 private:
  // The model of the last master build.
  static std::shared_ptr<const engine::grid::GridDungeonModel>& gridModel();
  void OnFightEnd(FightStatusEventArgs* const& args);
  int DrawVendorRoom(const std::vector<const engine::grid::Cell*>& roomCells, int avoid, const char* message) const;

  std::string spawnPoint_ = "RoomPoint";  // networked room point template
  Points points_;
  std::optional<engine::grid::Cell> startCell_, endCell_, chestRoom_, chestRoom2_, additionalVendorRoom_, wellRoomRoom_,
      hostageRoom_;
  std::vector<engine::Ref<engine::GameObject>> spawnPointObjects_;
  std::vector<engine::Ref<engine::GameObject>> spawnDoorObjects_;
  // Tile t lies over [4t, 4t + 4): the tiles' mean times 4 is the corner of the lower tile, half a
  // tile short of the doorway's middle on both axes. The leaf spans its local x, which the rotation
  // turns along z for a doorway crossed along x.
  engine::Vector3 doorOffest_{2.0f, 0.0f, 2.0f};
  std::vector<engine::grid::Cell> areaRooms_;  // fight rooms that take an area once cleared
  int spawnAreas_ = 0;
  core::Subscriptions subs_;
};

}  // namespace dungeon
