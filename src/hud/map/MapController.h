#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class RectTransform;
namespace grid {
class GridDungeonModel;
}
}  // namespace engine
namespace dungeon {
struct DungeonCreateEventArgs;
struct RoomEnterdEventArgs;
}

namespace hud {

// The run HUD's room map: the plan of the built dungeon in the corner, where nothing shows until it
// is found. A room shows once a hero enters it; the local hero is a dot on the plan.
class MapController final : public engine::Component {
 public:
  static MapController* Get();

  void Awake() override;
  void LateUpdate() override;

  // The plan of the current dungeon is built.
  bool IsMapGenerated() const { return model_ != nullptr; }
  // Reveals the whole plan: rooms not yet entered and the corridors show dimmed.
  void GetMapView();
  bool IsRoomShown(std::int32_t cellId) const;

 private:
  struct PlanCell {
    std::int32_t id;
    bool isRoom;
    bool entered;
    engine::Ref<engine::Image> image;
  };

  void OnDungeonCreate(dungeon::DungeonCreateEventArgs* const& args);
  void OnRoomEnterd(dungeon::RoomEnterdEventArgs* const& args);
  void Build();
  engine::Vector2 ToPlan(float tileX, float tileZ) const;

  core::Subscriptions subs_;
  std::shared_ptr<const engine::grid::GridDungeonModel> model_;
  std::vector<PlanCell> plan_;
  engine::Ref<engine::RectTransform> heroMark_;
  engine::Vector2 origin_{0.0f};  // tile coordinates of the widget's lower-left corner
  float scale_ = 1.0f;            // plan units per tile
};

}  // namespace hud
