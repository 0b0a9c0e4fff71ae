#pragma once

namespace ui {

// The gamepad lists' index rule: past the end goes to the first element, below 0 to the last.
constexpr int WrapIndex(int index, int count) {
  if (count <= 0) return 0;
  if (index >= count) return 0;
  if (index < 0) return count - 1;
  return index;
}

}  // namespace ui
