#pragma once

namespace engine {

class RectTransform;
class Transform;

// Lays out a rectangle's subtree at once: content size fitters from the leaves up, then layout
// groups and aspect-ratio fitters from the top down. The UI pass runs it for every canvas each
// frame a layout input changed in; call it to read positions at once.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // Has the UI pass lay out the canvas holding transform again (a text, size or setting changed);
  // a transform that is no rectangle is left alone.
  static void MarkLayoutForRebuild(Transform& transform);
  // The size a layout gives rect along axis (0 x, 1 y): its group's or text's preferred size, else
  // its current size.
  static float PreferredSize(RectTransform& rect, int axis);
  // Places child at (x, y) from the parent's top-left corner with the given size.
  static void PlaceChild(RectTransform& child, int axis, float position, float size);
};

}  // namespace engine
