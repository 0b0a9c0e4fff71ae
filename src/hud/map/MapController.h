#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Value.h"
#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"
#include "engine/ui/EventHandlers.h"
#include "realtime/RealtimeClient.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/roommap/RoomMapGeometry.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class MethodTable;
class RectTransform;
class WidgetTable;
namespace grid {
class GridDungeonModel;
}
}  // namespace engine
namespace dungeon {
struct DoorLockStateChangedEventArgs;
struct DoorsUnblockEventArgs;
struct DungeonCreateEventArgs;
struct FightStatusEventArgs;
struct RoomEnterdEventArgs;
}  // namespace dungeon
namespace core {
struct ChestSpawnEventArgs;
struct HostageRoomEnteredEventArgs;
struct NetworkPlayerCreateEventArgs;
struct OnChestStateChangeArgs;
struct PlayerCreateEventArgs;
struct PortalSpawnEventArgs;
struct StartNextLevelEventArgs;
struct VendorMoveEventArgs;
struct VendorSpawnEventArgs;
}  // namespace core
namespace realtime {
class NetworkView;
}

namespace hud {

class MarksLayerController;
class RoomsLayerController;
class TrackingLayerController;

// The room map of the grid-built dungeons: a small corner plan that follows the local hero and
// opens to a large, draggable, zoomable window. Every client builds the same hidden plan from the
// layout; the master decides what is found (rooms entered, corridors walked from unlocked doors,
// the doors around them), unlocks the doors whose both sides are known, and tells everyone.
class MapController final : public engine::Component,
                            public realtime::RealtimeCallbacks,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler {
 public:
  static constexpr std::int32_t kSceneViewId = 985;
  static constexpr const char* kScaleKey = "mapScaleVal";

  // Authored settings.
  int mapWidth = 4096;
  int mapHeight = 4096;
  float mapScaleCoef = 0.01f;
  float mapScaleMax = 1.0f;
  float mapScaleDef = 0.32f;
  float mapScaleMin = 0.2f;
  float mapDragCoef = 1.0f;
  float minimapScale = 0.2f;
  float mapWidthCoef = 0.7f;
  float mapHeightCoef = 0.8f;
  float chestSizeCoef = 2.0f;
  float vendorSizeCoef = 2.0f;
  float portalSizeCoef = 2.0f;
  float roomPortalSizeCoef = 1.0f;
  float roomBossMarkSizeCoef = 1.0f;
  float wellSizeCoef = 1.8f;
  float wallWidthPercent = 0.2f;
  float doorWidthPercent = 0.2f;
  float playerSizePercent = 1.0f;

  static MapController* Get();
  static void BindMethods(engine::MethodTable& t);
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnMasterClientSwitched(const realtime::RoomPlayer& newMaster) override;

  bool IsMapOpen() const { return isMapOpen_; }
  bool IsInFight() const { return isInFight_; }
  bool IsMapGenerated() const { return isMapGenerated_; }
  // The small map or the window shows: a plan is built and no fight hides the small map.
  bool IsShown() const;
  engine::GameObject* minePlayerMark() const;
  const RoomMapGeometry& geometry() const { return geometry_; }

  void OpenMap();
  void CloseMap();
  void ActivateCloseButton();
  // The small map's tap: the window with its close button.
  void OpenFromButton();
  void CentringMapToPlayer();
  // The show-map effect: the whole plan dimly, and the marks of the rooms from the master.
  void GetMapView();
  void UpdateFirstRoom();
  void DeleteTmpMarkInRoom(std::int32_t cellId);
  bool IsRoomShown(std::int32_t cellId) const;

  engine::Signal<>& onMapBuildEnd() { return onMapBuildEnd_; }
  engine::Signal<>& onMapOpen() { return onMapOpen_; }
  engine::Signal<>& onMapClose() { return onMapClose_; }
  RoomsLayerController* roomsLayer() const { return roomsLayer_.get(); }
  MarksLayerController* marksLayer() const { return marksLayer_.get(); }
  TrackingLayerController* trackingLayer() const { return trackingLayer_.get(); }
  // The master's discovery lists.
  const std::vector<std::int32_t>& openRoomCells() const { return openRoomCells_; }
  const std::vector<std::int32_t>& visitedCells() const { return visitedCells_; }
  const std::vector<engine::grid::CellDoor>& findedDoors() const { return findedDoors_; }
  engine::RectTransform* plan() const { return plan_.get(); }

  // Remote calls: the questions name their asker, who alone is answered; the rest come from the
  // master.
  void OpenStartMapRPC(std::int32_t actorNumber);
  void GetMarksFromMasterRPC(std::int32_t actorNumber);
  void SetRoomsMarksInfoToPlayer(const std::vector<std::int32_t>& roomIds, const std::vector<std::int32_t>& roomTypes,
                                 const engine::ValueArray& data);
  void SetMapInFightRPC(bool inFight);

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;

 private:
  void OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args);
  void OnStartNextLevel(core::StartNextLevelEventArgs* const& args);
  void OnRoomEnterd(dungeon::RoomEnterdEventArgs* const& args);
  void OnDoorLockStateChanged(dungeon::DoorLockStateChangedEventArgs* const& args);
  void OnFightStart(dungeon::FightStatusEventArgs* const& args);
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void OnDoorsUnblock(dungeon::DoorsUnblockEventArgs* const& args);
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  void OnPlayerAppear(realtime::NetworkView* const& view);
  void OnChestSpawn(core::ChestSpawnEventArgs* const& args);
  void OnHostageRoomEntered(core::HostageRoomEnteredEventArgs* const& args);
  void OnPortalSpawn(core::PortalSpawnEventArgs* const& args);
  void OnVendorSpawn(core::VendorSpawnEventArgs* const& args);
  void OnVendorMove(core::VendorMoveEventArgs* const& args);
  void OnChestStateChange(core::OnChestStateChangeArgs* const& args);
  void OnWellUse();

