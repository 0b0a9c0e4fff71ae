#pragma once
#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in cells of one size, row by row from the top left; a constraint fixes the
// number of columns or rows, else as many columns fit as the width allows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void set_cellSize(Vector2 s) {
    cellSize_ = s;
    SettingsChanged();
  }
  Vector2 spacing() const { return spacing_; }
  void set_spacing(Vector2 s) {
    spacing_ = s;
    SettingsChanged();
  }
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint c) {
    constraint_ = c;
    SettingsChanged();
  }
  int constraintCount() const { return constraintCount_; }
  void set_constraintCount(int n);

  void SetLayout() override;
  float PreferredSize(int axis) override;

 private:
  int Columns(int count) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
