#pragma once
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/hud/roommap/RoomMapGeometry.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace hud {

class MapPortalController;

// One mark per hero on the room map, moved to its hero every frame; the other heroes' marks are
// teleport targets. Heroes given before the plan is built get their marks when it is.
class TrackingLayerController final : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

  // A new dungeon: the marks are made again for the heroes already known.
  void SetMapLayer(const RoomMapGeometry& geometry, engine::Vector3 gridCellSize);
  void OnBuildEnd();
  // Between levels the marks stand still.
  void Unbuild() { tracking_ = false; }
  void SetPlayer(engine::GameObject& hero, bool isLocal);
  // The local mark's position on the plan, made first if needed.
  engine::Vector3 GetCurPlayerMarkPosition();
  engine::GameObject* curPlayerMark() const { return curPlayerMark_.get(); }
  MapPortalController* MarkOf(const engine::GameObject& hero) const;

 private:
  engine::GameObject& MakeMark(engine::GameObject& hero, bool isLocal);
  void Place(const engine::GameObject& hero, engine::GameObject& mark) const;

  RoomMapGeometry geometry_;
  engine::Vector3 gridCellSize_{4.0f};
  engine::Color curPlayerColor_, otherPlayerColor_;
  engine::Ref<engine::GameObject> curPlayer_;
  engine::Ref<engine::GameObject> curPlayerMark_;
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> otherPlayersMarks_;
  std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> playerBuffer_;
  bool isMapBuild_ = false;
  bool tracking_ = false;
};

}  // namespace hud
