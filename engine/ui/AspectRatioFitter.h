#pragma once
#include "engine/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Keeps width / height at aspectRatio: the width follows the height, or the reverse.
class AspectRatioFitter : public Component {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth };

  AspectMode aspectMode() const { return mode_; }
  void set_aspectMode(AspectMode m) {
    mode_ = m;
    LayoutRebuilder::MarkLayoutForRebuild(transform());
  }
  float aspectRatio() const { return ratio_; }
  void set_aspectRatio(float r);  // kept above 0.001

  void Fit();

 private:
  AspectMode mode_ = AspectMode::None;
  float ratio_ = 1;
};

}  // namespace engine
