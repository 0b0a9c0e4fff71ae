/*
 * Runs layout over a subtree in two walks: FitSizes measures from the leaves up, then PlaceAll
 * positions from the top down. Groups take part in both directions, since PreferredSize asks them
 * for their needs and their SetLayout calls PlaceChild for each child. Both walks skip inactive
 * children and those queued for destruction, as LayoutGroup does.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class F>
void ForEachChildRect(RectTransform& rect, F f) {
  for (int i = 0; i < rect.childCount(); ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i)); child && child->gameObject().activeSelf() &&
        !child->gameObject().destroyQueued()) {
      f(*child);
    }
  }
}

void FitSizes(RectTransform& rect) {
  // Children go first, because a parent's fitter may measure sizes their fitters have just
  // changed.
  ForEachChildRect(rect, FitSizes);
  if (auto* fitter = rect.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
}

void PlaceAll(RectTransform& rect) {
  // The order matters: the rectangle's own size must be final before its group divides it, and the
  // group must size the children before they lay out their own contents.
  if (auto* fitter = rect.GetComponent<AspectRatioFitter>(); fitter && fitter->enabled()) fitter->Fit();
  if (auto* group = rect.GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
  ForEachChildRect(rect, PlaceAll);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  FitSizes(rect);
  PlaceAll(rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(Transform& transform) {
  if (auto* rect = dynamic_cast<RectTransform*>(&transform)) rect->MarkLayoutDirty();
}

float LayoutRebuilder::PreferredSize(RectTransform& rect, int axis) {
  // An enabled group wins over a text on the same object. The group calls back here for its
  // children, so nested groups are measured recursively.
  if (auto* group = rect.GetComponent<LayoutGroup>(); group && group->enabled()) return group->PreferredSize(axis);
  if (auto* text = rect.GetComponent<Text>(); text && text->enabled()) {
    return axis == 0 ? text->preferredWidth() : text->preferredHeight();
  }
  return axis == 0 ? rect.rect().width : rect.rect().height;
}

void LayoutRebuilder::PlaceChild(RectTransform& child, int axis, float position, float size) {
  // Anchored to the parent's top-left corner, as a layout places its children.
  Vector2 anchorMin = child.anchorMin();
  Vector2 anchorMax = child.anchorMax();
  // Anchor y is 1 at the top, while x is 0 at the left. Equal anchors make sizeDelta the actual
  // size on this axis; the other axis is untouched.
  anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  child.set_anchorMin(anchorMin);
  child.set_anchorMax(anchorMax);
  Vector2 sizeDelta = child.sizeDelta();
  sizeDelta[axis] = size;
  child.set_sizeDelta(sizeDelta);
  Vector2 anchored = child.anchoredPosition();
  const float pivot = child.pivot()[axis];
  // The anchored position is that of the pivot, and y grows upwards, hence the minus. Position 10,
  // size 40 and pivot 0.25 give x = 20, or y = -(10 + 30) = -40.
  anchored[axis] = axis == 0 ? position + pivot * size : -(position + (1 - pivot) * size);
  child.set_anchoredPosition(anchored);
}

}  // namespace engine
