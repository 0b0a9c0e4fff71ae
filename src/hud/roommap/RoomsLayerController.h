#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/hud/roommap/RoomMapGeometry.h"

namespace engine {
class CanvasGroup;
class MethodTable;
namespace grid {
struct Cell;
}
}  // namespace engine
namespace realtime {
class NetworkView;
}

namespace hud {

// The room map's rooms and corridors: every cell drawn hidden, shown as the master names it. A
// room reached through an unlocked door but not yet resolved carries a highlight.
class RoomsLayerController final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 986;
  static constexpr float kViewAlpha = 0.2f;

  static void BindMethods(engine::MethodTable& t);
  void Awake() override;

  // Resets the layer for a new dungeon; what the master named before the build stays pending.
  void SetMapLayer(const RoomMapGeometry& geometry);
  void SetRoomToMap(const engine::grid::Cell& cell);
  void SetCoridorToMap(const engine::grid::Cell& cell);
  // The plan is built: remote calls are taken, the pending ones applied in arrival order.
  void OnBuildEnd();
  // Between levels: no plan, nothing pending.
  void Unbuild();

  // Master: shows the room everywhere, at once here.
  void ShowRoom(std::int32_t cellId);
  void ShowHower(std::int32_t cellId);
  void HideHower(std::int32_t cellId);
  void ShowStartRooms(const std::vector<std::int32_t>& ids, std::int32_t actor);
  void ShowCoridors(const std::vector<std::int32_t>& ids);
  void ShowStartCoridors(const std::vector<std::int32_t>& ids, std::int32_t actor);
  // The show-map effect: what is not shown yet shows dimmed.
  void ShowRoomsAndCorridors();

  bool IsRoomShown(std::int32_t cellId) const;
  bool IsCoridorShown(std::int32_t cellId) const;
  bool IsHowered(std::int32_t cellId) const;
  const std::vector<std::int32_t>& openedRooms() const { return openedRooms_; }
  const std::vector<std::int32_t>& openedCoridors() const { return openedCoridors_; }

  // Remote calls, from the master.
  void ShowRoomRPC(std::int32_t cellId);
  void ShowHowerRPC(std::int32_t cellId);
  void HideHowerRPC(std::int32_t cellId);
  void ShowStartRoomsRPC(const std::vector<std::int32_t>& ids);
  void ShowCoridorsRPC(const std::vector<std::int32_t>& ids);

 private:
  struct RoomMark {
    std::int32_t id;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::CanvasGroup> hower;
  };
  struct Pending {
    enum Kind { room, startRooms, coridors } kind;
    std::vector<std::int32_t> ids;
  };
  RoomMark* FindRoom(std::int32_t id);
  const RoomMark* FindRoom(std::int32_t id) const;
  engine::CanvasGroup* FindCoridor(std::int32_t id) const;
  void OpenRoom(std::int32_t id);
  void OpenCoridors(const std::vector<std::int32_t>& ids);
  realtime::NetworkView* view() const;

  RoomMapGeometry geometry_;
  engine::Color floorColor_, wallColor_, currentRoomColor_;
  std::vector<RoomMark> rooms_;
  std::vector<std::pair<std::int32_t, engine::Ref<engine::CanvasGroup>>> coridors_;
  std::vector<std::int32_t> openedRooms_;
  std::vector<std::int32_t> openedCoridors_;
  std::vector<Pending> pending_;
  bool isMapBuild_ = false;
};

}  // namespace hud
