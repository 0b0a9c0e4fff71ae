/*
 * Sets the rectangle to its preferred size, width before height, leaving axes not set to
 * PreferredSize as they are.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
  auto& rt = dynamic_cast<RectTransform&>(transform());
  for (int axis = 0; axis < 2; ++axis) {
    if (fit_[axis] == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(axis, LayoutRebuilder::PreferredSize(rt, axis));
  }
}

}  // namespace engine
