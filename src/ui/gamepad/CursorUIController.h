#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace ui {

// The pad's cursor: an image, on its own object, that points at what the pad has selected. The
// selections put it beside their current button and hide it when they let the pad go.
class CursorUIController final : public engine::Component {
 public:
  // The remembered one, else the scene's; null when there is none.
  static CursorUIController* Get();

  // Shows the cursor left of target, its tip at the middle of target's left edge.
  void PointAt(const engine::RectTransform& target);
  void Hide();
  bool isShown() const;

  void Awake() override;

 private:
  void Show();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace ui
