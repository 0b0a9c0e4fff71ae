#pragma once
#include <array>
#include <optional>

#include "engine/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

// A transform with a rectangle placed by anchors within its parent's rectangle. The anchored
// position is the pivot's offset from the anchor reference point and is derived from the local
// position, so reparenting through Transform keeps both consistent. Size changes keep the
// children's anchored positions.
class RectTransform : public Transform {
 public:
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 p);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 s);
  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 a);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 a);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 p);
  // Sets the size along one axis (0 x, 1 y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // In local space: the minimum corner is -pivot * size.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
  // Bottom-left, top-left, top-right, bottom-right in world (screen) space.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The bounding rectangle of the world corners.
  Rect worldRect() const;
  // Screen point into this rectangle's local space; none when the rectangle is degenerate.
  std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  RectTransform* parentRect() const;

  // Whether a layout input at or below this rectangle changed since its canvas was last laid out:
  // its size, anchors or pivot, its parent or children, its activity, a component's settings or
  // enabled state, or (for a child a layout group places) its position.
  bool layoutDirty() const { return layoutDirty_; }
  void MarkLayoutDirty();
  // Clears the mark here and below (a canvas about to be laid out).
  void ClearLayoutDirty();

 protected:
  void OnChanged(Change change) override;

 private:
  Vector2 ParentSize() const;
  Vector2 ParentMin() const;
  Vector2 AnchorReference() const;
  template <class F>
  void Resize(F change);

  Vector2 sizeDelta_{100, 100};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  // Marked rectangles have marked parents, so marking stops at the first marked one and clearing
  // descends only into marked ones.
  bool layoutDirty_ = true;
};

}  // namespace engine
