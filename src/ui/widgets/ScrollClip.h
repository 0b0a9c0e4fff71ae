#pragma once
#include "engine/Component.h"

namespace engine {
class ScrollRect;
}

namespace ui {

// A scroll view's stand-in for a clip, which the engine does not draw: every row under its content
// that has a canvas group shows and takes touches only while it lies wholly within the view.
class ScrollClip final : public engine::Component {
 public:
  void LateUpdate() override;

 private:
  engine::ScrollRect* scroll() const;
};

}  // namespace ui
