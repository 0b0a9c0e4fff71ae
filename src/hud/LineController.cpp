#include "src/hud/LineController.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hud {

void LineController::Awake() { rect_ = GetComponent<engine::RectTransform>(); }

void LineController::SwitchToWorld() { SetOffsets(engine::Vector2(0, 0), engine::Vector2(kPageWidth, 0)); }

void LineController::SwitchToTalents() { SetOffsets(engine::Vector2(-kPageWidth, 0), engine::Vector2(0, 0)); }

// The edges' offsets from the anchors, as size and position about the pivot.
void LineController::SetOffsets(engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
  engine::RectTransform* rect = rect_.get();
  if (!rect) return;
  const engine::Vector2 size = offsetMax - offsetMin;
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(offsetMin + size * rect->pivot());
}

}  // namespace hud
