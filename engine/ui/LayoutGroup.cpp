/*
 * Shared base code of the layout groups: choosing the children to place, turning the alignment
 * into a factor and requesting a new layout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Throws std::bad_cast when the object's transform is not a RectTransform.
RectTransform& LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }

void LayoutGroup::SettingsChanged() { LayoutRebuilder::MarkLayoutForRebuild(transform()); }

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(&t.GetChild(i));
    if (child && child->gameObject().activeSelf() && !child->gameObject().destroyQueued()) out.push_back(child);
  }
  return out;
}

float LayoutGroup::AlignmentFactor(int axis) const {
  // Index 5 is column 2 and row 1, giving 1.0 across and 0.5 down.
  const int index = static_cast<int>(childAlignment_);
  // x: column of the anchor; y: its row, counted from the top.
  const int cell = axis == 0 ? index % 3 : index / 3;
  return static_cast<float>(cell) * 0.5f;
}

}  // namespace engine
