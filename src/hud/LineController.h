#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace hud {

// The strip under two page tabs, slid one page width across by the page buttons.
class LineController final : public engine::Component {
 public:
  // One page of the reference layout.
  static constexpr float kPageWidth = 1080;

  void Awake() override;

  // Edges (left, bottom) and (right, top) from the anchors: (0, 0) and (1080, 0).
  void SwitchToWorld();
  // (-1080, 0) and (0, 0).
  void SwitchToTalents();

 private:
  void SetOffsets(engine::Vector2 offsetMin, engine::Vector2 offsetMax);

  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace hud
