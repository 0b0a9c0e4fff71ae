#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Scales its canvas for the screen: with ScaleWithScreenSize the factor blends, in log space,
// the width ratio (match 0) and the height ratio (match 1) to the reference resolution.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode() const { return mode_; }
  void set_uiScaleMode(ScaleMode mode) { mode_ = mode; }
  Vector2 referenceResolution() const { return reference_; }
  void set_referenceResolution(Vector2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void set_matchWidthOrHeight(float match);
  float scaleFactor() const { return constantScale_; }
  void set_scaleFactor(float f) { constantScale_ = f; }

  // The factor for this screen size.
  float ComputeScale(Vector2 screen) const;
  void Apply();

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  Vector2 reference_{800, 600};
  float match_ = 0;
  float constantScale_ = 1;
};

}  // namespace engine
