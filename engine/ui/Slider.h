#pragma once
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between minValue and maxValue picked along the rectangle's width, left to right. The
// fill rectangle (if any) is stretched to the value.
class Slider : public Selectable, public IDragHandler {
 public:
  float minValue() const { return minValue_; }
  void set_minValue(float v);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool v);
  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); notifies onValueChanged on a change.
  void set_value(float v);
  void SetValueWithoutNotify(float v);
  // The value as 0..1 of the range; 0 for an empty range.
  float normalizedValue() const;
  void set_normalizedValue(float v);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void set_fillRect(RectTransform* rect);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vector2 screenPoint);
  void UpdateVisuals();

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Ref<RectTransform> fillRect_;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
