/*
 * Sizes and positions children in a run along one main axis and aligns each on the other.
 * SetLayout first adds up preferred sizes to find each child's equal share of the spare room, then
 * settles the real sizes, whose total decides where the run starts. Measuring goes through
 * LayoutRebuilder::PreferredSize, which asks nested groups in turn, and results go out through
 * LayoutRebuilder::PlaceChild, one axis per call.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Padding(const RectOffset& p, int axis) { return axis == 0 ? float(p.left + p.right) : float(p.top + p.bottom); }
float LeadPadding(const RectOffset& p, int axis) { return axis == 0 ? float(p.left) : float(p.top); }

}  // namespace

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, int axis, float room, float share) const {
  const float preferred = LayoutRebuilder::PreferredSize(child, axis);
  // Without size control the current size stands, and forceExpand_ has no effect.
  if (!controlSize_[axis]) return axis == 0 ? child.rect().width : child.rect().height;
  if (!forceExpand_[axis]) return preferred;
  // Across the run a child fills the room but never goes below its preferred size, so it may
  // overflow.
  return axis == axis_ ? preferred + share : std::max(preferred, room);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
  const auto children = LaidOutChildren();
  float total = 0;
  for (RectTransform* c : children) {
    const float size = LayoutRebuilder::PreferredSize(*c, axis);
    total = axis == axis_ ? total + size : std::max(total, size);
  }
  // The empty check matters: size() is unsigned, so size() - 1 would wrap to a huge number.
  if (axis == axis_ && !children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
  return total + Padding(padding(), axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  const auto children = LaidOutChildren();
  if (children.empty()) return;
  const Rect r = rectTransform().rect();
  const float room[2] = {r.width - Padding(padding(), 0), r.height - Padding(padding(), 1)};
  const int cross = 1 - axis_;

  float preferredTotal = spacing_ * static_cast<float>(children.size() - 1);
  for (RectTransform* c : children) preferredTotal += LayoutRebuilder::PreferredSize(*c, axis_);
  // Room 300, spacing 10 and preferred sizes 100 and 50 leave 140, so each child gets 70 more: 170
  // and 120.
  const float share = std::max(0.0f, room[axis_] - preferredTotal) / static_cast<float>(children.size());

  std::vector<float> sizes;
  float total = spacing_ * static_cast<float>(children.size() - 1);
  for (RectTransform* c : children) {
    sizes.push_back(ChildSize(*c, axis_, room[axis_], share));
    total += sizes.back();
  }
  // Clamped at zero, so a run longer than the room starts at the leading padding whatever the
  // alignment.
  float position = LeadPadding(padding(), axis_) + std::max(0.0f, room[axis_] - total) * AlignmentFactor(axis_);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    const float crossSize = ChildSize(c, cross, room[cross], 0);
    const float crossPos = LeadPadding(padding(), cross) + (room[cross] - crossSize) * AlignmentFactor(cross);
    LayoutRebuilder::PlaceChild(c, axis_, position, sizes[i]);
    LayoutRebuilder::PlaceChild(c, cross, crossPos, crossSize);
    position += sizes[i] + spacing_;
  }
}

}  // namespace engine
