#pragma once
#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Fits its rectangle to the screen's safe area, as a child of a full-screen canvas, whenever the
// screen or the safe area changes.
class SafeArea : public Component {
 public:
  void Start() override { Apply(); }
  void LateUpdate() override;

 private:
  void Apply();
  Rect applied_;
  Vector2 screen_;
};

}  // namespace engine
