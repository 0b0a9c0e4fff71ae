/*
 * Counts a remaining time down by frame deltas and shows its share of the starting time, so 3 of
 * 12 seconds left gives 0.25.
 */
#include "src/ui/widgets/DrainFill.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace ui {

engine::Routine DrainFill(engine::Image& bar, float endTime) {
  const float start = endTime - engine::Time::time();
  float remaining = start;
  bar.set_fillAmount(1);
  // With endTime already reached the loop is skipped, so start is never a zero divisor.
  while (remaining > 0) {
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime();
    bar.set_fillAmount(std::max(remaining, 0.0f) / start);
  }
  bar.set_fillAmount(0);
}

}  // namespace ui
