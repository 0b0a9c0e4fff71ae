#pragma once
#include "engine/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Sizes its rectangle to its content's preferred size on the axes asked for.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void set_horizontalFit(FitMode m) {
    fit_[0] = m;
    LayoutRebuilder::MarkLayoutForRebuild(transform());
  }
  FitMode verticalFit() const { return fit_[1]; }
  void set_verticalFit(FitMode m) {
    fit_[1] = m;
    LayoutRebuilder::MarkLayoutForRebuild(transform());
  }

  void Fit();

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
