/*
 * Interpolates between time-sorted keys with cubic Hermite segments, holding the end values
 * outside them.
 */
#include "engine/tween/EaseCurve.h"

#include <algorithm>

namespace engine {

EaseCurve::EaseCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys at equal times keep their given order.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

float EaseCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key later than time; the checks above ensure it and its predecessor exist.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Tangents are slopes per unit of time, so span scales them to the segment's 0..1 range.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
         (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

}  // namespace engine
