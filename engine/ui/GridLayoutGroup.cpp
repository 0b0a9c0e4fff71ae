/*
 * Places children in cells of one size, filling each row from the left before starting the next
 * one below. PreferredSize and SetLayout both take their column count from Columns and derive the
 * rows from it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::set_constraintCount(int n) {
  // Columns divides by this, so it must not fall below 1.
  constraintCount_ = std::max(1, n);
  SettingsChanged();
}

int GridLayoutGroup::Columns(int count) const {
  switch (constraint_) {
    case Constraint::FixedColumnCount: return constraintCount_;
    // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (count + constraintCount_ - 1) / constraintCount_);
    case Constraint::Flexible: break;
  }
  // A flexible grid depends on its current width, so its preferred height is right only once the
  // width is set.
  const float room = rectTransform().rect().width - static_cast<float>(padding().left + padding().right);
  const float step = cellSize_.x + spacing_.x;
  // The last column needs no spacing after it, so one spacing is added to the room: 320 with cells
  // of 100 and spacing 10 gives 330 / 110 = 3 columns. The small addend absorbs float rounding.
  return std::max(1, step > 0 ? static_cast<int>(std::floor((room + spacing_.x + 0.001f) / step)) : 1);
}

float GridLayoutGroup::PreferredSize(int axis) {
  const int count = static_cast<int>(LaidOutChildren().size());
  // Fewer children than columns shrink the grid; the lower bound of 1 keeps the row division valid
  // when empty.
  const int columns = std::min(Columns(count), std::max(1, count));
  const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  const int n = axis == 0 ? columns : rows;
  const float cells = n == 0 ? 0 : static_cast<float>(n) * cellSize_[axis] + static_cast<float>(n - 1) * spacing_[axis];
  return cells + (axis == 0 ? float(padding().left + padding().right) : float(padding().top + padding().bottom));
}

void GridLayoutGroup::SetLayout() {
  const auto children = LaidOutChildren();
  if (children.empty()) return;
  const int count = static_cast<int>(children.size());
  const int columns = std::min(Columns(count), count);
  const int rows = (count + columns - 1) / columns;
  const Rect r = rectTransform().rect();
  const float used[2] = {static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
                         static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
  const float room[2] = {r.width - float(padding().left + padding().right),
                         r.height - float(padding().top + padding().bottom)};
  // Of 320 room with 210 used, a factor of 0.5 starts the cells 55 past the padding.
  const float start[2] = {float(padding().left) + (room[0] - used[0]) * AlignmentFactor(0),
                          float(padding().top) + (room[1] - used[1]) * AlignmentFactor(1)};
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    LayoutRebuilder::PlaceChild(*children[i], 0, start[0] + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                                cellSize_.x);
    LayoutRebuilder::PlaceChild(*children[i], 1, start[1] + static_cast<float>(row) * (cellSize_.y + spacing_.y),
                                cellSize_.y);
  }
}

}  // namespace engine