  void BuildPlan();
  void FindDoorsOfRoom(const engine::grid::Cell& room);
  void CheckDoorState(const engine::grid::CellDoor& door);
  void FindAndDrawCorridors(std::int32_t cellId);
  const engine::grid::Cell* GetNextId(const engine::grid::Cell& current);
  void FindCoridorDoors(const engine::grid::Cell& cell);
  void Unlock(const engine::grid::CellDoor& door);
  bool IsKnown(const engine::grid::Cell& cell) const;
  void RevealRoom(const engine::grid::Cell& room, bool hower);
  bool IsFightBlocked() const;
  void ApplyAlpha();
  void SetFrameSize(engine::Vector2 size);
  void PlaceWidget(engine::Vector3 worldPosition);
  engine::Routine AllowGamepadMove();

  core::Subscriptions subs_;
  std::shared_ptr<const engine::grid::GridDungeonModel> gridDungeonModel_;
  RoomMapGeometry geometry_;
  // Cells that touch: through a door, or corridor cells side by side.
  std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> adjacentCells_;
  std::vector<std::int32_t> openRoomCells_;
  std::vector<engine::grid::CellDoor> findedDoors_;
  std::vector<std::int32_t> cellsToReview_;
  std::vector<std::int32_t> visitedCells_;

  engine::Ref<engine::RectTransform> plan_;
  engine::Ref<engine::RectTransform> mapPoint_;
  engine::Ref<engine::RectTransform> minimapPoint_;
  engine::Ref<engine::GameObject> backGround_;
  engine::Ref<engine::GameObject> mapTooltip_;
  engine::Ref<engine::GameObject> closeMapButton_;
  engine::Ref<engine::GameObject> openButton_;
  engine::Ref<engine::Image> mapBorderImg_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<RoomsLayerController> roomsLayer_;
  engine::Ref<MarksLayerController> marksLayer_;
  engine::Ref<TrackingLayerController> trackingLayer_;
  engine::Signal<> onMapBuildEnd_;
  engine::Signal<> onMapOpen_;
  engine::Signal<> onMapClose_;

  engine::Color borderColor_;
  engine::Vector2 minimapSizeDelta_{220.0f};
  // Where the small map sits among the HUD's widgets; the open window is lifted over them.
  int smallSiblingIndex_ = 0;
  engine::Vector3 mapCurScale_{0.32f};
  engine::Vector3 minimapLastPoint_{0.0f};
  engine::Vector3 zoomPoint_{0.0f};
  engine::Vector3 prevDragPoint_{0.0f};
  bool isMapOpen_ = false;
  bool isInFight_ = false;
  bool isMapGenerated_ = false;
  bool isPointerEnter_ = false;
  bool isPlayerCreate_ = false;
  bool canMoveMapByGamepad_ = false;
  bool startPointSetted_ = false;
  bool inert_ = false;
};

}  // namespace hud
