/*
 * Keeps a value between two limits and shows it by the right anchor of a fill rectangle. Value
 * changes, whether from setters, new limits or the pointer, end in Set, which clamps, rounds,
 * redraws and only then notifies. Pointer positions are first turned into a share of the slider's
 * width.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::set_minValue(float v) {
  minValue_ = v;
  // Fits the current value to the new limit: raising the minimum from 0 to 5 with the value at 3
  // makes it 5 and notifies.
  Set(value_, true);
}

void Slider::set_maxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::set_wholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

void Slider::set_value(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  const float range = maxValue_ - minValue_;
  // Equal limits would divide by zero. Reversed ones work: from 10 to 0, a value of 7.5 gives -2.5
  // / -10 = 0.25.
  return range == 0 ? 0 : std::clamp((value_ - minValue_) / range, 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float v) { set_value(minValue_ + std::clamp(v, 0.0f, 1.0f) * (maxValue_ - minValue_)); }

void Slider::set_fillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  // Puts reversed limits in order, as std::clamp requires.
  v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) v = std::nearbyint(v);  // half to even, as the engine rounds
  // Compared after rounding, so with whole numbers a drag from 2.1 to 2.3 notifies nobody.
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetFromPointer(Vector2 screenPoint) {
  const auto local = rectTransform().ScreenPointToLocalPoint(screenPoint);
  const Rect r = rectTransform().rect();
  if (!local || r.width <= 0) return;
  // r.x is the left edge relative to the pivot: 200 wide with pivot 0.5, local x -30 gives (-30 +
  // 100) / 200 = 0.35.
  set_normalizedValue((local->x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable() && data.button == 0) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable() && data.button == 0) SetFromPointer(data.position);
}

void Slider::UpdateVisuals() {
  RectTransform* fill = fillRect_.get();
  if (!fill) return;
  // Only the x anchors are driven; y stays as the layout set it.
  fill->set_anchorMin({0, fill->anchorMin().y});
  fill->set_anchorMax({normalizedValue(), fill->anchorMax().y});
}

}  // namespace engine
