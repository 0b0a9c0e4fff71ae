/*
 * Scrolls by shifting the content's world position against the viewport, both measured by their
 * world bounding rectangles. Drags go through MoveContent, which clamps to the edges; the
 * normalised setters go through SetNormalizedPosition, which takes the value as given. No scroll
 * offset is stored: it is worked out from the two rectangles when asked, and listeners are invoked
 * after the content has moved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::set_content(RectTransform* content) { content_ = content; }

void ScrollRect::set_viewport(RectTransform* viewport) { viewport_ = viewport; }

RectTransform& ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return *v;
  // Needs a RectTransform on the object: this reference cast throws std::bad_cast for a plain
  // Transform.
  return dynamic_cast<RectTransform&>(transform());
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
  // Each axis that moves invokes the listeners itself, so a change of both calls them twice, the
  // first time with the old y.
  SetNormalizedPosition(0, p.x);
  SetNormalizedPosition(1, p.y);
}

float ScrollRect::NormalizedPosition(int axis) const {
  RectTransform* c = content_.get();
  if (!c) return 0;
  const Rect view = viewport().worldRect();
  const Rect bounds = c->worldRect();
  const float hidden = bounds.size()[axis] - view.size()[axis];
  const float offset = view.min()[axis] - bounds.min()[axis];
  if (hidden <= 0) return offset > 0 ? 1.0f : 0.0f;
  // Content 1000 long in a viewport of 400 hides 600; with its minimum edge 150 below the
  // viewport's, the position is 150 / 600 = 0.25.
  return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Rect view = viewport().worldRect();
  const Rect bounds = c->worldRect();
  const float hidden = bounds.size()[axis] - view.size()[axis];
  // Also holds for content that fits: 300 long in 400 gives hidden = -100, so value 1 puts the
  // minimum edge 100 above the viewport's and the top edges meet.
  const float targetMin = view.min()[axis] - value * hidden;
  Vector3 p = c->position();
  const float shift = targetMin - bounds.min()[axis];
  if (shift == 0) return;
  p[axis] += shift;
  c->set_position(p);
  onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::MoveContent(Vector2 delta) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Rect view = viewport().worldRect();
  const Rect bounds = c->worldRect();
  const bool scrolls[2] = {horizontal_, vertical_};
  Vector3 p = c->position();
  bool moved = false;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // Skipping content that fits also keeps the bounds of the clamp below in order, as std::clamp
    // requires low <= high.
    if (!scrolls[axis] || hidden <= 0) continue;
    // The content's minimum edge may go from the viewport's minimum down to hidden below it.
    const float min = std::clamp(bounds.min()[axis] + delta[axis], view.min()[axis] - hidden, view.min()[axis]);
    const float shift = min - bounds.min()[axis];
    if (shift == 0) continue;
    p[axis] += shift;
    moved = true;
  }
  if (!moved) return;
  c->set_position(p);
  onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) { dragging_ = data.button == 0; }

// Drags move the content whether or not the begin was handled here (a subclass may replace it).
void ScrollRect::OnDrag(PointerEventData& data) {
  if (data.button != 0) return;
  dragging_ = true;
  MoveContent(data.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Resets the flag here too, so that being disabled in mid-drag does not leave dragging() true.
void ScrollRect::OnDisable() { dragging_ = false; }

}  // namespace engine
