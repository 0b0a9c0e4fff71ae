/*
 * Computes one side of the rectangle from the other; mode None changes neither.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::set_aspectRatio(float r) {
  // The floor keeps Fit from dividing by zero.
  ratio_ = std::max(0.001f, r);
  LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void AspectRatioFitter::Fit() {
  auto& rt = dynamic_cast<RectTransform&>(transform());
  // Width 320 at ratio 1.6 gives height 200.
  if (mode_ == AspectMode::WidthControlsHeight) rt.SetSizeWithCurrentAnchors(1, rt.rect().width / ratio_);
  if (mode_ == AspectMode::HeightControlsWidth) rt.SetSizeWithCurrentAnchors(0, rt.rect().height * ratio_);
}

}  // namespace engine
