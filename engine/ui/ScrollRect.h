#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Shows a part of its content through its viewport and moves the content by dragging, kept
// within the viewport on each axis where the content is larger. Normalised positions are 0 at the
// left and bottom, 1 at the right and top. A disabled scroll view takes no drags.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* content);
  // The object's own rectangle when none is set.
  RectTransform& viewport() const;
  void set_viewport(RectTransform* viewport);
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool v) { vertical_ = v; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(0, v); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }
  bool dragging() const { return dragging_; }
  // Called with the normalised position whenever the content moved.
  UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnDisable() override;

 private:
  // Where the content is along axis, or 0 when it fits in the viewport (1 when it sticks out below
  // or left of it).
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // Moves the content by a screen delta on the scrolling axes, kept within the viewport.
  void MoveContent(Vector2 delta);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool dragging_ = false;
  UiEvent<Vector2> onValueChanged_;
};

}  // namespace engine
