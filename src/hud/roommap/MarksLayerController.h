#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"
#include "src/hud/map/MapChestController.h"
#include "src/hud/roommap/MapDoorController.h"
#include "src/hud/roommap/RoomMapData.h"
#include "src/hud/roommap/RoomMapGeometry.h"

namespace engine {
class GameObject;
class Image;
class MethodTable;
class Transform;
}
namespace realtime {
class NetworkView;
}

namespace hud {

// The room map's doors and point marks (chests, vendors, wells, hostages, the exit, room portals,
// and the show-map effect's temporary room marks). Every client draws the doors hidden; the
// master's calls show them in their state and place the marks, by template name.
class MarksLayerController final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 987;

  static void BindMethods(engine::MethodTable& t);
  void Awake() override;

  // Resets the layer for a new dungeon: doors, marks and temporary marks go.
  void SetMapLayer(const RoomMapGeometry& geometry, engine::Vector3 gridCellSize);
  void SetDoorToMap(const engine::grid::CellDoor& door);
  void OnBuildEnd();
  void Unbuild();

  static MapDoorStates GetDoorState(const engine::grid::CellDoor& door);
  static MapDoorType GetDoorType(const engine::grid::CellDoor& door);
  void ShowDoors(const std::vector<engine::grid::CellDoor>& doors);
  void ShowStartDoors(const std::vector<engine::grid::CellDoor>& doors, std::int32_t actor);
  void GetViewDoors();

  void SetMark(RoomMapData::Mark kind, engine::Vector3 position, float size, const std::string& vendorName, std::int32_t roomId);
  void MoveVendorMark(engine::Vector3 position, RoomMapData::Mark kind);
  void UpdateWellMark();
  void UpdateChestMark(std::int32_t roomId, MapChestController::State state);
  void SetRoomPortalMark(engine::Vector3 position, float size);
  void SetMarkToRoom(const engine::grid::Cell& cell, std::int32_t roomType, float size, const std::string& templateName);
  void DeleteTemporaryMark(std::int32_t cellId);

  const MapDoorController* FindDoor(const engine::grid::CellDoor& door) const;
  bool HasTemporaryMark(std::int32_t cellId) const;
  engine::Transform* mainLayer() const;
  engine::Transform* portalLayer() const;

  // Remote calls: doors and marks from the master; a chest's state from any room member.
  void ShowDoorsRPC(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& states,
                    const std::vector<std::int32_t>& types);
  void SetMarkRPC(const std::string& templateName, engine::Vector3 position, float size, std::int32_t roomId,
                  const std::string& vendorName);
  void MoveVendorMarkRPC(engine::Vector3 position, const std::string& templateName);
  void UpdateChestMarkRPC(std::int32_t roomId, std::int32_t state);
  void SetRoomPortalMarkRPC(const std::string& templateName, engine::Vector3 position, float size);

 private:
  struct TemporaryMarkInfo {
    engine::Ref<engine::GameObject> markGo;
    std::int32_t roomType;
    std::int32_t cellId;
  };
  struct ChestMark {
    std::int32_t roomId;
    engine::Ref<engine::Image> image;
    MapChestController::State state;
  };
  struct PendingDoors {
    std::vector<std::int32_t> ids, states, types;
  };
  // A mark of the template under parent, sized in tiles, at the world position's plan position.
  engine::GameObject* PlaceMark(const RoomMapData::MarkTemplate& mark, engine::Transform& parent, engine::Vector2 at, float size);
  engine::Vector2 WorldToPlan(engine::Vector3 position) const;
  void SendDoors(const std::vector<engine::grid::CellDoor>& doors, std::int32_t actor);
  ChestMark* FindChest(std::int32_t roomId);
  bool Spawned(const std::string& name) const;
  void ApplyDoors(const PendingDoors& doors);
  realtime::NetworkView* view() const;

  RoomMapGeometry geometry_;
  engine::Vector3 gridCellSize_{4.0f};
  engine::Color openDoorColor_, blockDoorColor_, closeDoorColor_, roomPortalColor_;
  engine::Ref<engine::GameObject> mainLayer_;
  engine::Ref<engine::GameObject> portalLayer_;
  std::vector<std::pair<engine::grid::CellDoor, engine::Ref<MapDoorController>>> doorsInfo_;
  std::vector<engine::Ref<MapDoorController>> openedDoors_;
  std::vector<TemporaryMarkInfo> temporaryMarks_;
  std::vector<std::string> spawnedMarksNames_;
  std::vector<ChestMark> spawnedChests_;
  std::int32_t doorId_ = 0;
  bool isMapBuild_ = false;
  std::vector<PendingDoors> pending_;
  engine::Ref<engine::GameObject> vendorMark_, vendorPotionMark_, vendorScrollMark_;
  engine::Ref<engine::Image> wellMark_;
};

}  // namespace hud
